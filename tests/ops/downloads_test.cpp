/*
 * Drives the hot update manager through whole downloads: changed, moved and withdrawn bundles,
 * faulty answers, resets, progress and a full disk. Each test starts from a finished first boot,
 * then publishes another set, plants a bad answer or damages the folder before it boots, enters a
 * scene or resets. Many end by comparing the folder and the installed list with the published set.
 * Errors that a test provokes have to be taken with Errors(), because the fixture's destructor
 * expects none to be left.
 */
#include "engine/io/http.h"
#include "ops/hot_update_test.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

/// After a first launch.
class DownloadsTest : public HotUpdateTest {
protected:
    DownloadsTest() { EXPECT_TRUE(Boot()); }

    // The name must be in the set. The reference lets a test edit the bundle in place.
    static pack::PackedBundle& Named(Bundles& bundles, const std::string& name) {
        return *std::ranges::find(bundles, name, &pack::PackedBundle::name);
    }
    // Refers into `published`, so copy the bytes if they are needed after the next Publish.
    const std::string& Published(const std::string& name) { return Named(published, name).bytes; }
};

TEST_F(DownloadsTest, AnUpdateFetchesWhatChangedAndDeletesWhatIsGone) {
    Publish(SecondEdition());
    EXPECT_TRUE(Boot());
    for (const auto* name : {"common", "common.manifest", "extras"}) EXPECT_EQ(Fetches(BundlePath(name)), 1) << name;
    // props did not change; garden did, but a scene is fetched only when it is entered.
    for (const auto* name : {"props", "garden"}) EXPECT_EQ(Fetches(BundlePath(name)), 0) << name;
    EXPECT_FALSE(FindPatch(Installed().BaseABFiles, "avatars"));
    EXPECT_THAT(ListPath(), HasSubstr("/" + Installed().ABCount + "/"));
    ExpectCompleteSet();
}

TEST_F(DownloadsTest, ABundleThatMovesBetweenTheListsKeepsItsFile) {
    auto moved = packaged;
    // The two swap lists. Dropping a name from its old list must not delete the file that the new
    // list still needs.
    Named(moved, "common").dynamic = true;
    Named(moved, "garden").dynamic = false;
    Publish(moved);
    EXPECT_TRUE(Boot());
    EXPECT_TRUE(Enter("garden"));
    EXPECT_TRUE(Stored("common") && Stored("garden"));
    ExpectCompleteSet();
}

TEST_F(DownloadsTest, AWithdrawnSceneIsDeletedWithoutProgress) {
    EXPECT_EQ(Manager().GetProgress(), 0);
    auto fewer = packaged;
    std::erase_if(fewer, [](const auto& bundle) { return bundle.name == "garden"; });
    Publish(fewer);
    EXPECT_TRUE(Boot());
    // Nothing is left to fetch, so entering succeeds without a download and progress stays 0.
    EXPECT_TRUE(Enter("garden"));
    EXPECT_EQ(Manager().GetProgress(), 0);
    EXPECT_EQ(Manager().CurrentLoadProgress(), 0);
    ExpectCompleteSet();
}

TEST_F(DownloadsTest, ABadBundleIsTriedFiveTimesAndNeverReplacesTheOldOne) {
    const auto old = Stored("common");
    Publish(SecondEdition());
    const auto good = Published("common");
    // The faults are a wrong first byte at full length, a complete answer of 50 bytes, a
    // connection cut after 50, a refusal and a stall.
    const std::pair<const char*, WebServer::Answer> faults[] = {
        {"corrupt", {.body = "x" + good.substr(1)}}, {"short", {.body = good.substr(0, 50)}},
        {"cut off", {.body = good, .cutAfter = 50}}, {"missing", {.status = 404, .body = "Not Found"}},
        {"slow", {.body = good, .stallAfter = 50}},
    };
    for (const auto& [name, answer] : faults) {
        SCOPED_TRACE(name);
        Relaunch();
        ASSERT_EQ(FetchLists(), true);
        ASSERT_EQ(CheckBase(), true);
        if (answer.stallAfter) http::CapTimeouts(0.25f);
        server.On(BundlePath("common"), answer);
        EXPECT_EQ(Ask([](auto done) { Manager().StartDownLoadBaseAB(done); }), false);

        EXPECT_THAT(Errors(), Contains(HasSubstr("资源重复下载common;次后MD5校验依然失败，需校验资源")));
        EXPECT_THAT(Manager().DownLoadABName(), ElementsAre("common"));
        EXPECT_FALSE(Manager().m_StartDownload);
        EXPECT_EQ(Stored("common"), old);
    }
    // Five tries for each of five faults make 25 lines.
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("此文件commonMD5校验失败")).Times(5 * std::size(faults)));
    // The first failed update already stored extras, and the later launches keep it.
    EXPECT_EQ(Fetches(BundlePath("extras")), 1);

    // Puts the good answer back in place of the last fault.
    Publish(published);
    Relaunch();
    EXPECT_TRUE(Boot());
    ExpectCompleteSet();
}

