#pragma once

#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "support/engine_test.h"

namespace vantoro {

/// The own avatar stands in the space and the mask has gone.
bool HasArrived(const std::string& space);

/// The whole client on the manual clock, with its real templates, in a temporary data folder. It has been started and
/// its packaged tables have arrived by the time a test begins.
class ClientTest : public EngineTest {
protected:
    /// `Sample` is tests/content, packed afresh, in place of the real content.
    enum class Content { Real, Sample };
    enum class Start { Now, ByTheTest };
    /// `Idle` leaves the scene states alone: nothing is fetched and no screen opens unless the test asks.
    enum class Flow { Idle, Launcher };

    explicit ClientTest(Content content = Content::Real, Mode mode = Mode::Headless, Start start = Start::Now,
                        Flow flow = Flow::Idle);
    ~ClientTest() override { Quit(); }

    static Vantoro& Root() { return Vantoro::Init(); }

    /// After `Quit`, this is the next launch on the same data folder. `Settings` are to be set before it.
    void Launch();
    void Quit();

    /// Puts the packaged bundles into the data folder.
    void CopyBundles();
    void StartResources();
    /// Adds fixtures/panels/<class>.qml to the panel list.
    template <class T>
    void AddPanel(UITypes layer = UITypes::Panel) {
        RegisterBehaviours<T>();
        AddPanel(std::string(TypeName<T>()), layer);
    }
    void AddPanel(const std::string& name, UITypes layer);

    /// The toasts on screen, the oldest first.
    std::vector<std::string> Toasts() const;
    /// The text of the topmost dialog; empty when none is open.
    std::string Dialog() const;
    /// Waits for the topmost dialog to take taps, taps the button, and waits for the dialog to go.
    void Answer(const std::string& button);
    /// Runs game time until `HasArrived`.
    [[nodiscard]] bool AwaitArrival(const std::string& space) {
        return AdvanceUntil([&] { return HasArrived(space); });
    }

    /// Unless it is set before the launch, the user has seen the first-time guide, which would cover the spaces.
    bool showsGuide = false;
};

}  // namespace vantoro
