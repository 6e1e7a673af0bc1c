#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "session/launch/scene_state_base.h"

namespace vantoro {

/// A state that shows a space of the world. Entering it builds the space, its entity world and props, and tells the
/// server that it is ready; leaving it takes all of that down again, before the next scene replaces its objects.
/// Made once and entered on every visit. Main thread.
class WorldSceneState : public SceneStateBase {
public:
    void OnEnter(const SceneHistory& historyState) override;
    void OnUpdate() override {}
    void OnExit() override;

protected:
    /// The debug line on entry.
    virtual std::string EnterLog() const = 0;
    /// The screens of the space that open right after its HUD, before the room chat.
    virtual void OpenOverHud() {}
    /// What the space asks for once its world is there, before its props are built.
    virtual void OnWorldReady() {}
    /// Whether the HUD offers the map.
    virtual bool NeedsMap() const { return false; }
    /// Opens the first-time guide after that many seconds, wherever the user is then, until the guide has ended.
    static void OpenUserGuidePanel(float seconds);

private:
    void OnSceneLoaded();
    void UnhookSceneLoaded();
    void OnReadyGaming();
    /// The screens that every space shows while it is current.
    void OpenGamePanel() const;

    /// The content of the space, made anew on each visit.
    Ref<SceneObject> SceneObj;
    std::optional<ListenerId> _sceneLoadedHook;
};

/// A home, town "01".
class HomeState final : public WorldSceneState {
public:
    std::string GetSceneName() const override { return "Home"; }

private:
    std::string EnterLog() const override { return "EnterHome!"; }
    void OnWorldReady() override { OpenUserGuidePanel(GUIDE_SECONDS); }

    static constexpr float GUIDE_SECONDS = 2;
};

/// The square, town "02".
class SquareState final : public WorldSceneState {
public:
    std::string GetSceneName() const override { return "Square"; }

private:
    std::string EnterLog() const override { return "EnterSquare!"; }
    void OnWorldReady() override {
        OpenUserGuidePanel(GUIDE_SECONDS);
        GetAllTentInfo();
    }
    bool NeedsMap() const override { return true; }
    /// The tents' details come as pushes, to the tents' own system.
    static void GetAllTentInfo();

    static constexpr float GUIDE_SECONDS = 3;
};

/// The coffee shop, town "03".
class CoffeeShopState final : public WorldSceneState {
public:
    std::string GetSceneName() const override { return "CoffeeShop"; }

private:
    std::string EnterLog() const override { return "CoffeeShop!"; }
    void OpenOverHud() override;
};

/// The inside of a tent, town "04".
class TentInsideState final : public WorldSceneState {
public:
    std::string GetSceneName() const override { return "TentInside"; }

private:
    std::string EnterLog() const override { return "EnterTentInside"; }
    void OnWorldReady() override;
};

}  // namespace vantoro
