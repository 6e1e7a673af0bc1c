#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/settings.h"
#include "framework/ui/ui_root.h"
#include "journeys/real_content.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "support/client_test.h"
#include "support/folders.h"
#include "support/secrets.h"
#include "support/travel.h"

namespace vantoro {

class ChoicePlayerModelPanel;
class LoginPanel;
class RealNameConfirmPanel;

namespace {

namespace fs = std::filesystem;

constexpr char TOURIST_PHONE[] = "13800000011";
constexpr char IDENTITY[] = "11010519491231002X";
constexpr char COFFEE_SHOP[] = "101-03-03";
/// The spring square's pitch, where its prompt shows.
const Vec3 PITCH_ENTRY{15.44f, 0, 47.5f};
/// In the coffee shop, where the stage is heard, and on the stage.
const Vec3 BEFORE_THE_STAGE{10.5f, 0, 12.5f};
const Vec3 ON_THE_STAGE{10.5f, 0.6f, 17.2f};

/// A new user, in a real window on a sandbox of its own, from the first launch through every space and every screen
/// that a tap can reach, by taps and drags alone. The tour has three legs, which run side by side: each signs up
/// anew, and the second and third walk out of the home to the square before they go on. Each stop leaves a
/// screenshot in screenshots/tour/, taken by the leg that first comes to it.
class TourJourney : public ClientTest {
protected:
    TourJourney() : ClientTest(Content::Real, Mode::Window, Start::ByTheTest, Flow::Launcher) {
        fs::remove(WaitedInVain());  // only this run's
        fs::copy(BuildFolder() / "storage", folder / "tree", fs::copy_options::recursive);
        // A random code clashes now and then with a number that the log holds for its own reasons, an entity's say.
        server.emplace(
            sandbox::Options{.stateDir = folder / "sandbox", .storageDir = folder / "tree", .smsCode = "0718"});
        Settings::Instance().Load(server->SettingsFile());
        showsGuide = true;
        Launch();
    }
    ~TourJourney() override { Quit(); }

    /// Runs game time until `done` holds; fails the journey when `AdvanceUntil` gives up, with a picture of the screen.
    void Until(const std::function<bool()>& done, const std::string& what) {
        if (AdvanceUntil(done)) return;
        Screenshot(WaitedInVain().stem().string().insert(0, "tour/"));
        throw std::runtime_error("no " + what + "; the screen is in " + WaitedInVain().string());
    }
    /// And lets the sheet that brought it come to rest.
    void UntilSeen(const std::string& name) {
        Until([&] { return user.Sees(name); }, name);
        Advance(0.3f);
    }
    /// Lets sheets and tweens settle, then takes the picture, unless another leg takes it.
    void Look(const std::string& name) {
        Advance(0.4f);
        if (looks) Screenshot("tour/" + name);
    }
    /// Where this leg leaves a picture of the screen that it waited on in vain.
    static fs::path WaitedInVain() {
        return BuildFolder() / "screenshots/tour" /
               (std::string("waited_in_vain_") + testing::UnitTest::GetInstance()->current_test_info()->name() +
                ".png");
    }
    void Fill(const std::string& field, const std::string& text) {
        user.Tap(field);
        user.Type(text);
    }
    void Arrive(const std::string& space) {
        Until([&] { return HasArrived(space); }, "arrival in " + space);
        Advance(0.5f);
    }
    /// The own avatar, and so the camera, stands there.
    void StandAt(Vec3 point) {
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = point, .ConstraintObjects = ConstraintObject::Player});
        Advance(0.6f);
    }
    /// Where an avatar's body is on the screen; the own one without a uid.
    static Vec2 Avatar(const std::string& uid = {}) {
        auto& world = *Root().EcsWorld;
        auto* entity = uid.empty() ? world.GetPlayerEntity() : world.GetEntityByNetID(uid);
        if (!entity) throw std::runtime_error("no avatar " + uid);
        const Vec3 point = Camera::Main()->WorldToScreen(entity->GetSceneObject().Position() + 0.9f * UP);
        return {point.x, point.y};
    }
    /// Where an item is drawn, in screen points.
    struct Edges {
        float left, right, bottom, top;
    };
    Edges Box(const std::string& name) const {
        const Vec2 centre = user.CentreOf(name), half = user.Find(name).Size() * screen::PixelsPerUnit() / 2.0f;
        return {centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y};
    }
    /// A card over the world's foot leaves the joystick's resting ring free.
    void ExpectClearOfTheStick(const std::string& card) {
        EXPECT_GT(Box(card).bottom, Box("joystick").top) << card << " covers the joystick";
    }
    void OpenSettings() {
        OpenOwnButton("userSettingButton");
        user.Tap("userSettingButton");
        UntilSeen("aboutUs");
        Advance(0.5f);
    }
    void OpenOwnButton(const std::string& button) {
        user.TapAt(Avatar());
        UntilSeen(button);
        Advance(0.3f);
    }

