#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/io/http.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "journeys/real_content.h"
#include "session/account/account_manager.h"
#include "session/launch/launcher_state.h"
#include "session/launch/scene_fsm_component.h"
#include "support/client_test.h"
#include "support/folders.h"
#include "support/travel.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/systems/player_motion_detection_controller.h"

namespace vantoro {

class ChoicePlayerModelPanel;
class ConfirmNamePanel;
class GamePanel;
class LoadingPanel;
class LoginPanel;
class RealNameConfirmPanel;
class RealNamePanel;
class VerificationCodePanel;

namespace {

namespace fs = std::filesystem;
using sandbox::Cut;

/// Where a cut falls: the sign-up of a new user, through the screens, to the home; the boot of a signed-up user, from
/// the launch to the home; a stay at home; or the way from the home to a square.
enum class Phase { SignUp, Boot, Stay, Change };

struct Step {
    const char* name;
    Phase phase;
    /// Cuts the request of this step.
    void (*arm)(sandbox::Sandbox&, Cut);
};

template <class Req>
Step Game(const char* name, Phase phase) {
    return {name, phase, [](sandbox::Sandbox& server, Cut cut) { server.CutGame<Req>(cut); }};
}

/// A path on the web, or a part of one.
template <const char* PATH>
Step Web(const char* name, Phase phase) {
    return {name, phase, [](sandbox::Sandbox& server, Cut cut) { server.CutWeb(PATH, cut); }};
}

constexpr char SMS_CODE[] = "/Account/SendSMSToken4Login";
constexpr char SMS_LOGIN[] = "/Account/LoginBySMS";
constexpr char REAL_NAME[] = "/Account/VerifyIdCard";
constexpr char CREATE_PLAYER[] = "/Account/CreatePlayer";
constexpr char LAUNCH_CONFIG[] = "/conf/LaunchConfig.json";
constexpr char CATALOGUE[] = "/conf/VersionInfo.xml";
constexpr char VERSION_LISTS[] = "/Version/";
constexpr char ERROR_CODES[] = "/ErrorCode/";
constexpr char TOKEN_LOGIN[] = "/Account/LoginByToken";
constexpr char BUNDLES[] = "/BuildBundle/";

/// In the order the client takes them.
const Step STEPS[] = {
    Web<SMS_CODE>("SMS code", Phase::SignUp),
    Web<SMS_LOGIN>("SMS login", Phase::SignUp),
    Web<REAL_NAME>("real-name check", Phase::SignUp),
    Web<CREATE_PLAYER>("avatar", Phase::SignUp),
    Web<LAUNCH_CONFIG>("launch configuration", Phase::Boot),
    Web<CATALOGUE>("version catalogue", Phase::Boot),
    Web<VERSION_LISTS>("version list", Phase::Boot),
    Web<ERROR_CODES>("error codes", Phase::Boot),
    Web<TOKEN_LOGIN>("token login", Phase::Boot),
    Game<msg::MsgConnectReq>("handshake", Phase::Boot),
    Game<msg::MsgPing>("heartbeat", Phase::Stay),
    Game<msg::MsgEnterScenceReq>("first enter", Phase::Boot),
    Game<msg::MsgSceneReadyReq>("first ready", Phase::Boot),
    Game<msg::MsgWantEnterReq>("want to enter", Phase::Change),
    Game<msg::MsgLeaveScenceReq>("leave", Phase::Change),
    Game<msg::MsgEnterScenceReq>("enter", Phase::Change),
    Game<msg::MsgSceneReadyReq>("ready", Phase::Change),
    Web<BUNDLES>("square's download", Phase::Change),
};

constexpr Cut CUTS[] = {Cut::Down, Cut::Drop, Cut::Stall};

const char* NameOf(Cut cut) {
    return cut == Cut::Down ? "down" : cut == Cut::Drop ? "dropped" : "stalled";
}

constexpr char KNOWN_PHONE[] = "13800000009";
constexpr char NEW_PHONE[] = "13900000010";
constexpr char AUTUMN_SQUARE[] = "102-02-02";
/// The home of whoever signs in, as a goal.
constexpr char HOME[] = "home";
/// No web request waits longer, in real time, so that a reply that never comes is given up quickly.
constexpr float HTTP_TIMEOUT_SECONDS = 1;
/// Game time runs this much faster than real time while the client finds its way after a cut.
constexpr float PACE = 10;
/// How long a user would wait, in game time, for the client to come to rest after a cut.
constexpr float PATIENCE_SECONDS = 90;

/// A user who has signed up before, on a sandbox whose services the test cuts at one step and then restores.
class CutJourney : public ClientTest {
protected:
    CutJourney() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest, Flow::Launcher) {
        fs::copy(BuildFolder() / "storage", folder / "tree", fs::copy_options::recursive);
        token = server.Call([](auto&, sandbox::Users& users) {
            auto& known = users.AddAccount({.phone = KNOWN_PHONE, .verified = true, .hasPlayer = true});
            known.profile.set_nickname("小明");
            known.profile.set_model(103);
            users.Save();
            return users.IssueToken(known);
        });
        uid = server.Call([&](auto&, sandbox::Users& users) { return users.FindByToken(token)->Uid(); });
        Launch();
        Root().KV->SetInt(LauncherState::KV_IS_AGREE_PRIVACY, 1);
        Root().KV->SetInt(LauncherState::KV_IS_FIRST_OPEN, 1);
        Root().KV->SetString(KV_ACCOUNT_TOKEN, token);
        Quit();
    }

