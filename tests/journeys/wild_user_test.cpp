#include <chrono>
#include <cmath>
#include <deque>
#include <random>
#include <set>

#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "framework/ui/ui_data.h"
#include "framework/ui/ui_root.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/screens/setting_panel.h"
#include "support/client_test.h"
#include "support/environment.h"
#include "support/folders.h"
#include "support/slow_link.h"
#include "support/travel.h"

namespace vantoro {
namespace {

constexpr char WILD_PHONE[] = "13800000042";

/// Panels that stand over a space without covering it: the HUD itself and the prompts of the world.
const std::set<std::string> OVER_THE_SPACE{
    "GamePanel",          "PlayerHeadUI",     "ToastPanel",       "PlayerInteractionPanel", "ObjectInteractionPanel",
    "EnterTentHintPanel", "EndTentHintPanel", "FootBallChatPanel"};
/// What a screen's way back is called: its close and back buttons and the mask around a sheet.
const std::set<std::string> WAYS_BACK{
    "close",          "closeBut",   "closeBtn",       "closeButton", "returnBtn",  "back",       "cancel",
    "cancelBut",      "cancelBtn",  "outside",        "mask",        "maskButton", "closeBgBtn", "settingTentCloseBut",
    "globalCloseBut", "background", "closeChatMsgBut"};
const std::vector<std::string> TYPED{"你好", "😀👍🏽", "<b>粗</b>",           "%s%n",
                                     "  ",   "\n",     std::string(300, 'x'), "12345678901"};

/// A user who taps, drags, types, pauses and signs out at random in a real window, on the sandbox behind a link that
/// now and then holds the server's answers back, so that they come after their screen has closed.
class WildUserJourney : public ClientTest {
protected:
    WildUserJourney() : ClientTest(Content::Real, Mode::Window, Start::ByTheTest, Flow::Launcher) {
        Settings::Instance().Load(sandbox.SettingsFile());
        Launch();
        // The login service names the sandbox's game server; the client goes through the link instead.
        Root().Event->Subscribe<LoginEvent>(&scope,
                                            [this] { AppConst::ChangeNetAddr(sandbox::Sandbox::HOST, link.Port()); });
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    int Pick(int lower, int upper) { return std::uniform_int_distribution(lower, upper)(random); }
    float Real(float lower, float upper) { return std::uniform_real_distribution(lower, upper)(random); }
    Vec2 Anywhere() { return {Real(0, screen::Size().x), Real(0, screen::Size().y)}; }

    static bool IsOpen(const std::string& panel) { return Root().UIRoot->IsOpen(panel); }
    static std::vector<std::string> OpenPanels() {
        std::vector<std::string> open;
        for (const auto& row : DataAssetLoader::UIDataListSetting->UIList) {
            if (IsOpen(row.TypeName)) open.push_back(row.TypeName);
        }
        return open;
    }
    static SceneState State() { return Root().sceneFsmComponent->GetCurrentState(); }
    static bool InASpace() {
        const auto state = State();
        return state >= SceneState::HomeState && !IsOpen("BlackMaskPanel") && !IsOpen("LoadingPanel");
    }
    /// At the HUD with nothing over it, or at a dialog.
    static bool AtRest() {
        if (IsOpen("ConfirmPanel")) return true;
        if (!InASpace() || !IsOpen("GamePanel")) return false;
        return std::ranges::all_of(OpenPanels(), [](const auto& panel) { return OVER_THE_SPACE.contains(panel); });
    }
    /// For a failure: where the client is, what it shows, and what the user did last.
    std::string Where() {
        Screenshot("wild_user_stuck");
        return "in " + ToString(State()) + " with " + testing::PrintToString(OpenPanels()) + " open, showing " +
               testing::PrintToString(user.Texts()) + ", after " + testing::PrintToString(trail);
    }
    void Note(std::string action) {
        trail.push_back(std::move(action));
        if (trail.size() > 20) trail.pop_front();
    }

    /// With game time running, for at most `seconds` of it.
    bool AwaitInGame(const std::function<bool()>& done, float seconds = 30) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (done()) return true;
            Advance(0.1f);
        }
        return done();
    }

    void Fill(const std::string& field, const std::string& text) {
        user.Tap(field);
        user.Type(text);
    }