    /// A second player for the pitch, on a plain socket.
    void CallTheKeeper() {
        msg::basePlayer profile;
        profile.set_uid("keeper");
        profile.set_model(105);
        profile.set_nickname("守门员");
        server->IssuePassport(profile);
    }

    void SignUp();
    void IntoTheHome();
    void AroundTheHome();
    /// Which the square's prompts are to keep clear of.
    void SetAMood();
    void OutToTheSquare();
    void AroundTheSquare();
    void InATent();
    void ToTheCoffeeShopAndHome();
    /// The first three steps of every leg, for the legs that leave their pictures to the first.
    void QuietlyToTheSquare() {
        looks = false;
        SignUp();
        IntoTheHome();
        SetAMood();
        OutToTheSquare();
        looks = true;
    }
    /// What the client wrote and uploads holds no secret of the sign-up.
    void ExpectNoSecretWritten();

    bool looks = true;

    std::string uid;
    std::string smsCode;
    /// Made once the tree that its storage serves is in place.
    std::optional<sandbox::Sandbox> server;
    std::unique_ptr<sandbox::GameClient> keeper;
    Scope scope;
};

void TourJourney::SignUp() {
    Until([&] { return user.Sees("同意并继续"); }, "consent");
    Look("launcher_privacy");
    user.Tap("同意并继续");

    Until([] { return Root().UIRoot->GetTargetPanelIsOpen<LoginPanel>(); }, "login");
    Look("login");
    user.Tap("账号密码登录");
    UntilSeen("pwdInput");
    Look("password");
    user.Tap("《用户协议》");
    UntilSeen("agreementText");
    Look("agreement");
    user.Tap("returnBtn");
    Advance(0.5f);  // sooner, the second tap of a double tap would not reach the page behind
    user.Tap("returnBtn");
    UntilSeen("手机号验证码登录");
    Advance(0.5f);
    user.Tap("手机号验证码登录");
    Advance(0.5f);
    Look("sms_empty");
    Fill("phoneNumberInput", TOURIST_PHONE);
    user.Tap("获取验证码");
    Until([&] { return !server->SentCode(TOURIST_PHONE).empty(); }, "SMS code");
    smsCode = server->SentCode(TOURIST_PHONE);
    Fill("verificationCodeInput", smsCode);
    user.Tap("我已阅读并同意");
    Look("sms_filled");
    user.Tap("登录");

    Until([] { return Root().UIRoot->GetTargetPanelIsOpen<RealNameConfirmPanel>(); }, "real-name prompt");
    Look("real_name_prompt");
    user.Tap("去认证");
    Advance(0.5f);
    Fill("nameInput", "林小雨");
    Fill("idNumberInput", IDENTITY);
    Look("real_name_form");
    user.Tap("提交认证");

    Until([] { return Root().UIRoot->GetTargetPanelIsOpen<ChoicePlayerModelPanel>(); }, "avatar choice");
    Look("avatar_choice");
    user.Tap("女生");
    Advance(0.3f);
    user.TapAt(user.Find("playerChoiceBoyPlane").Children().at(1).ScreenPosition());
    Look("avatar_choice_girl");
    user.Tap("confirmPlayerModel");
    Advance(0.5f);
    Fill("playerName", "小雨");
    Look("avatar_name");
    user.Tap("confirmBtn");

    Until([&] { return GameSpaceInfo::Instance().GetCurrentSceneCode().starts_with("201-01-"); }, "the way home");
    uid = GameSpaceInfo::Instance().GetCurrentSceneCode().substr(7);
    if (looks) Screenshot("tour/loading");
}

