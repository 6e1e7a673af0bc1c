/*
 * Checks the framework's core in two groups. The RootTest cases work on a launched client and
 * follow a value through it, from a file, a preference or a setter to the dialog, log line, event
 * or address that results. The plain TEST cases need no client and pin down small helpers:
 * singleton, pool, listeners, conversions, records and digests. Settings and AppConst are reached
 * statically, so within a case the order of loading and switching matters.
 */
#include <thread>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/io/files.h"
#include "engine/scene/scenes.h"
#include "framework/core/app_const.h"
#include "framework/core/data_paths.h"
#include "framework/core/digests.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/object_pool.h"
#include "framework/core/r_action.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "framework/resources/config_records.h"
#include "protocol/base.pb.h"
#include "support/client_test.h"
#include "support/near.h"

namespace vantoro {

// Declared outside the unnamed namespace, because inside it the name would denote a different
// type. The declaration is enough for use as a template argument below.
class BlackMaskPanel;

namespace {

using namespace std::chrono;
using RootTest = ClientTest;

TEST_F(RootTest, StartsOnceAndOutlivesTheFirstScene) {
    const auto* root = &Root();
    scenes::Load("Launcher");
    Frames(3);
    EXPECT_EQ(&Root(), root);
    EXPECT_TRUE(Root().IsReady() && device::IsScreenKeptAwake());
    EXPECT_EQ(engine->TargetFrameRate(), 60);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("Vantoro 初始化结束")).Times(1));
    // Matches a list in which exactly one object has the given name, so a root object made twice
    // fails as well as a missing one.
    const auto named = [](const char* name) { return Contains(Pointee(Property(&SceneObject::Name, name))).Times(1); };
    EXPECT_THAT(SceneObject::Roots(), AllOf(named("Vantoro"), named("AndroidPlugin"), named("UIRoot")));

    // A second TimerMgr must not displace the registered one, while a derived type is registered
    // under its own type and leaves the registry when its object is destroyed.
    struct Derived : TimerMgr {};
    auto& spare = SceneObject::Create("Spare");
    spare.AddComponent<TimerMgr>().OnInit();
    spare.AddComponent<Derived>().OnInit();
    EXPECT_EQ(ComponentHolder::Get<TimerMgr>(), Root().TimerMgr.Get());
    EXPECT_NE(ComponentHolder::Get<Derived>(), nullptr);
    spare.Destroy();
    EXPECT_EQ(ComponentHolder::Get<Derived>(), nullptr);
}

TEST_F(RootTest, OnlyFatalStatusesAskForARestartInTheWordsOfTheDownloadedTable) {
    EXPECT_EQ(ErrorCodeTable::GetMsg(600), "未知 ErrorCode:600");
    // The code 600 appears twice on purpose: the first entry wins, so "x" must not turn up in the
    // dialog.
    files::Replace(paths::ErrorCodeFile(),
                   R"({"ErrorCode": [{"code": 600, "msg": "请重新连接"}, {"code": 600, "msg": "x"}]})");
    // The return value and the dialog are separate matters: 601 yields true and 200 false, yet
    // neither opens a dialog.
    EXPECT_FALSE(VantoException::HandleError(200));
    EXPECT_TRUE(VantoException::HandleError(601));
    Frames();
    EXPECT_EQ(Dialog(), "");

    // Emptying the file must not change the words: 600 still gives the text loaded before, and
    // codes absent from the table get the fallback text.
    files::Replace(paths::ErrorCodeFile(), "{}");
    for (const auto& [code, text] :
         {std::pair{600, "请重新连接"}, {700, "未知 ErrorCode:700"}, {4001, "未知 ErrorCode:4001"}}) {
        // The mask is put up first so that the check after the answer can show that it has gone.
        Root().UIRoot->Show<BlackMaskPanel>();
        VantoException::HandleError(code);
        Frames();
        EXPECT_EQ(Dialog(), text);
        Answer("确定");
        EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<BlackMaskPanel>());
    }
}