    /// From the consent or the login screen into the user's home; the first time with the real-name check and a new
    /// avatar.
    void SignIn() {
        link.Release();
        ASSERT_TRUE(AwaitInGame([] { return IsOpen("PrivacyPanel") || IsOpen("LoginPanel"); })) << Where();
        Advance(0.5f);
        if (IsOpen("PrivacyPanel")) {
            user.Tap("同意并继续");
            ASSERT_TRUE(AwaitInGame([] { return IsOpen("LoginPanel"); })) << Where();
            Advance(0.5f);
        }
        user.Tap("手机号验证码登录");
        Advance(0.5f);
        user.Find("phoneNumberInput").As<ui::InputField>().SetText("");
        Fill("phoneNumberInput", WILD_PHONE);
        const auto code = sandbox.SentCode(WILD_PHONE);
        user.Tap("获取验证码");
        ASSERT_TRUE(
            WaitFor([&] { return !sandbox.SentCode(WILD_PHONE).empty() && sandbox.SentCode(WILD_PHONE) != code; }));
        Fill("verificationCodeInput", sandbox.SentCode(WILD_PHONE));
        user.Tap("我已阅读并同意");
        user.Tap("登录");
        ASSERT_TRUE(AwaitInGame([] {
            return IsOpen("RealNameConfirmPanel") || IsOpen("ChoicePlayerModelPanel") ||
                   State() != SceneState::LoginState;
        })) << Where();
        if (IsOpen("RealNameConfirmPanel")) {
            user.Tap("去认证");
            Advance(0.5f);
            Fill("nameInput", "王小明");
            Fill("idNumberInput", "11010519491231002X");
            user.Tap("提交认证");
            ASSERT_TRUE(AwaitInGame([] { return IsOpen("ChoicePlayerModelPanel"); })) << Where();
        }
        if (IsOpen("ChoicePlayerModelPanel")) {
            Advance(0.5f);
            user.TapAt(user.Find("playerChoiceBoyPlane").Children().at(1).ScreenPosition());
            user.Tap("confirmPlayerModel");
            Advance(0.5f);
            Fill("playerName", "野孩子");
            user.Tap("confirmBtn");
        }
        ASSERT_TRUE(AwaitInGame([] { return HasArrived("201-01-" + Root().Account->Uid()); }, 60)) << Where();
        ++signIns;
    }

    void SignOut() {
        auto& ui = *Root().UIRoot;
        if (!ui.GetTargetPanelIsOpen<SettingPanel>()) ui.Show<SettingPanel>();
        Advance(0.5f);
        if (!ui.GetTargetPanelIsOpen<SettingPanel>()) return;  // a change of space has closed it meanwhile
        user.Tap("logout");
        Advance(0.5f);  // the sheet slides away before it asks
        if (Dialog() != "退出登录吗") return;
        Answer("确定");
        ++signOuts;
    }

    /// One thing a user might do.
    void Act() {
        const int choice = Pick(0, 99);
        if (choice < 55) {
            const auto controls = user.Controls();
            if (controls.empty()) return;
            const auto& control = controls[static_cast<std::size_t>(Pick(0, int(controls.size()) - 1))];
            Note("tap " + control.name);
            user.TapAt(control.centre);
        } else if (choice < 62) {
            Note("tap anywhere");
            user.TapAt(Anywhere());
        } else if (choice < 70) {
            Walk();
        } else if (choice < 73) {
            Note("drag");
            user.Drag(Anywhere(), Vec2(Real(-600, 600), Real(-600, 600)));
        } else if (choice < 76) {
            Note("flick");
            user.Flick(Anywhere(), Vec2(Real(-900, 900), Real(-900, 900)));
        } else if (choice < 85) {
            try {
                if (Chance(0.7)) {
                    Note("type");
                    user.Type(TYPED[static_cast<std::size_t>(Pick(0, int(TYPED.size()) - 1))]);
                } else {
                    Note("key");
                    user.Hit(std::array{User::Key::Backspace, User::Key::Enter, User::Key::Escape}[Pick(0, 2)]);
                }
            } catch (const std::runtime_error&) {
                // No field has the focus: the keys go nowhere.
            }
        } else if (choice < 88) {
            GoThroughADoor();
        } else if (choice < 99) {
            Note("pause");
            Advance(Real(0.05f, 1));
        } else {
            Note("sign out");
            SignOut();
        }
        Advance(Real(0, 0.2f));
    }