TEST_F(DownloadsTest, AFailedResetLeavesTheNextLaunchToThePackage) {
    server.On(BundlePath("meadow"), {.status = 404});
    EXPECT_FALSE(Enter("meadow"));
    stopped = [&] { return log.Has("Reset Fail!"); };
    // The failed reset does not call back; Ask ends through `stopped` and returns an empty
    // outcome.
    EXPECT_EQ(Reset(), std::nullopt);
    EXPECT_EQ(Fetches(BundlePath("meadow")), 5 + 1);  // the passes were spent before the reset
    EXPECT_THAT(Toasts(), ElementsAre("重置资源失败,请重新启动"));
    EXPECT_TRUE(fs::is_empty(paths::BundleFolder()));
    Errors();

    stopped = [] { return false; };
    Publish(packaged);
    Relaunch();
    EXPECT_TRUE(Boot());
    ExpectCompleteSet();
}

TEST_F(DownloadsTest, AResetThatStopsEarlyDoesSoToo) {
    // The reset is stopped at three stages: no catalogue, a catalogue without versions, and a list
    // that is not one.
    const std::tuple<std::string, WebServer::Answer, const char*> stops[] = {
        {CATALOGUE, {.status = 500}, "Load Server New Version Fail!"},
        {CATALOGUE, {.body = "<AllVersion/>"}, "版本过老！"},
        {ListPath(), {.body = "<html/>"}, "Load Server Version Info Fail!"},
    };
    for (const auto& [path, answer, line] : stops) {
        SCOPED_TRACE(line);
        server.On(path, answer);
        stopped = [&] { return log.Has(line); };
        EXPECT_EQ(Reset(), std::nullopt);
        Errors();

        // The lambda refers to `line` of this round, so it must be replaced before the round ends.
        stopped = [] { return false; };
        Publish(packaged);
        EXPECT_TRUE(Boot());
        EXPECT_TRUE(Stored("common"));
    }
}

TEST_F(DownloadsTest, AResetReplacesEverythingAndIsKept) {
    files::Replace(paths::BundleFolder() / "common", "damaged");
    // A leftover here would show in the entry count of ExpectCompleteSet.
    files::Replace(paths::BundleFolder() / "stray/file", "left over");
    EXPECT_EQ(Reset(), true);
    Relaunch();
    EXPECT_TRUE(Boot());
    EXPECT_TRUE(Stored("meadow"));  // so the package was not copied again
    ExpectCompleteSet();
}

TEST_F(DownloadsTest, ProgressCanBeFollowedAndASecondDownloadWaitsItsTurn) {
    Publish(SecondEdition());
    ASSERT_TRUE(Boot());
    ASSERT_EQ(CheckScene("meadow"), true);
    const auto size = Published("meadow").size();
    // The answer pauses after a quarter, which holds the download still while its progress is
    // read.
    server.On(BundlePath("meadow"), {.body = Published("meadow"), .stallAfter = size / 4});
    std::vector<std::string> arrived;
    auto& manager = Manager();
    for (const std::string name : {"Meadow", "garden"}) {
        manager.StartDownLoadDynamicAB(name, {&manager, [&, name](bool ok) { arrived.push_back(ok ? name : ""); }});
    }

    ASSERT_TRUE(WaitFor([&] { return std::cmp_equal(manager.m_CurDownload->GetCurLength(), size / 4); }));
    EXPECT_TRUE(manager.m_StartDownload);
    EXPECT_EQ(manager.m_CurDownload->m_FileNameWithoutExt, "meadow");
    EXPECT_THAT(manager.DownLoadABName(), ElementsAre("meadow"));
    // size / 4 rounds down, hence the tolerance.
    EXPECT_NEAR(manager.GetProgress(), 0.25, 0.01);
    EXPECT_EQ(manager.CurrentLoadProgress(), 0);
    EXPECT_EQ(Fetches(BundlePath("garden")), 0);

    server.Resume();
    ASSERT_TRUE(WaitFor([&] { return arrived.size() == 2; }));
    EXPECT_THAT(arrived, ElementsAre("Meadow", "garden"));
    EXPECT_EQ(manager.GetProgress(), 1);
    EXPECT_EQ(manager.CurrentLoadProgress(), 1);
    EXPECT_THAT(manager.DownLoadABName(), IsEmpty());
}

TEST_F(DownloadsTest, AFullDiskIsAFailedDownload) {
    // Changes to files throw while `full` lives, and the manager has to turn that into a false
    // answer.
    const files::ChangeHook full([](const fs::path&) { throw std::runtime_error("no space left"); });
    EXPECT_FALSE(Enter("meadow"));
    EXPECT_THAT(Errors(), Contains(HasSubstr("Download Errorno space left")));
}

}  // namespace
}  // namespace vantoro