void TourJourney::IntoTheHome() {
    UntilSeen("inHomeCloseButton");
    Look("guide_home");
    user.Tap("inHomeCloseButton");
    Arrive("201-01-" + uid);
    Look("home");
}

void TourJourney::AroundTheHome() {
    // A few steps by the stick, which appears under the finger.
    const Vec2 finger = screen::Size() * Vec2(0.5f, 0.3f);
    user.Press(finger);
    for (int frame = 0; frame < 40; ++frame) user.MoveTo(finger + Vec2(0, screen::Size().x * 0.15f));
    Screenshot("tour/home_walking");
    user.Release();
    Advance(0.5f);

    OpenOwnButton("userSettingButton");
    Look("home_own_buttons");
    user.Tap("userSettingButton");
    UntilSeen("aboutUs");
    Look("settings");
    user.Tap("aboutUs");
    UntilSeen("versionName");
    Look("about");
    user.Tap("returnBtn");
    Advance(0.3f);
    OpenSettings();
    user.Tap("feedback");
    UntilSeen("pushButton");
    Fill("inputField", "广场的鸭子可以摸摸吗？");
    Look("feedback");
    user.Tap("closeButton");
    Advance(0.3f);
    OpenSettings();
    user.Tap("deleteAccount");
    UntilSeen("申请注销");
    Look("delete_account");
    user.Tap("再想想");
    Advance(0.3f);
    OpenSettings();
    user.Tap("logout");
    Advance(0.5f);
    Look("logout_dialog");
    Answer("取消");
    Advance(0.3f);

    SetAMood();

    OpenOwnButton("userInfoButton");
    user.Tap("userInfoButton");
    UntilSeen("friendsBtn");
    Look("mine");
    user.Tap("nameBtn");
    UntilSeen("send");
    Look("mine_rename");
    user.Tap("close");
    Advance(0.3f);
    user.Tap("friendsBtn");
    UntilSeen("totalCount");
    Look("friends");
    user.Tap("close");
    UntilSeen("friendsBtn");  // back on the own page
    Advance(0.5f);
    user.Tap("outside");
    Advance(0.5f);

    user.Tap("noticeBut");
    UntilSeen("input");
    Look("board_home");
    Fill("input", "欢迎来我的小屋坐坐");
    user.Tap("send");
    UntilSeen("欢迎来我的小屋坐坐");
    Look("board_posted");
    user.Tap("delete");
    UntilSeen("confirm");
    Look("board_delete_sheet");
    user.Tap("取消");
    Advance(0.3f);
    user.Tap("close");
    Advance(0.5f);

    // Before the lamp at the right wall, under the column of buttons.
    StandAt({13, 0, 7.3f});
    user.Tap("bubbleMsgBtn");
    UntilSeen("sendMsgBut");
    user.Tap("superInputField");
    user.Type("有人一起去广场吗？");
    Look("bubble_input");
    user.Tap("sendMsgBut");
    Look("home_bubble");
    EXPECT_LT(Box("有人一起去广场吗？").right, Box("noticeBut").left) << "the bubble is clear of the buttons";
    EXPECT_LT(Box("moodImage").right, Box("noticeBut").left) << "the mood is clear of the buttons";
}

void TourJourney::SetAMood() {
    OpenOwnButton("userMoodButton");
    user.Tap("userMoodButton");
    UntilSeen("confirmBut");
    Fill("inputField", "今天去广场晒太阳");
    user.TapAt(user.Find("panel").Children().at(1).ScreenPosition());
    Look("mood_editor");
    user.Tap("confirmBut");
    Look("home_mood");
}

void TourJourney::OutToTheSquare() {
    // Out of the door, which offers the two squares.
    StandAt({12.3f, 0, 10.1f});
    UntilSeen("春日广场");
    Look("square_choice");
    user.Tap("春日广场");
    Until([&] { return GameSpaceInfo::Instance().GetCurrentSceneCode() == SQUARE; }, "the square");
    UntilSeen("inSquareCloseButton");
    Look("guide_square");
    user.Tap("inSquareCloseButton");
    Arrive(SQUARE);
}

