/*
 * Checks how the client decides what to download: it fetches a catalogue, then the version list of
 * its build, and compares that list with the bundles it has. The tests publish replies on a test
 * server, drive checks through Ask, and look at the answers, the logged errors and the requests
 * made. An answer is true, false or std::nullopt, the last where waiting ended without one.
 * Several tests also compare files before and after a failure. The last two read and write the XML
 * list alone.
 */
#include <fmt/format.h>

#include "engine/io/http.h"
#include "framework/core/log/error_code_table.h"
#include "framework/core/settings.h"
#include "ops/hot_update_test.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

class VersionChecksTest : public HotUpdateTest {
protected:
    Outcome CheckErrorCodes() {
        return Ask([](auto answer) { Manager().CheckErrorCode(answer); });
    }
    void PublishCatalogue(const std::vector<Version>& entries) {
        server.On(CATALOGUE, {.body = BinarySerializeOpt::ToXmlText(AllVersion{entries})});
    }
    fs::path InPackage(const char* name) const { return options.packagedFolder / "AssetBundle/Android" / name; }
};

TEST_F(VersionChecksTest, FirstLaunchCopiesThePackageAndDownloadsNoBundle) {
    EXPECT_EQ(FetchLists(), true);
    // False means nothing to download, which goes for an unknown scene as well; of these, Meadow
    // alone has something to fetch. The two requests are the catalogue and the list, with no
    // bundle among them.
    EXPECT_EQ(CheckBase(), false);
    EXPECT_EQ(CheckScene("Garden"), false);
    EXPECT_EQ(CheckScene("Meadow"), true);
    EXPECT_EQ(CheckScene("unknown"), false);
    EXPECT_THAT(server.Requests(), SizeIs(2));

    fs::remove_all(InPackage(""));  // a later launch does not look at it
    Relaunch();
    EXPECT_TRUE(Boot());
    ExpectCompleteSet();
}

TEST_F(VersionChecksTest, BundlesThatCannotBeCopiedAreDownloaded) {
    fs::remove(InPackage("common"));
    fs::remove(InPackage("garden"));
    EXPECT_EQ(FetchLists(), true);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("加载失败："), HasSubstr("加载失败：")));

    Relaunch();
    EXPECT_TRUE(Boot());
    ExpectCompleteSet();
    EXPECT_THAT(Errors(), Each(HasSubstr("garden: missing")));
    EXPECT_EQ(Fetches(BundlePath("common")), 1);
    EXPECT_EQ(Fetches(BundlePath("props")), 0);
}

TEST_F(VersionChecksTest, SceneBundlesAreHashedAndBaseBundlesAreNot) {
    ASSERT_TRUE(Boot());
    for (const auto* name : {"common", "garden"}) files::Replace(paths::BundleFolder() / name, "damaged");
    EXPECT_EQ(CheckBase(), false);
    EXPECT_EQ(CheckScene("garden"), true);
}

TEST_F(VersionChecksTest, BadRepliesAreTriedFiveTimesAndLeaveTheOldFiles) {
    ASSERT_TRUE(Boot());
    const std::string evil = R"(<ServerInfo><BaseABFiles Name="../LocalInfo.xml"/></ServerInfo>)";
    // Cutting the last body after 13 characters leaves exactly the empty AllVersion element, which
    // is well-formed, so the missing length alone shows that it is incomplete. The empty reason of
    // the third fault matches any message.
    const std::pair<const char*, WebServer::Answer> faults[] = {
        {"HTTP status 404", {.status = 404, .body = "<AllVersion/>"}},
        {"its root is not", {.body = "<html/>"}},
        {"", {.body = evil}},
        {"partial file", {.body = "<AllVersion/>  ", .cutAfter = 13}},
    };
    const struct {
        std::string path;
        fs::path file;
        std::string complaint, last;
    } phases[] = {{CATALOGUE, HotPatchManager::LocalServerNewVersionPath(), "Download Server New Version Info Error!",
                   "Local Version Is Null!"},
                  {ListPath(), HotPatchManager::ServerVersionXmlPath(), "Download Server Version Error!",
                   "Load Server Version Fail!"}};
    for (const auto& [path, file, complaint, last] : phases) {
        for (const auto& [reason, answer] : faults) {
            SCOPED_TRACE(path + " " + answer.body);
            const auto old = files::Read(file);
            server.On(path, answer);
            EXPECT_EQ(FetchLists(), false);
            const auto failed = AllOf(HasSubstr(complaint), HasSubstr(reason));
            // Five equal errors for five attempts, then one from the step that lacks the file.
            // Exact matching works in a loop because Errors hands over just what was logged since
            // its last call.
            EXPECT_THAT(Errors(), ElementsAre(failed, failed, failed, failed, failed, HasSubstr(last)));
            EXPECT_EQ(files::Read(file), old);
        }
        // The good replies come back here: the second phase reaches the list only if the catalogue
        // loads.
        Publish(packaged);
    }
}

