/*
 * Fills the friend bar for one of two avatars and checks its texts, its layout and the commands
 * that its buttons fire. The fixture creates the avatars, shows a panel that holds the bar and
 * records the commands in two vectors. Open() does what a tap on a member does, and its effect
 * depends on what the bar showed before, so the order of the calls within a test matters.
 */
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "support/client_test.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/screens/friend_action_panel.h"

namespace vantoro {

/// Holds one member bar, as the voice screens do.
class MemberBarPanel final : public UIBase {};

namespace {

/// The member card and the friend bar over a world with two avatars: "bob", a boy without a signature, and "ann",
/// a girl and a star with one.
class MemberBarTest : public ClientTest {
protected:
    MemberBarTest() {
        CopyBundles();
        StartResources();
        AddPanel<MemberBarPanel>();
        Root().InitECS();
        Avatar("bob", "Bob", 1, "");
        Avatar("ann", "Ann", 2, "你好呀").AddComponent<CelebrityCom>();
        Root().UIRoot->Show<MemberBarPanel>();
        Frames();
        bar = user.Find("bar").GetComponent<FriendActionPanel>();
        // The bar sits inside another panel, so the test calls its life cycle methods itself. It
        // is closed to begin with, so the first Open() starts from a hidden bar.
        bar->OnInit();
        bar->OnClose();
        Root().Event->Subscribe<AddFriendCommand>(&scope,
                                                  [this](const AddFriendCommand& c) { added.push_back(c.uid); });
        Root().Event->Subscribe<ApplyAddFriendCommand>(
            &scope, [this](const ApplyAddFriendCommand& c) { answers.emplace_back(c.ApplyId, c.IsApply); });
    }

    IEntity& Avatar(const std::string& uid, const std::string& name, int gender, const std::string& signature) {
        auto* entity = Root().EcsWorld->CreateEntity(2, {}, uid);
        auto& info = *entity->GetComponent<CharacterInfoCom>();
        info.name = name;
        info.gender = gender;
        info.signature = signature;
        info.idStr = "第 7 号居民";
        // The body goes with the gender: 100 for 1, and 101 for any other value.
        entity->GetComponent<CharacterModelCom>()->bodyID = gender == 1 ? 100 : 101;
        return *entity;
    }
    // OnOpen() comes before the filling, which may close the bar again. The text "null" is what is
    // passed when there is no application.
    void Open(FriendActionPanel::FriendActionEnum action, const std::string& uid, const std::string& applyId = "null") {
        bar->OnOpen();
        bar->UpdateFriendOperation(action, uid, applyId);
        Frames();
    }

    Ref<FriendActionPanel> bar;
    Scope scope;
    std::vector<std::string> added;
    std::vector<std::pair<std::string, bool>> answers;
};

using enum FriendActionPanel::FriendActionEnum;

TEST_F(MemberBarTest, ASecondTapOnTheSameMemberClosesTheBarAndSendingClosesItAtOnce) {
    Open(AddFriend, "bob");
    EXPECT_TRUE(user.Sees("向他发送好友申请"));
    EXPECT_TRUE(user.Sees("Bob"));
    EXPECT_FALSE(user.Sees("applyRow"));
    EXPECT_FLOAT_EQ(user.Find("lines").Get<float>("spacing"), 0) << "no signature, no spacing";
    // The same action for the same member closes the bar, even though OnOpen() has just been
    // called on it.
    Open(AddFriend, "bob");
    EXPECT_FALSE(user.Sees("bar"));

    Open(AddFriend, "ann");
    // The pronoun follows the gender: "他" for bob with 1, "她" for ann with 2.
    EXPECT_TRUE(user.Sees("向她发送好友申请"));
    // Ann has a signature, so its line is set off by 30, where bob's empty one left 0.
    EXPECT_FLOAT_EQ(user.Find("lines").Get<float>("spacing"), 30);
    user.Tap("sendApply");
    Frames();
    EXPECT_THAT(added, ElementsAre("ann"));
    EXPECT_FALSE(user.Sees("bar"));
}

TEST_F(MemberBarTest, EachFillingPutsTheResidentLineInItsOwnLineUnderTheSignature) {
    Open(AddFriend, "ann");
    const ui::Item resident = user.Find("resident");
    EXPECT_EQ(resident.As<ui::Text>().GetText(), "第 7 号居民");
    EXPECT_FLOAT_EQ(resident.LocalPosition().y, 0);
    // Screen y grows upwards, so the smaller value is the lower line.
    EXPECT_LT(user.CentreOf("resident").y, user.CentreOf("signature").y);

    // Pushed out of place by hand, so the next filling has to put it back to 0 itself and cannot
    // pass by leaving it alone.
    resident.SetLocalPosition({resident.LocalPosition().x, 80});
    Open(AddFriend, "bob");
    EXPECT_FLOAT_EQ(user.Find("resident").LocalPosition().y, 0);
    EXPECT_NEAR(user.CentreOf("resident").y, user.CentreOf("residentLine").y, 0.5f);
}

TEST_F(MemberBarTest, AnApplicationFromTheMemberShownIsAnsweredNotLost) {
    Open(AddFriend, "bob");
    // Called without OnOpen(), as the bar is already showing bob. The member is the same but the
    // action is not, so this refills the bar instead of closing it.
    bar->UpdateFriendOperation(ApplyFriend, "bob", "p9");
    Frames();
    ASSERT_TRUE(user.Sees("applyRow"));
    EXPECT_FALSE(user.Sees("addRow"));
    EXPECT_TRUE(user.Sees("Bob"));
    user.Tap("agreeApply");
    Frames();
    // The id given with the application comes back in the answer, together with true for agreeing.
    // Neglecting gives false.
    EXPECT_THAT(answers, ElementsAre(std::pair("p9", true)));
    EXPECT_FALSE(user.Sees("bar"));

    Open(ApplyFriend, "ann", "p10");
    user.Tap("neglectApply");
    Frames();
    EXPECT_THAT(answers, ElementsAre(std::pair("p9", true), std::pair("p10", false)));
    // Each answer writes one line at error level, in the order given. They are expected and are
    // taken out of the log here.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("发送通过好友申请事件"), HasSubstr("发送忽略好友申请事件")));
}

}  // namespace
}  // namespace vantoro
