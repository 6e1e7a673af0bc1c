#pragma once

#include "ops/hotupdate/hot_patch_manager.h"
#include "pack/bundles.h"
#include "support/client_test.h"
#include "support/folders.h"
#include "support/web_server.h"

namespace vantoro {

/// The client with the sample content in its package, and a storage that publishes the same until told otherwise.
class HotUpdateTest : public ClientTest {
protected:
    using Bundles = std::vector<pack::PackedBundle>;
    using Outcome = std::optional<bool>;

    inline static const std::filesystem::path SAMPLE = SourceFolder() / "tests/content";
    static constexpr char CATALOGUE[] = "/conf/VersionInfo.xml";

    HotUpdateTest();
    ~HotUpdateTest() override { EXPECT_THAT(Errors(), IsEmpty()); }

    static HotPatchManager& Manager() { return *Root().hotPatchManager; }
    void Relaunch();

    /// The sample with "common" and "garden" changed, "avatars" gone and "extras" added.
    Bundles SecondEdition() const;
    void Publish(const Bundles& bundles);
    /// In the set published last.
    std::string ListPath() const;
    std::string BundlePath(const std::string& name) const;
    int Fetches(const std::string& path) const;

    /// Starts an operation and runs frames until it answers or `stopped` holds.
    Outcome Ask(const std::function<void(Callback<bool>)>& operation);
    Outcome FetchLists();
    Outcome CheckBase();
    Outcome CheckScene(const std::string& name);
    Outcome Reset();
    /// What a launch does, and what entering a space does. True when it can go on.
    bool Boot();
    bool Enter(const std::string& scene);

    /// After entering every space, the folder and the installed list hold the published set and nothing else, and an
    /// asset can be loaded from each bundle.
    void ExpectCompleteSet();
    static ServerInfo Installed();
    static std::optional<Bytes> Stored(const std::string& name) { return files::Read(paths::BundleFolder() / name); }
    /// Takes them, less the line at that level which announces each download.
    std::vector<std::string> Errors();

    WebServer server;
    const Bundles packaged = pack::PackBundles(SAMPLE);
    Bundles published;
    std::function<bool()> stopped = [] { return false; };
};

}  // namespace vantoro