TEST_F(VersionChecksTest, RetriesAreASecondApartAndTheListHasFiveOfItsOwn) {
    // The catalogue fails at first and is then put right, and the list must still get five
    // attempts, so the two do not share a count.
    server.On(CATALOGUE, {.status = 503});
    Manager().DownloadServerInfo(nullptr);
    ASSERT_TRUE(WaitFor([&] { return !Errors().empty(); }));
    Publish(packaged);
    server.On(ListPath(), {.status = 503});
    const auto attempts = [&] {
        return std::ranges::count_if(log.Lines(), Matches(HasSubstr("下载服务器版本文件：")));
    };
    // At 0.85 seconds the second attempt is not due; at 1.15 it has been made.
    Advance(0.85f);
    EXPECT_EQ(attempts(), 1);
    Advance(0.3f);
    EXPECT_EQ(attempts(), 2);

    stopped = [&] { return log.Has("Load Server Version Fail!"); };
    Ask([](auto) {});
    EXPECT_EQ(Fetches(ListPath()), 5);
    Errors();
}

TEST_F(VersionChecksTest, SlowOrUntrustedStorageIsGivenUp) {
    ASSERT_TRUE(Boot());
    const auto old = files::Read(HotPatchManager::LocalServerNewVersionPath());
    const WebServer stranger;
    // The other server's certificate is refused during the handshake, before any HTTP request is
    // sent, so it records none.
    Settings::Instance().storageUrl = stranger.Url("");
    EXPECT_EQ(FetchLists(), false);
    EXPECT_THAT(Errors(), Contains(HasSubstr("certificate")).Times(5));
    EXPECT_THAT(stranger.Requests(), IsEmpty());

    Relaunch();
    http::CapTimeouts(0.1f);
    server.On(CATALOGUE, {.body = "<AllVersion/>", .stallAfter = 5});
    EXPECT_EQ(FetchLists(), false);
    EXPECT_THAT(Errors(), Contains(HasSubstr("Timeout")).Times(5));
    EXPECT_EQ(files::Read(HotPatchManager::LocalServerNewVersionPath()), old);
}

TEST_F(VersionChecksTest, ABuildThatTheCatalogueLacksIsToldSo) {
    // "0111" does not match the client's build 111: the codes are compared as text, not as
    // numbers.
    PublishCatalogue({{.name = "1.2.8", .buildcode = "0111"}});
    stopped = [&] { return !Errors().empty(); };
    EXPECT_EQ(FetchLists(), std::nullopt);
    EXPECT_EQ(CheckBase(), false);
    EXPECT_EQ(CheckErrorCodes(), false);

    files::Replace(HotPatchManager::LocalVersionXmlPath(), R"(<ServerInfo Version="1.2.7" BuildCode="110"/>)");
    EXPECT_THAT(Toasts(),
                ElementsAre("当前版本：1.2.8 BuildCode：111 过老，请重新下载该应用！", "获取服务器当前版本信息失败"));
    Relaunch();
    EXPECT_EQ(CheckBase(), std::nullopt);
    EXPECT_THAT(Toasts(), ElementsAre("获取当前版本失败！"));
}