    void Launch() {
        Settings::Instance().Load(server.SettingsFile());
        engine.emplace(options);
        http::CapTimeouts(HTTP_TIMEOUT_SECONDS);  // before the launch asks for anything
        turns.clear();                            // every screen opens anew
        ClientTest::Launch();
    }

    /// Of the user who signs in.
    std::string Home() const {
        const auto& signedIn = AccountManager::Instance().Uid();
        return "201-01-" + (signedIn.empty() ? uid : signedIn);
    }

    /// The next launch opens the login screen.
    void ForgetTheToken() {
        Launch();
        Root().KV->SetString(KV_ACCOUNT_TOKEN, "");
        Quit();
    }

    /// Cuts the step and gives the ending; then the service comes back, and the user takes the way on. A launch on a
    /// data folder that has been used before may have no need of a step: it is then not cut.
    void Run(const Step& step, Cut cut, bool isFirstLaunch = true) {
        SCOPED_TRACE(fmt::format("{} {}", step.name, NameOf(cut)));
        const int made = server.CutsMade();
        if (step.phase == Phase::SignUp) ForgetTheToken();
        if (step.phase <= Phase::Boot) step.arm(server, cut);  // the launch asks at once
        Launch();
        if (step.phase > Phase::Boot) {
            ASSERT_TRUE(Reach(HOME)) << Ending();
            step.arm(server, cut);
        }
        if (step.phase == Phase::Change) GoToTheSquare(step);
        signingUp = step.phase == Phase::SignUp;
        const auto ending = Settle(Goal(step));
        std::cout << fmt::format("[ ending ] {} {}: {}\n", step.name, NameOf(cut), ending);
        if (isFirstLaunch) EXPECT_GT(server.CutsMade(), made) << "the step was never reached";
        EXPECT_TRUE(ending.starts_with("dialog") || ending.starts_with("space") || ending == "the login screen")
            << ending;

        server.Restore();
        TakeTheWayOn(step);
        Quit();
        log.TakeErrors();
    }

    /// Once the services are back: every dialog is answered, and the user gets to where the phase leads.
    void TakeTheWayOn(const Step& step) {
        for (int answered = 0; answered < 3 && !Dialog().empty(); ++answered) {
            const auto dialog = Dialog();
            Answer("确定");
            if (Dialog() == dialog) break;  // the tap did not reach it
            // The user looks again at the screen under the dialog.
            turns.clear();
            Settle(HOME);
        }
        EXPECT_EQ(Dialog(), "") << "a dialog that cannot be answered";
        if (signingUp) Settle(HOME);
        signingUp = false;
        if (step.phase != Phase::Change) {
            EXPECT_TRUE(Reach(HOME)) << Ending();
            return;
        }
        const auto here = GameSpaceInfo::Instance().GetCurrentSceneCode();
        if (here != SQUARE && here != AUTUMN_SQUARE) {
            ASSERT_TRUE(Reach(HOME)) << Ending();
            GoToTheSquare(step);
        }
        const auto target = Goal(step);
        if (IsTheDownload(step)) {
            // A failed download leaves the chooser open; a finished one needs a second tap to go.
            for (int tap = 0; tap < 3 && !HasArrived(target); ++tap) {
                if (!user.Sees("秋日广场")) break;
                user.Tap("秋日广场");
                Settle(target, 10);
            }
        }
        EXPECT_TRUE(Reach(target)) << Ending();
    }

