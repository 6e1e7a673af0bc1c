#include "ops/devtools/log_viewer.h"

#include "engine/core/engine.h"
#include "framework/resources/template_load.h"

namespace vantoro {
namespace {

constexpr char VIEWER[] = "ui/dev/LogViewer.qml";

/// The lines, kept for the whole run, and the open viewer.
struct Kept final : Service {
    std::unique_ptr<LogCollector> collector;
    std::deque<std::string> lines;
    /// Ever, so that the viewer can tell that there are new ones.
    std::uint64_t added = 0;
    Ref<SceneObject> viewer;

    void FinishWork() override {
        if (!collector) return;
        for (const auto& line : collector->Take()) {
            lines.push_back(line.text);
            if (lines.size() > LogViewer::MAX_LINES) lines.pop_front();
            ++added;
        }
    }
};

Kept& Lines() {
    return Engine::Use<Kept>();
}

}  // namespace

void LogViewer::Collect() {
    if (!Lines().collector) Lines().collector = std::make_unique<LogCollector>();
}

bool LogViewer::IsOn() {
    return static_cast<bool>(Lines().viewer);
}

void LogViewer::SetOn(bool on) {
    auto& kept = Lines();
    if (on == IsOn()) return;
    if (!on) return kept.viewer->Destroy();
    Collect();
    kept.viewer = TemplateLoad::Instance().Load(VIEWER);
}

int LogViewer::CountItems() {
    return static_cast<int>(Lines().lines.size());
}

ui::Item LogViewer::MakeCell() {
    return ui::Item(&Root().FindTemplate("row")->Instantiate());
}

void LogViewer::FillCell(const ui::Item& cell, int index) {
    cell.As<ui::Text>().SetText(Lines().lines.at(index));
}

void LogViewer::Start() {
    _seen = Lines().added;
    RefillFromEnd();
}

void LogViewer::Update() {
    const auto added = Lines().added;
    if (added == _seen) return;
    _seen = added;
    const bool atEnd = NormalizedPosition() > 0.99f || EndShown() >= CountItems() - 1;
    atEnd ? RefillFromEnd() : Rebind(FirstShown());
}

}  // namespace vantoro