void TourJourney::AroundTheSquare() {
    server->WalkResidents(3);
    Look("square");

    user.Tap("MapBut");
    UntilSeen("_closeBtn");
    Look("map");
    user.Tap("_closeBtn");
    Advance(0.3f);

    user.Tap("celebrityBtn");
    UntilSeen("团子");
    Look("stars");
    user.Tap("团子");
    UntilSeen("titleBg");
    Look("star_profile");
    user.Tap("close");
    UntilSeen("list");
    Advance(0.3f);
    user.Tap("help");
    Look("stars_help");
    user.Tap("申请成为小星星");
    UntilSeen("introduce");
    Look("star_apply");
    user.Tap("close");
    UntilSeen("list");
    Advance(0.5f);
    user.Tap("close");
    Advance(0.5f);

    user.Tap("noticeBut");
    UntilSeen("心情");
    Look("board_square");
    user.Tap("close");
    Advance(0.5f);

    server->SendNotice({"欢迎来到春日广场，今晚八点湖边有烟花表演！", sandbox::Notice::Form::Marquee, 60});
    UntilSeen("欢迎来到春日广场，今晚八点湖边有烟花表演！");
    Advance(2);
    Look("notice_marquee");

    // Another user, as a moderator sees one: report, or punish.
    CallTheKeeper();
    keeper = EnterAs(*server, "keeper", SQUARE);
    Until([] { return Root().EcsWorld->GetEntityByNetID("keeper") != nullptr; }, "the keeper");
    StandAt(Root().EcsWorld->GetEntityByNetID("keeper")->GetSceneObject().Position() + Vec3(2, 0, -1));
    server->GrantPrivilege(uid);
    Until([] { return Root().Account->IsSuperClient(); }, "the moderator's right");
    user.TapAt(Avatar("keeper"));
    UntilSeen("punish");
    Look("resident_actions");
    user.Tap("punish");
    UntilSeen("banType");
    Look("punish");
    user.Tap("close");
    Advance(0.3f);
    user.TapAt(Avatar("keeper"));
    UntilSeen("report");
    user.Tap("report");
    UntilSeen("pushButton");
    Look("report");
    user.Tap("closeButton");
    Advance(0.3f);

    StandAt(BEFORE_THE_BENCH);
    UntilSeen("坐下");
    Look("seat_buttons");
    user.Tap("坐下");
    Advance(1);
    Look("seated");
    // The stick, pushed, asks before the avatar stands up.
    const Vec2 finger = screen::Size() * Vec2(0.5f, 0.25f);
    user.Press(finger);
    user.MoveTo(finger + Vec2(0, screen::Size().x * 0.15f));
    UntilSeen("站起?");
    user.Release();
    Look("stand_up_question");
    user.Tap("好的");
    Advance(0.5f);

    StandAt(PITCH_ENTRY);
    UntilSeen("上场踢球");
    Look("pitch_prompt");
    EXPECT_GT(Box("enterBtn").bottom, Box("featureBut").top) << "the prompt is clear of the mood";
    user.Tap("上场踢球");
    UntilSeen("红队");
    Look("pitch_sides");
    user.Tap("红队");
    keeper->AskPast<msg::MsgEnterSGRangeResp>(msg::MsgEnterSGRangeReq());
    msg::MsgEnterSoccerGroundReq blue;
    blue.set_red(false);
    keeper->AskPast<msg::MsgEnterSoccerGroundResp>(blue);
    UntilSeen("VS");
    Look("football");
    user.Tap("守门员");
    UntilSeen("加好友");
    Look("football_player_card");
    EXPECT_LT(Box("background").top, Avatar().y) << "the card leaves the own avatar in view";
    EXPECT_GT(Box("addRow").bottom, Box("itemParent").top) << "and opens above the players";
    StandAt(SceneObject::FindInScene("FootBallExitPoint")->Position());
    UntilSeen("离开球场");
    Look("pitch_way_out");
    user.Tap("离开球场");
    Advance(0.5f);
}