    /// Where the phase leads; a stay leads nowhere.
    std::string Goal(const Step& step) const {
        if (step.phase == Phase::Stay) return "";
        return step.phase <= Phase::Boot ? HOME : IsTheDownload(step) ? AUTUMN_SQUARE : SQUARE;
    }

    static bool IsTheDownload(const Step& step) { return std::string_view(step.name) == "square's download"; }

    /// From the home: by the chooser of squares for the download, and by the command of a portal otherwise.
    void GoToTheSquare(const Step& step) {
        if (!IsTheDownload(step)) {
            Root().Event->FireNow(GoToSpaceCommand{.colmarID = "101", .townId = "02", .spaceId = "02"});
            return;
        }
        auto& door = SceneObject::Create("Door");
        door.SetLayer(PlayerMotionDetectionController::PORTAL_LAYER);
        door.SetPosition(Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position());
        door.AddComponent<BoxCollider>(Vec3(2)).SetTrigger(true);
        door.AddComponent<PlayerColliderGoToSpace>();
        ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("秋日广场"); }));
        Advance(0.5f);
        user.Tap("秋日广场");
    }

    /// Runs the client, game time at `PACE` times real time, until a dialog shows, the user stands in the space, or
    /// the user's patience is out.
    std::string Settle(const std::string& goal, float patience = PATIENCE_SECONDS) {
        constexpr float STEP = 0.1f;
        const auto start = std::chrono::steady_clock::now();
        for (float waited = 0; waited < patience && Dialog().empty() && !IsAt(goal); waited += STEP) {
            if (signingUp) SignUpWhereShown();
            Advance(STEP);
            clock += STEP;
            (void)WaitFor([&] {
                return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count() >= waited / PACE;
            });
        }
        return Ending();
    }

    /// Fills in and taps through the screen of signing up that is shown, once it has risen, and each screen once each
    /// time it opens.
    void SignUpWhereShown() {
        if (Turn("name", IsOpen<ConfirmNamePanel>())) {
            Fill("playerName", "小红");
            user.Tap("confirmBtn");
        } else if (Turn("avatar", IsOpen<ChoicePlayerModelPanel>() && !IsOpen<ConfirmNamePanel>())) {
            user.TapAt(user.Find("playerChoiceBoyPlane").Children().at(1).ScreenPosition());
            user.Tap("confirmPlayerModel");
        } else if (Turn("real name", IsOpen<RealNamePanel>())) {
            Fill("nameInput", "王小红");
            Fill("idNumberInput", "11010519491231002X");
            user.Tap("提交认证");
        } else if (Turn("real-name question", IsOpen<RealNameConfirmPanel>() && !IsOpen<RealNamePanel>())) {
            user.Tap("去认证");
        } else if (Turn("code", IsOpen<VerificationCodePanel>() && !IsCodeSent() && !user.Sees("发送中...."))) {
            user.Find("phoneNumberInput").As<ui::InputField>().SetText("");  // the last number is kept
            Fill("phoneNumberInput", NEW_PHONE);
            user.Tap("获取验证码");
        } else if (Turn("code sent", IsOpen<VerificationCodePanel>() && IsCodeSent())) {
            user.Find("verificationCodeInput").As<ui::InputField>().SetText("");  // a code that was refused
            Fill("verificationCodeInput", server.SentCode(NEW_PHONE));
            if (!user.Find("agreementToggle").As<ui::Toggle>().IsOn()) user.Tap("我已阅读并同意");
            user.Tap("登录");
        } else if (Turn("login", IsOpen<LoginPanel>() && !IsOpen<VerificationCodePanel>())) {
            user.Tap("手机号验证码登录");
        }
    }

    /// True once for each time that the condition comes to hold, after a moment for the screen to rise, and again
    /// when it still holds a while after, as a user taps again when a tap seems lost.
    bool Turn(const std::string& screen, bool holds) {
        constexpr float RISING_SECONDS = 0.6f;
        constexpr float AGAIN_SECONDS = 20;
        if (!holds) {
            turns.erase(screen);
            return false;
        }
        auto& since = turns.try_emplace(screen, clock).first->second;
        if (clock - since < RISING_SECONDS) return false;
        since = clock + AGAIN_SECONDS - RISING_SECONDS;
        return true;
    }

    bool IsCodeSent() const {
        const auto texts = user.Texts();
        return std::ranges::any_of(texts, [](const std::string& text) { return text.starts_with("重新发送"); });
    }

    void Fill(const std::string& field, const std::string& text) {
        user.Tap(field);
        user.Type(text);
    }

    /// Until the user stands in the space with the HUD, in game time.
    bool Reach(const std::string& goal) {
        return AdvanceUntil([&] { return IsAt(goal); });
    }
    /// `HOME` is the home of whoever has signed in by then, which a sign-up can change.
    bool IsAt(const std::string& goal) const { return IsIn(goal == HOME ? Home() : goal); }
    static bool IsIn(const std::string& space) { return HasArrived(space) && IsOpen<GamePanel>(); }

    template <class T>
    static bool IsOpen() {
        return Root().UIRoot->GetTargetPanelIsOpen<T>();
    }

    /// Where the user is left.
    std::string Ending() const {
        if (const auto dialog = Dialog(); !dialog.empty()) return "dialog " + dialog;
        const auto here = GameSpaceInfo::Instance().GetCurrentSceneCode();
        if (IsIn(here)) return "space " + (here == Home() ? "home" : here);
        if (IsOpen<LoginPanel>() || IsOpen<VerificationCodePanel>()) return "the login screen";
        return fmt::format("stuck in state {}{}{}", static_cast<int>(Root().sceneFsmComponent->GetCurrentState()),
                           IsOpen<BlackMaskPanel>() ? ", behind the mask" : "",
                           IsOpen<LoadingPanel>() ? ", on the loading screen" : "");
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .storageDir = folder / "tree", .residents = 0}};
    std::string token;
    std::string uid;
    /// The test takes the user through the screens of signing up as they open.
    bool signingUp = false;
    /// The game time of `Settle`, and when each screen of signing up was seen open, moved on each time it is acted on.
    float clock = 0;
    std::map<std::string, float> turns;
};

