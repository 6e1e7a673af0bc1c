/*
 * Covers the actions a user can take against another avatar, first the sheet that offers them and
 * then the form that sends a punishment. For the sheet, town, privilege and tent renter are set
 * directly or pushed from a scripted server, and the offered actions are compared as a list. The
 * form runs against the sandbox instead: the token is issued by the server, the post goes to its
 * web API, and the tests read back what was accepted.
 */
#include <nlohmann/json.hpp>

#include "engine/io/http.h"
#include "engine/ui/input_field.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/screens/bugly_panel.h"
#include "social/moderation/command_panel.h"
#include "social/moderation/punish_panel.h"
#include "support/connected_test.h"
#include "support/travel.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_info_com.h"

namespace vantoro {
namespace {

constexpr char SQUARE_TOWN[] = "02";
constexpr char COFFEE_SHOP_TOWN[] = "03";
constexpr char TENT_TOWN[] = "04";

/// The actions on another avatar, on a scripted server, with "bob" standing in the space.
class CommandPanelTest : public ConnectedTest {
protected:
    CommandPanelTest() {
        CopyBundles();
        StartResources();
        Root().Account->AccountInfo.set_uid(UID);
        // The entity world has to exist before bob can be created in it.
        Root().InitECS();
        bob = Root().EcsWorld->CreateEntity(2, {}, "bob");
        bob->GetComponent<CharacterInfoCom>()->name = "Bob";
    }

    // Sets the place locally, but sends the privilege as a server push, the way the client learns
    // of it. The town id serves as the space id too.
    void In(const char* town, bool privileged) {
        GameSpaceInfo::Instance().SetGameSpaceInfo("101", town, town, "这里");
        msg::MsgServerPush push;
        push.set_timenow(1);
        push.set_superclient(privileged);
        Deliver(push);
    }
    /// The actions offered, from the top.
    std::vector<std::string> Open(const std::string& uid = "bob") {
        Root().UIRoot->Show<CommandPanel>({{"UID", uid}});
        // Gives the sheet time to open before its buttons are looked for.
        Advance(0.3f);
        std::vector<std::string> shown;
        // The result follows the order of this list, on which the ElementsAre checks rely.
        for (const auto* action : {"forceMic", "kick", "punish", "report"}) {
            if (user.Sees(action)) shown.emplace_back(action);
        }
        return shown;
    }
    // Asks for both the panel's registration and its visibility, as the first alone does not show
    // that it can be seen.
    bool IsOpen(std::string_view panel) const {
        return Root().UIRoot->GetUIData(panel) && user.Sees(std::string(panel));
    }