TEST_F(RootTest, PreferencesLastAcrossLaunchesAndOnlyTheUserCanReadTheToken) {
    Root().KV->SetString(KV_ACCOUNT_TOKEN, "secret-token");
    Root().KV->SetInt(KV_MIC_OPEN, 0);
    // After the restart the values have to come from storage. The default of 1 for the microphone
    // differs from the stored 0, so a lost value cannot pass for a kept one.
    Quit();
    Launch();
    EXPECT_EQ(Root().KV->GetString(KV_ACCOUNT_TOKEN, ""), "secret-token");
    EXPECT_EQ(Root().KV->GetInt(KV_MIC_OPEN, 1), 0);

    using std::filesystem::perms;
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
        // Entries without readable content count as empty and are skipped. A file that holds the
        // token must have exactly owner read and write, and must not hold the microphone key, so
        // the token is stored apart from ordinary preferences.
        if (files::Read(file).value_or("").find("secret-token") == std::string::npos) continue;
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        EXPECT_THAT(*files::Read(file), Not(HasSubstr(KV_MIC_OPEN)));
    }
}

TEST_F(RootTest, SettingsGiveTheAddressesAndADamagedFileIsNamedButNotQuoted) {
    const auto file = folder / "settings.json";
    // Three kinds of damage: text cut off inside a string, an array at the top, and a value of the
    // wrong type. Each contains "secret", which the error message must not repeat.
    for (const auto* damaged : {R"({"dev_host": "secret)", R"(["secret"])", R"({"dev_host": ["secret"]})"}) {
        files::Replace(file, damaged);
        EXPECT_THAT([&] { Settings::Instance().Load(file); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith(file), Not(HasSubstr("secret")))));
    }
    files::Replace(file, R"({"dev_host": "dev.example", "privacy_url": "https://example.org/privacy"})");
    Settings::Instance().Load(file);
    Root().OpenPrivacy();
    EXPECT_THAT(device::OpenedUrls(), ElementsAre("https://example.org/privacy"));

    EXPECT_EQ(AppConst::SocketAddress, "");
    // TEST without a host and with port 0 ends up as DEV, with the host taken from the settings
    // loaded above.
    AppConst::ChangeNetType(NetType::TEST, std::nullopt, 0);
    EXPECT_EQ(std::tuple(AppConst::CurrentNetType, AppConst::SocketAddress, AppConst::SocketPort),
              std::tuple(NetType::DEV, "dev.example", 24593));
}