TEST_F(VersionChecksTest, ChecksStopWithoutTheirListsAndDeleteNothing) {
    // Ends the waiting at once, for without the lists these checks give no answer; it is set to
    // false again for the steps that do.
    stopped = [] { return true; };
    EXPECT_EQ(CheckBase(), std::nullopt);
    EXPECT_EQ(CheckScene("garden"), std::nullopt);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Local Version Is Null!"), HasSubstr("Local Version Is Null!")));

    stopped = [] { return false; };
    server.On(ListPath(), {.status = 500});
    EXPECT_EQ(FetchLists(), false);
    EXPECT_EQ(Ask([](auto answer) { Manager().StartDownLoadBaseAB(answer); }), false);
    EXPECT_THAT(Errors(), Contains(HasSubstr("Server Version Is Null!")));
    EXPECT_TRUE(Stored("common"));
}

TEST_F(VersionChecksTest, ErrorCodesAreFetchedWhenStaleAndKeptWhenThatFails) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(CheckErrorCodes(), true);
    EXPECT_EQ(CheckErrorCodes(), true);
    // Two lists and one error code file: the second check finds the file current and asks for
    // nothing.
    EXPECT_THAT(server.Requests(), SizeIs(3));
    const auto old = files::Read(paths::ErrorCodeFile());

    const VersionInfo set{Installed().ABCount, server.Url("")};
    // Two entries fit the same version and build. The path below asks for "8", so the first one
    // counts.
    PublishCatalogue({{"1.2.8", "111", set, {"8", server.Url("")}}, {"1.2.8", "111", set, {"9", server.Url("")}}});
    ASSERT_TRUE(Boot());
    const std::string path = "/ErrorCode/1.2.8_111/8/ErrorCodeConfig.json";
    for (const WebServer::Answer& answer : {WebServer::Answer{.status = 500, .body = "{}"}, {.body = "<html/>"}}) {
        server.On(path, answer);
        EXPECT_EQ(CheckErrorCodes(), false);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Download Error Code Info Error!")));
        EXPECT_EQ(files::Read(paths::ErrorCodeFile()), old);
    }
    server.On(path, {.body = R"({"ErrorCode": [{"code": 600, "msg": "新的"}]})"});
    EXPECT_EQ(CheckErrorCodes(), true);
    EXPECT_EQ(ErrorCodeTable::GetMsg(600), "新的");
}

TEST(VersionListTest, ReadsAndWritesTheDocument) {
    // The text starts with a UTF-8 byte order mark, which the reader must skip. Sizes come as
    // decimals or with an exponent: 1.6777218E+07 is 16777218, or 2 to the 24th plus 2, which a
    // float holds exactly. Absent attributes become empty texts.
    const auto list = BinarySerializeOpt::FromXmlText<ServerInfo>(
        "\xEF\xBB\xBF"
        R"(<?xml version="1.0" encoding="utf-8"?><ServerInfo Version="1.2.8" BuildCode="111" ABCount="7">
             <BaseABFiles Name="a" Md5="0F" Size="1024.0"/><BaseABFiles Name="b" Platform="P" Size="1.6777218E+07"/>
             <DynamicABFiles Name="c" Size="0.1"/></ServerInfo>)");
    EXPECT_EQ(list,
              (ServerInfo{
                  "1.2.8", "111", "7", "", {{"c", "", "", 0.1f}}, {{"a", "", "0F", 1024}, {"b", "P", "", 16777218}}}));
    const auto written = BinarySerializeOpt::ToXmlText(list);
    EXPECT_EQ(BinarySerializeOpt::FromXmlText<ServerInfo>(written), list);
    // The dynamic files are written before the base files, although the text that was read had
    // them the other way round.
    EXPECT_THAT(written, AllOf(Not(HasSubstr("Des")), ContainsRegex("DynamicABFiles.*BaseABFiles")));
}

TEST(VersionListTest, NamesThatAreNoFileNamesMakeItUnreadable) {
    for (const auto* kind : {"BaseABFiles", "DynamicABFiles"}) {
        // The last name turns into "../a" once the parser resolves its character reference to a
        // slash, so the check has to look at the decoded value.
        for (const auto* name : {"", ".", "..", "a/b", "/a", "a\\b", "..&#47;a"}) {
            const auto xml = fmt::format(R"(<ServerInfo><{} Name="{}"/></ServerInfo>)", kind, name);
            EXPECT_ANY_THROW(BinarySerializeOpt::FromXmlText<ServerInfo>(xml)) << xml;
        }
    }
}

}  // namespace
}  // namespace vantoro