    IEntity* bob = nullptr;
};

TEST_F(CommandPanelTest, AnOrdinaryUserMayOnlyReport) {
    In(SQUARE_TOWN, false);
    EXPECT_THAT(Open(), ElementsAre("report"));
    EXPECT_EQ(user.Find("name").As<ui::Text>().GetText(), "用户：Bob");
    user.Tap("report");
    Advance(0.3f);
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<CommandPanel>());
    ASSERT_TRUE(IsOpen("BuglyPanel"));
    EXPECT_EQ(user.Find("title").As<ui::Text>().GetText(), "举报原因");
}

TEST_F(CommandPanelTest, APrivilegedUserPunishesAnywhereAndInvitesOnlyStandingUsersOnTheStage) {
    In(SQUARE_TOWN, true);
    EXPECT_THAT(Open(), ElementsAre("punish", "report"));
    user.Tap("punish");
    Advance(0.3f);
    ASSERT_TRUE(IsOpen("PunishPanel"));
    EXPECT_EQ(user.Find("userName").As<ui::Text>().GetText(), "用户：Bob");
    // Clears the punishment form away, so that the next sheet is read without it.
    Root().UIRoot->ResetUI();

    // In this town the invitation to the microphone joins the list; in the square the same user
    // was not offered it.
    In(COFFEE_SHOP_TOWN, true);
    EXPECT_THAT(Open(), ElementsAre("forceMic", "punish", "report"));
    user.Tap("forceMic");
    const auto invitation = NextRequest<msg::MsgOpenMCReq>();
    EXPECT_EQ(invitation.req().uid(), "bob");
    EXPECT_TRUE(invitation.want());
    EXPECT_EQ(invitation.memberid(), 0);
    Advance(0.3f);

    // The chair component is what marks bob as seated. He loses the punishment as well as the
    // invitation, and a toast gives the reason.
    bob->AddComponent<ChairPosCom>();
    EXPECT_THAT(Open(), ElementsAre("report")) << "a seated avatar may still be reported";
    EXPECT_THAT(Toasts(), ElementsAre("邀请的玩家坐在椅子上,只能邀请不做在椅子上的玩家"));
}

TEST_F(CommandPanelTest, OnlyTheRenterMaySendAVisitorOutOfATent) {
    // Renting decides about sending out and privilege about punishing, independently: carol's
    // privileged visitor may punish but not send out, while the renter without privilege may send
    // out but not punish.
    for (const auto& [renter, privileged, offered] :
         {std::tuple(UID, false, std::vector<std::string>{"kick", "report"}),
          {"carol", false, {"report"}},
          {"carol", true, {"punish", "report"}}}) {
        SCOPED_TRACE(std::string(renter) + (privileged ? ", privileged" : ""));
        In(TENT_TOWN, privileged);
        GameSpaceInfo::Instance().tentInfo = TentInfo{.tentOnwerUid = renter, .tentUid = "101-04-04"};
        EXPECT_THAT(Open(), ElementsAreArray(offered));
        Root().UIRoot->ResetUI();
    }
    // Set again because the last round of the loop left carol as the renter and the user
    // privileged.
    In(TENT_TOWN, false);
    GameSpaceInfo::Instance().tentInfo = TentInfo{.tentOnwerUid = UID, .tentUid = "101-04-04"};
    Open();
    user.Tap("kick");
    Advance(0.3f);
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<CommandPanel>());
    ASSERT_TRUE(IsOpen("KickCharacterPanel"));
    user.Tap("confirmBut");
    EXPECT_EQ(NextRequest<msg::MsgTentKickOutReq>().kid(), "bob");
}

TEST_F(CommandPanelTest, AnAvatarThatHasGoneKeepsTheTemplatesNameAndAnEmptyUidClosesTheSheet) {
    In(SQUARE_TOWN, true);
    // Carol has no entity here, so there is no name to fill in and the template's text stays. The
    // actions are offered all the same.
    EXPECT_THAT(Open("carol"), ElementsAre("punish", "report"));
    EXPECT_EQ(user.Find("name").As<ui::Text>().GetText(), "这位居民");
    Root().UIRoot->ResetUI();
    Open("");
    // The sheet closes itself after it was opened, so frames run before the check.
    Frames();
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<CommandPanel>());
}