TEST_F(RootTest, OnlyAChangeOfAutoWanderIsAnnounced) {
    std::vector<bool> heard;
    Root().Event->Subscribe<FreeMoveEVent>(&Root(), [&](const FreeMoveEVent& e) { heard.push_back(e.IsOpenFreeMove); });
    // The repeated true changes nothing, so three calls make two events.
    for (const bool open : {true, true, false}) AppConst::SetIsOpenFree(open);
    Frames();
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(RootTest, TheLogStampsLocalTimeAndThrowsWhatIsFatal) {
    // Months count from 0 and years from 1900, so 4 and 124 mean May 2024; -1 leaves daylight
    // saving to mktime. Since mktime reads local time, the expected text holds in whatever time
    // zone the test runs.
    std::tm local{.tm_sec = 9, .tm_min = 8, .tm_hour = 7, .tm_mday = 6, .tm_mon = 4, .tm_year = 124, .tm_isdst = -1};
    WallClock::Set(system_clock::from_time_t(std::mktime(&local)) + 10ms);
    VantoLog::Debug("abc");
    VantoLog::error("def");
    EXPECT_THAT([] { DefaultLogger().Log(LogLevel::Fatal, "ghi"); },
                ThrowsMessage<std::runtime_error>(StrEq("ghi  timer:2024-05-06 07:08:09 010")));
    EXPECT_THAT(log.Lines(), Contains("Time:2024-05-06 07:08:09 010  abc"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Time:2024-05-06 07:08:09 010  def"));
}

TEST(Singleton, IsMadeOnceHoweverManyThreadsAskFirst) {
    static std::atomic<int> made;
    struct Counted : Singleton<Counted> {
        // Yielding inside the constructor gives the other threads a chance to ask while the
        // instance is still being made.
        Counted() { ++made, std::this_thread::yield(); }
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back(Counted::Instance);
    // Destroying a jthread joins it, so the counter is read after all eight have finished.
    threads.clear();
    EXPECT_EQ(made, 1);
}

TEST(ObjectPool, HandsOutTheLastReleasedAndKeepsEachOnce) {
    ObjectPool<ToastEvent> pool;
    const auto a = pool.Get(), b = pool.Get();
    a->ToastMsg = "used";
    // Releasing a twice stores it once, giving a count of 2. Get then returns b, the last one in,
    // and after it a, with its message cleared.
    for (const auto& released : {a, a, b}) pool.Release(released);
    EXPECT_EQ(pool.ObjectCount(), 2);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get()->ToastMsg, "");
}

TEST(RAction, HoldsEachListenerOnce) {
    int sum = 0;
    const auto add = std::make_shared<Callback<int>>(Owner::Forever(), [&](int n) { sum += n; });
    // Each dispatch has its own decimal place, so a wrong sum tells which step failed: 1 is heard
    // once despite two additions, 10 not at all, 100 by the one-time listener, and 1000 by nobody.
    RAction<int> relay;
    (relay + add + add).Dispatch(1);
    (relay - add).Dispatch(10);
    relay.AddOnce(add).Dispatch(100);
    relay.Dispatch(1000);
    EXPECT_EQ(sum, 101);
}

TEST(Conversions, ServerTimeIsEightHoursAheadAndPositionsAreTruncatedThousandths) {
    EXPECT_EQ(TimeConvert::GetDateTime(86400), local_days(1970y / 1 / 2) + 8h);
    EXPECT_EQ(TimeConvert::GetTimeStamp(TimeConvert::GetDateMillisecondTime(-1500)), -1500);
    // The largest input is held at the year 9999 instead of overflowing.
    EXPECT_EQ(year_month_day(floor<days>(TimeConvert::GetDateTime(INT64_MAX))).year(), 9999y);

    EXPECT_EQ(DataMapper::MapPos2Int(2.5678f), 2567);
    // Truncation goes toward zero: -2567.8 becomes -2567, where rounding down would give -2568.
    // Values beyond int stop at INT_MAX.
    EXPECT_EQ(DataMapper::MapPos2Int(-2.5678f), -2567);
    EXPECT_EQ(DataMapper::MapPos2Int(1e30f), INT_MAX);
    msg::axis axis;
    axis.set_y(2567);
    EXPECT_THAT(DataMapper::OnAxisToVector3(axis), IsNear({0, 2.567f, 0}, 1e-6f));
}

TEST(Conversions, ALegalNameHasOnlyLettersAndCommonIdeographs) {
    for (const auto* name : {"小明", "Ann", "一z\u9FA5"}) EXPECT_TRUE(StringHelper::IsLegalName(name)) << name;
    // U+9FA5 is the last ideograph accepted and U+9FA6 the first refused. The characters _ and ^
    // lie between Z and a in ASCII, so a single range from A to z would wrongly admit them.
    for (const auto* name : {"", "a1", "a b", "a_", "a^", "a\n", "\u9FA6", "é", "😀"})
        EXPECT_FALSE(StringHelper::IsLegalName(name)) << name;
}

TEST(Records, KeepTheirJsonForms) {
    EXPECT_EQ(
        ClientStatus{.uid = "7"}.ToJson(),
        R"({"platformname":"","imei":"","oaid":"","androidid":"","mac":"","versionname":"","buildid":"","nowtype":"","ipstr":"","uid":"7"})");
    // A null, an unknown key and missing fields are tolerated, while a wrong type or a top level
    // that is no object yields an empty result rather than an exception.
    const auto config = ParseRecord<LaunchConfig>(
        R"({"forceUpdateBuildCode": 9, "downloadMsg": null, "new": 1, "host": [{"port": 5}]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->forceUpdateBuildCode, 9);
    EXPECT_EQ(config->host.at(0).port, 5);
    for (const auto* bad : {"", "<html>", "[]", R"({"host": 3})"}) EXPECT_FALSE(ParseRecord<LaunchConfig>(bad)) << bad;
}

TEST(Digests, MatchThePublishedVectors) {
    // The digest is Base64 and then percent-encoded: %2F stands for a slash and %3D for the
    // padding sign.
    EXPECT_EQ(digests::HmacSha1("what do ya want for nothing?", "Jefe"), "7%2FzfauXrL6LSdBbV8YTfnCWafHk%3D");
    EXPECT_EQ(digests::Sha1("abc"), "A9-99-3E-36-47-06-81-6A-BA-3E-25-71-78-50-C2-6C-9C-D0-D8-9D");
}

}  // namespace
}  // namespace vantoro