struct Case {
    std::size_t step;
    Cut cut;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << STEPS[row.step].name << ' ' << NameOf(row.cut);
}

class EachCut : public CutJourney, public WithParamInterface<Case> {};

TEST_P(EachCut, EndsAtADialogOrInASpaceAndTheWayOnWorksOnceTheServiceIsBack) {
    Run(STEPS[GetParam().step], GetParam().cut);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (std::size_t step = 0; step < std::size(STEPS); ++step) {
        for (const auto cut : CUTS) cases.push_back({step, cut});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CutJourney, EachCut, ValuesIn(AllCases()), [](const auto& info) {
    std::string name = fmt::format("{}_{}", STEPS[info.param.step].name, NameOf(info.param.cut));
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

/// VANTORO_CUT_ROUNDS cuts at random, seeded by VANTORO_CUT_SEED, one after another on the same data folder.
TEST_F(CutJourney, RandomCutsOneAfterAnother) {
    const char* rounds = std::getenv("VANTORO_CUT_ROUNDS");
    if (!rounds) GTEST_SKIP() << "set VANTORO_CUT_ROUNDS to run it";
    const char* seed = std::getenv("VANTORO_CUT_SEED");
    const auto seeded = seed ? static_cast<unsigned>(std::stoul(seed)) : std::random_device()();
    std::cout << "[ seed ] " << seeded << "\n";
    std::mt19937 random(seeded);
    const auto cases = AllCases();
    for (int round = 0, count = std::stoi(rounds); round < count && !HasFatalFailure(); ++round) {
        const auto& chosen = cases[std::uniform_int_distribution<std::size_t>(0, cases.size() - 1)(random)];
        Run(STEPS[chosen.step], chosen.cut, round == 0);
    }
}

}  // namespace
}  // namespace vantoro