/// The punishment form of a signed-in user on the sandbox, whose web API checks who sends it.
class PunishPanelTest : public ClientTest {
protected:
    PunishPanelTest() {
        // The settings and the trusted certificate come first, since the form's posts go to the
        // sandbox over a connection that relies on both.
        Settings::Instance().Load(server.SettingsFile());
        http::TrustCertificates(Settings::Instance().trustedCertificateFile);
        const auto welcomed = ShakeHands(server, "mod", scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        // The server has to know "mod" before a token can be issued, because the result of Find is
        // dereferenced; hence the handshake and the wait above.
        const auto token = server.Call(
            [](sandbox::GameServer&, sandbox::Users& users) { return users.IssueToken(*users.Find("mod")); });
        Root().KV->SetString(KV_ACCOUNT_TOKEN, token);
        msg::basePlayer bob;
        bob.set_uid("bob");
        // Makes bob known to the server as the target of the punishment.
        server.IssuePassport(bob);
        Root().UIRoot->Show<PunishPanel>({{"Uid", "bob"}, {"UserName", "用户：Bob"}});
        Advance(0.3f);
    }

    // The alpha of the button tells the choice: 1 for the chosen one, 0.65 for the others.
    float AlphaOf(const std::string& choice) const { return user.Find(choice).Find("Btn").Alpha(); }
    ui::InputField Input(const std::string& name) const { return user.Find(name).As<ui::InputField>(); }
    void Send() {
        user.Tap("ban");
        Frames(2);
    }
    // Holds the posts that the server accepted, so a refused one does not appear. The ordered JSON
    // type keeps the keys as they were sent, which the test of their order needs.
    std::vector<nlohmann::ordered_json> Posted() {
        std::vector<nlohmann::ordered_json> bodies;
        for (const auto& post : server.Accepted("/ban/")) bodies.push_back(nlohmann::ordered_json::parse(post.body));
        return bodies;
    }
    bool IsOpen() const { return Root().UIRoot->GetTargetPanelIsOpen<PunishPanel>(); }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
};

TEST_F(PunishPanelTest, OpensOnABlockOfDaysForOtherReasonsAndWantsANumberOfDays) {
    EXPECT_EQ(AlphaOf("blackType"), 1);
    EXPECT_FLOAT_EQ(AlphaOf("banType"), 0.65f);
    EXPECT_TRUE(user.Sees("days"));
    EXPECT_EQ(Input("days").GetText(), "");
    EXPECT_EQ(Input("reason").GetText(), "其他");
    user.Tap("reason2");
    EXPECT_EQ(Input("reason").GetText(), "恶意辱骂其他居民");
    EXPECT_EQ(AlphaOf("reason2"), 1);
    EXPECT_FLOAT_EQ(AlphaOf("reason0"), 0.65f);

    // Neither an empty field nor the numeral written as a character passes for a number.
    for (const auto* days : {"", "七"}) {
        user.Tap("days");
        user.Type(days);
        Send();
        EXPECT_THAT(Toasts(), Contains("请填入处罚天数，仅限数字")) << days;
        // Empties the field, so that the next text is not typed after this one.
        Input("days").SetText("");
    }
    // A post sent by mistake would need time to arrive, so the check for none waits half a second.
    Advance(0.5f);
    EXPECT_THAT(server.Accepted("/ban/"), IsEmpty());
    EXPECT_TRUE(IsOpen());
}

TEST_F(PunishPanelTest, OnlyAPrivilegedUserIsHeardAndARefusalKeepsTheForm) {
    user.Tap("days");
    user.Type("7");
    // The other type hides the field for days, but the 7 typed before stays in it and is sent
    // later.
    user.Tap("banType");
    EXPECT_FALSE(user.Sees("days"));
    Send();
    ASSERT_TRUE(WaitFor([&] { return !Toasts().empty(); }));
    EXPECT_THAT(Toasts(), ElementsAre("上报失败"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("上报Code："), HasSubstr("上报失败：")));
    EXPECT_TRUE(IsOpen());

    // Nothing changes in the client: the same form is sent again, and now the server takes it.
    server.GrantPrivilege("mod");
    Send();
    ASSERT_TRUE(WaitFor([&] { return !IsOpen(); }));
    ASSERT_THAT(Posted(), SizeIs(1));
    const auto body = Posted()[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_THAT(keys,
                ElementsAre("uid", "reason", "remark", "banType", "dayCount", "superClientUid", "superClientToken"));
    EXPECT_EQ(body["uid"], "bob");
    EXPECT_EQ(body["banType"], 0);
    EXPECT_EQ(body["dayCount"], 7) << "the days typed for the other type go out too";
    EXPECT_EQ(body["superClientUid"], "mod");
    // The token goes out in the body but must not turn up in the log.
    EXPECT_FALSE(log.Has(body["superClientToken"].get<std::string>()));
    // The status line goes to the error log on success too, so it has to be taken out here.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("上报Code：200")));
}

}  // namespace
}  // namespace vantoro
