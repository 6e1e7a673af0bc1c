#pragma once

#include <deque>

#include "engine/ui/recycling_list.h"
#include "ops/devtools/log_collector.h"

namespace vantoro {

/// The in-game log viewer: the latest lines of the log in a plain scrolling list over the top of the screen. It
/// keeps the lines from the developer tools' start, and shows them while its flag is on. Main thread.
class LogViewer final : public ui::RecyclingList {
public:
    static constexpr std::size_t MAX_LINES = 2000;

    /// Keeps the lines from now on; the `--dev` switch calls it at start-up.
    static void Collect();
    static bool IsOn();
    /// On opens the viewer; off closes it.
    static void SetOn(bool on);

private:
    int CountItems() override;
    ui::Item MakeCell() override;
    void FillCell(const ui::Item& cell, int index) override;
    void DestroyCell(const ui::Item& cell) override { cell.Object().Destroy(); }
    void Start() override;
    void Update() override;

    std::uint64_t _seen = 0;
};

}  // namespace vantoro