void TourJourney::InATent() {
    StandAt(TENT_AT - Vec3(0, 0, 3.5f));
    auto& tent = *Root().EcsWorld->GetEntityByNetID(TENT);
    StandAt(tent.GetSceneObject().FindDescendant("TentDoor")->Position());
    UntilSeen("confirmBut");
    Look("tent_offer");
    ExpectClearOfTheStick("hireTentRoot");
    user.Tap("confirmBut");
    user.Tap("inputField");
    user.Type("星光营地");
    Look("tent_naming");
    user.Tap("sendButton");
    Until([] { return Root().UIRoot->GetTargetPanelIsOpen<class EnterTentHintPanel>(); }, "the tent's door");
    Look("tent_rented");
    ExpectClearOfTheStick("tentCard");
    user.Tap("confirmBut");
    Arrive(TENT);
    Look("tent_inside");

    StandAt(SceneObject::FindInScene("FlapMat")->Position());
    UntilSeen("settingBut");
    Look("tent_way_out");
    user.Tap("settingBut");
    UntilSeen("editTentNameBut");
    Look("tent_menu");
    user.Tap("editTentNameBut");
    UntilSeen("confirmButton");
    user.Tap("inputField");
    user.Type("晚风帐篷");
    Look("tent_rename");
    user.Tap("confirmButton");
    Advance(0.5f);
    StandAt(SceneObject::FindInScene("SpawnPoint")->Position());
    StandAt(SceneObject::FindInScene("FlapMat")->Position());
    UntilSeen("settingBut");
    user.Tap("settingBut");
    UntilSeen("endTentRentBut");
    user.Tap("endTentRentBut");
    Arrive(SQUARE);
    Look("tent_given_up");
}

void TourJourney::ToTheCoffeeShopAndHome() {
    StandAt(SceneObject::FindInScene("CoffeeShopDoor")->Position());
    UntilSeen("去咖啡馆");
    Look("coffee_shop_door");
    Answer("confirm");
    Arrive(COFFEE_SHOP);
    Look("coffee_shop");

    // Onto the stage, through the area where it is heard.
    StandAt(BEFORE_THE_STAGE);
    StandAt(ON_THE_STAGE);
    UntilSeen("上麦？");
    Look("stage_prompt");
    ExpectClearOfTheStick("card");
    user.Tap("_yesBtn");
    Until([&] { return user.Sees("anchorBar"); }, "the stage bar");
    Look("stage_bar");

    OpenOwnButton("userHomeButton");
    Look("coffee_shop_own_buttons");
    user.Tap("userHomeButton");
    Look("home_dialog");
    Answer("confirm");
    Arrive("201-01-" + uid);
    Look("home_again");
}

void TourJourney::ExpectNoSecretWritten() {
    log.TakeErrors();
    Root().localLogMgr->SendLogInfoForServer(false, LogFileType::Error);
    std::vector<Written> written = WrittenFiles(folder / "data", folder / "data/private.json");
    for (const auto& line : log.Lines()) written.emplace_back("the console", line);
    for (const auto& upload : server->Accepted("/Logs/"))
        written.emplace_back("the upload " + upload.path, upload.body);
    ExpectNoSecretIn(written, IDENTITY, smsCode);
}

TEST_F(TourJourney, ANewUserSignsUpAndGoesRoundTheHomeAndOutToTheSquareByTouchAlone) {
    SignUp();
    IntoTheHome();
    AroundTheHome();
    OutToTheSquare();
    ExpectNoSecretWritten();
}

TEST_F(TourJourney, ANewUserGoesRoundTheSquareByTouchAlone) {
    QuietlyToTheSquare();
    AroundTheSquare();
    ExpectNoSecretWritten();
}

TEST_F(TourJourney, ANewUserRentsATentAndGoesByTheCoffeeShopHomeByTouchAlone) {
    QuietlyToTheSquare();
    InATent();
    ToTheCoffeeShopAndHome();
    ExpectNoSecretWritten();
}

}  // namespace
}  // namespace vantoro