    /// Holds the stick over to one side for a while, if it is on screen.
    void Walk() {
        const auto controls = user.Controls();
        const auto stick = std::ranges::find(controls, "joystick", &User::Control::name);
        if (stick == controls.end()) return;
        Note("walk");
        const float angle = Real(0, 6.3f);
        user.Press(stick->centre);
        user.MoveTo(stick->centre + Vec2(std::cos(angle), std::sin(angle)) * 150.0f);
        Advance(Real(0.5f, 4));
        user.Release();
    }

    /// As the doors and portals of the spaces do, which the stick alone seldom reaches.
    void GoThroughADoor() {
        static const std::vector<GoToSpaceCommand> doors{{.colmarID = "101", .townId = "02", .spaceId = "02"},
                                                         {.colmarID = "102", .townId = "02", .spaceId = "02"},
                                                         {.colmarID = "101", .townId = "03", .spaceId = "03"}};
        const auto& door = doors[static_cast<std::size_t>(Pick(0, int(doors.size()) - 1))];
        Note("door to " + door.colmarID + "-" + door.townId);
        Root().Event->FireNow(door);
    }

    /// From whatever is open, the ways back lead to the HUD or to a dialog within a few steps.
    void GoBack() {
        for (int step = 0; step < 8; ++step) {
            if (!InASpace() && !AwaitInGame(InASpace)) return;
            if (AtRest()) return;
            const auto controls = user.Controls();
            const auto way = std::ranges::find_if(controls.rbegin(), controls.rend(),
                                                  [](const auto& control) { return WAYS_BACK.contains(control.name); });
            ASSERT_NE(way, controls.rend()) << "no way back " << Where();
            Note("back by " + way->name);
            user.TapAt(way->centre);
            Advance(0.5f);
        }
        EXPECT_TRUE(AtRest()) << "still not back " << Where();
    }

    sandbox::Sandbox sandbox{{.stateDir = folder / "sandbox", .storageDir = BuildFolder() / "storage"}};
    SlowLink link{sandbox.GamePort()};
    std::mt19937 random;
    std::deque<std::string> trail;
    std::set<std::string> seen;
    Scope scope;
    int signIns = 0, signOuts = 0;
};

TEST_F(WildUserJourney, TapsDragsTypingPausesAndSigningOutLeaveNoScreenThatCannotBeLeft) {
    const unsigned seed = EnvironmentNumber("VANTORO_WILD_USER_SEED", 7),
                   seconds = EnvironmentNumber("VANTORO_WILD_USER_SECONDS", 20);
    SCOPED_TRACE("seed " + std::to_string(seed));
    random.seed(seed);
    SignIn();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int actions = 0, holds = 0, sends = link.Sends(), heldFor = 0;
    while (!HasFatalFailure() && std::chrono::steady_clock::now() < end) {
        if (State() <= SceneState::LoginState && (IsOpen("LoginPanel") || IsOpen("PrivacyPanel"))) {
            SignIn();
            continue;
        }
        if (!InASpace() && !IsOpen("ConfirmPanel")) {
            ASSERT_TRUE(AwaitInGame([] { return InASpace() || IsOpen("ConfirmPanel") || IsOpen("LoginPanel"); }))
                << "stuck " << Where();
            continue;
        }
        Act();
        ++actions;
        for (auto& panel : OpenPanels()) seen.insert(std::move(panel));
        if (actions == 30) Screenshot("wild_user_midway");
        // The answers to what the client has just asked may come only after the user has gone on.
        if (link.IsHolding() && --heldFor <= 0) link.Release();
        if (!link.IsHolding() && link.Sends() != sends && Chance(0.2)) {
            link.Hold();
            heldFor = Pick(1, 8);
            Note("hold the answers");
            ++holds;
        }
        sends = link.Sends();
        if (actions % 20 == 0) GoBack();
        log.TakeErrors();
    }
    link.Release();
    Advance(1);
    Screenshot("wild_user_end");
    log.TakeErrors();
    RecordProperty("actions", actions);
    RecordProperty("holds", holds);
    RecordProperty("signIns", signIns);
    std::cout << "actions " << actions << ", replies held back " << holds << " times, signed in " << signIns
              << " times, out " << signOuts << " times; screens seen: " << testing::PrintToString(seen) << "\n";
    EXPECT_GT(actions, 0);
}

}  // namespace
}  // namespace vantoro
