/*
 * Publishes a set of bundles on the local server, launches the client against it and turns the
 * manager's callbacks into plain results. Ask underlies the operations and runs frames until an
 * answer comes; Boot and Enter chain a check with the download it calls for. Request paths are
 * worked out from the set published last, so a test publishes first and then asks for paths or
 * counts.
 */
#include "ops/hot_update_test.h"

#include "framework/core/settings.h"
#include "framework/resources/bundle_config.h"
#include "framework/resources/resources_manager.h"
#include "pack/bundle_set.h"
#include "pack/storage_tree.h"

namespace vantoro {

namespace fs = std::filesystem;

HotUpdateTest::HotUpdateTest() : ClientTest(Content::Sample, Mode::Headless, Start::ByTheTest) {
    Publish(packaged);
    Relaunch();
}

void HotUpdateTest::Relaunch() {
    // The settings change between the two clients, so the new one has the test server's address
    // from its launch on.
    Quit();
    Settings::Instance().storageUrl = server.Url("");
    Settings::Instance().trustedCertificateFile = server.CertificateFile();
    Launch();
}

HotUpdateTest::Bundles HotUpdateTest::SecondEdition() const {
    const auto content = folder / "second";
    fs::copy(SAMPLE, content, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto* model : {"ball", "house", "extra"}) {
        files::Replace(content / "world" / (model + std::string(".model.json")), R"({"shapes": [{"sphere": 2}]})");
    }
    // The last argument lets the recipes contain comments.
    auto recipes = nlohmann::json::parse(files::Read(content / "bundles.json").value(), nullptr, true, true);
    recipes.erase("avatars");
    recipes["extras"]["assets"] = {"world/extra.model.json"};
    files::Replace(content / "bundles.json", recipes.dump());
    return pack::PackBundles(content);
}

void HotUpdateTest::Publish(const Bundles& bundles) {
    published = bundles;
    const auto tree = folder / "storage";
    pack::WriteStorageTree(SAMPLE, bundles, tree, server.Url(""));
    for (const auto& file : fs::recursive_directory_iterator(tree)) {
        // Folders give no bytes and are skipped. Answers for paths that only earlier sets had stay
        // in place.
        if (auto bytes = files::Read(file)) server.On("/" / file.path().lexically_relative(tree), {.body = *bytes});
    }
}

std::string HotUpdateTest::ListPath() const {
    return "/AssetBundle/1.2.8_111/" + pack::ListBundles(published).ABCount + "/Version/Android/VersionInfo.xml";
}

std::string HotUpdateTest::BundlePath(const std::string& name) const {
    return "/AssetBundle/1.2.8_111/" + pack::ListBundles(published).ABCount + "/BuildBundle/Android/" + name;
}

int HotUpdateTest::Fetches(const std::string& path) const {
    // Counts over all launches of the test; the ABCount in a bundle's path keeps different sets
    // apart.
    return static_cast<int>(std::ranges::count(server.Requests(), path, &WebServer::Received::path));
}

HotUpdateTest::Outcome HotUpdateTest::Ask(const std::function<void(Callback<bool>)>& operation) {
    Outcome outcome;
    // Declared after `outcome`, so it ends first, and with it the callback that writes there.
    const Scope asking;
    // The optional itself is tested, so a second answer fails even if the first was false.
    operation({&asking, [&](bool answer) { EXPECT_FALSE(std::exchange(outcome, answer)) << "answered twice"; }});
    EXPECT_TRUE(WaitFor([&] {
        Frames();  // the retries wait in game time
        return outcome || stopped();
    }));
    return outcome;
}

HotUpdateTest::Outcome HotUpdateTest::FetchLists() {
    return Ask([](auto answer) { Manager().DownloadServerInfo(answer); });
}

HotUpdateTest::Outcome HotUpdateTest::CheckBase() {
    return Ask([](auto answer) { Manager().CheckBaseABVersion(answer); });
}

HotUpdateTest::Outcome HotUpdateTest::CheckScene(const std::string& name) {
    return Ask([&](auto answer) { Manager().CheckDynamicABVersion(name, answer); });
}

HotUpdateTest::Outcome HotUpdateTest::Reset() {
    // A reset reports only that it finished, so false never comes back; a failure leaves the
    // outcome empty.
    return Ask([](auto answer) { Manager().ResetAllLocalABFile({Owner::Forever(), [answer] { answer(true); }}); });
}

bool HotUpdateTest::Boot() {
    if (FetchLists() != true) return false;
    // False from the check means there is nothing to download. An empty outcome equals neither
    // true nor false, so a stopped check cannot pass for that; `!` would test only for presence.
    return CheckBase() == false || Ask([](auto answer) { Manager().StartDownLoadBaseAB(answer); }) == true;
}

bool HotUpdateTest::Enter(const std::string& scene) {
    return CheckScene(scene) == false ||
           Ask([&](auto answer) { Manager().StartDownLoadDynamicAB(scene, answer); }) == true;
}

void HotUpdateTest::ExpectCompleteSet() {
    const auto wanted = pack::ListBundles(published);
    // Scenes are fetched on entry, so all are entered before the folder is counted.
    for (const auto& scene : wanted.DynamicABFiles) EXPECT_TRUE(Enter(scene.Name));
    EXPECT_THAT(Installed().BaseABFiles, UnorderedElementsAreArray(wanted.BaseABFiles));
    EXPECT_THAT(Installed().DynamicABFiles, UnorderedElementsAreArray(wanted.DynamicABFiles));
    // Each bundle has a manifest beside it, so five bundles make ten entries, and a stray file
    // shows.
    EXPECT_EQ(std::distance(fs::directory_iterator(paths::BundleFolder()), {}), 2 * std::ssize(published));

    StartResources();
    for (const auto& bundle : published) {
        EXPECT_TRUE(Stored(bundle.name) == bundle.bytes && Stored(bundle.name + ".manifest")) << bundle.name;
        if (bundle.name == CONFIG_BUNDLE || bundle.name == MANIFEST_BUNDLE) continue;
        EXPECT_TRUE(ResourcesManager::Instance->LoadResource(bundle.assets.front())) << bundle.name;
    }
}

ServerInfo HotUpdateTest::Installed() {
    return BinarySerializeOpt::FromXmlText<ServerInfo>(files::Read(HotPatchManager::LocalVersionXmlPath()).value());
}

std::vector<std::string> HotUpdateTest::Errors() {
    // This also empties the record, so expected errors must be taken before the destructor looks.
    auto errors = log.TakeErrors();
    std::erase_if(errors, [](const std::string& line) { return line.find("请求下载的资源文件：") != line.npos; });
    return errors;
}

}  // namespace vantoro
