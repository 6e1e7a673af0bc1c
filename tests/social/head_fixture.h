/*
 * Brings a client into its home by answering its scene requests with scripted replies, then lets a
 * test place avatars and find what floats over them. Players pushed through Appear become
 * entities, and their labels are looked up by uid under the PlayerHeadUI panel. World positions
 * are turned into screen points, which serve both for taps and for checking where the UI stands.
 * Two listeners record the requests that the buttons lead to.
 */
#pragma once

#include "engine/render/camera.h"
#include "framework/core/events/social_events.h"
#include "social/hud/character_name_ui.h"
#include "world/space_fixture.h"

namespace vantoro {

/// Signed in as `UID`, standing in the own home with the real home and its camera.
class HeadUITest : public ConnectedTest {
protected:
    HeadUITest() : ConnectedTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        Launch();
        CopyBundles();
        StartResources();
        Connect();
        AccountManager::Instance().AccountInfo.set_uid(UID);
        SceneStateTool::MsgEnterScenceReq(HOME);
        Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(HOME));
        // Waits up to 300 steps of 0.05 s, which is 15 s of game time, because the ready request
        // is answered after the home state is reached.
        for (int i = 0; i < 300 && Root().sceneFsmComponent->GetCurrentState() != SceneState::HomeState; ++i)
            Advance(0.05f);
        msg::MsgSceneReadyResp ready;
        ready.set_sceneindex(HOME);
        Reply(NextRequest<msg::MsgSceneReadyReq>(), ready);
        // Positions are sent in thousandths: 7500 and 4000 stand for x = 7.5 and z = 4.
        Appear({Player(UID, 7500, 4000)});
        Advance(1);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
        Root().Event->Subscribe<LeaveMeAloneReqEvent>(&listening, [this] { ++leaveMeAloneAsked; });
        Root().Event->Subscribe<GoToSpaceCommand>(&listening,
                                                  [this](const GoToSpaceCommand& go) { travels.push_back(go); });
    }

    // Kind 1 brings the listed players in; the tests pass 3 to take them out.
    void Appear(const std::vector<msg::playerDSV>& players, int kind = 1) {
        msg::MsgScenePush push;
        push.set_kind(kind);
        for (const auto& player : players) *push.add_playerlist() = player;
        Deliver(push);
    }

    // The entity must exist, as the pointer is dereferenced unchecked.
    static IEntity& Avatar(const std::string& uid) { return *Root().EcsWorld->GetEntityByNetID(uid); }
    // Drops the depth, so the result does not tell whether the point lies behind the camera.
    static Vec2 OnScreen(Vec3 world) {
        const Vec3 point = Camera::Main()->WorldToScreen(world);
        return {point.x, point.y};
    }
    /// The middle of the avatar's body.
    static Vec2 BodyOf(const std::string& uid) { return OnScreen(Avatar(uid).GetSceneObject().Position() + 0.9f * UP); }

    static ui::Item Panel() { return Root().UIRoot->Root().Find("PlayerHeadUI"); }
    static std::vector<CharacterNameUI*> Labels() {
        std::vector<CharacterNameUI*> labels;
        for (const auto& item : Panel().Find("userNameRoot").Children()) {
            // Leaves out labels that are already dying, so the count matches the avatars still
            // present.
            if (auto* label = item.GetComponent<CharacterNameUI>(); label && !label->IsDying()) labels.push_back(label);
        }
        return labels;
    }
    // Gives null when the avatar has no label, which tests use to check that it is gone.
    static CharacterNameUI* LabelOf(const std::string& uid) {
        for (auto* label : Labels()) {
            if (label->UID() == uid) return label;
        }
        return nullptr;
    }
    static bool ButtonsOpen() { return Panel().Find("featureButRoot").Children().at(0).IsActive(); }
    static ui::Item Buttons(const char* set) { return Panel().Find("featureButRoot").Find(set); }

    Scope listening;
    int leaveMeAloneAsked = 0;
    std::vector<GoToSpaceCommand> travels;
};

}  // namespace vantoro
