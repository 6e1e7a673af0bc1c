/*
 * Packs a small content folder into a temporary output folder and checks the files that come out,
 * by path and bytes. The fixture writes the content, Pack() runs bundling, the packaged folder and
 * the storage tree over it and reads all of it back, and Entry() packs again and parses the
 * version record. The tests edit the content between packs, so what they compare are whole
 * outputs.
 */
#include "pack/storage_tree.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "framework/resources/binary_serialize_opt.h"
#include "ops/hotupdate/version_records.h"
#include "pack/packaged_folder.h"
#include "support/temp_folder.h"

namespace vantoro::pack {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class StorageTreeTest : public Test {
protected:
    StorageTreeTest() {
        files::Replace(content / "bundles.json", R"({"base": {"assets": ["a.json"]},
            "scene": {"assets": ["b.json"], "dynamic": true, "packaged": false}})");
        // c.json and the error codes belong to no bundle, so a change to the error codes can be
        // told from a change to a bundle.
        for (const auto* name : {"a.json", "b.json", "tables/packaged/c.json", ERROR_CODES})
            files::Replace(content / name, "{}");
    }

    /// Every file written, by its path below the output folder.
    std::map<std::string, Bytes> Pack() const {
        // The output folder is not emptied first, so a file that an earlier pack left behind would
        // show up in the map.
        const auto bundles = PackBundles(content);
        WritePackagedFolder(content, bundles, output / "packaged");
        WriteStorageTree(content, bundles, output / "storage", "https://bucket.example");
        std::map<std::string, Bytes> written;
        for (const auto& file : fs::recursive_directory_iterator(output)) {
            if (auto bytes = files::Read(file)) written[file.path().lexically_relative(output)] = *bytes;
        }
        return written;
    }
    Version Entry() const {
        // Packs anew on each call, so it reflects the content of that moment; at() throws if the
        // record or its first version is absent.
        return BinarySerializeOpt::FromXmlText<AllVersion>(Pack().at("storage/conf/VersionInfo.xml")).Version.at(0);
    }

    static constexpr const char* ERROR_CODES = "tables/published/ErrorCodeConfig.json";
    TempFolder folder;
    // Declared after folder because members are initialized in this order and both paths are built
    // from it.
    const fs::path content = folder / "content", output = folder / "output";
};

TEST_F(StorageTreeTest, VersionsChangeWithTheirContentAndOnlyThen) {
    const auto written = Pack();
    EXPECT_EQ(Pack(), written);
    const auto first = Entry();

    // b.json is an asset of the scene bundle, so only the bundle version may move.
    files::Replace(content / "b.json", "[]");
    const auto second = Entry();
    EXPECT_NE(second.ABBundle.version, first.ABBundle.version);
    EXPECT_EQ(second.ErrorCode.version, first.ErrorCode.version);

    // Compared with the second entry, since the bundle version has already moved away from the
    // first.
    files::Replace(content / ERROR_CODES, R"({"ErrorCode": [{"code": 1, "msg": "一"}]})");
    EXPECT_EQ(Entry().ABBundle.version, second.ABBundle.version);
    EXPECT_NE(Entry().ErrorCode.version, second.ErrorCode.version);
    EXPECT_EQ(Pack().size(), written.size());  // nothing is left of the earlier ones
}

TEST_F(StorageTreeTest, OnlyASceneCanBeLeftOutOfThePackage) {
    const auto written = Pack();
    EXPECT_THAT(written, Contains(Key(EndsWith("/scene"))).Times(1));
    EXPECT_THAT(written.at("packaged/AssetBundle/Android/VersionInfo.xml"), Not(HasSubstr("scene")));

    // The same "packaged": false that the scene may carry is refused here, where the bundle is not
    // marked dynamic.
    files::Replace(content / "bundles.json", R"({"base": {"assets": ["a.json"], "packaged": false}})");
    EXPECT_THROW(Pack(), AssetError);
}

TEST_F(StorageTreeTest, ConfigurationIsPublishedAsItStandsOnlyWhenTheClientCanReadIt) {
    const std::string review = R"({"reviewings": [{"versionCode": 111, "channel": "huawei"}]})";
    files::Replace(content / "conf/ReviewConfig.json", review);
    EXPECT_EQ(Pack().at("storage/conf/ReviewConfig.json"), review);

    // One case has a known name but an object where the accepted text has an array; the other is
    // valid JSON under another name.
    for (const auto& [name, text] : {std::pair{"ReviewConfig.json", R"({"reviewings": {}})"}, {"Other.json", "{}"}}) {
        SCOPED_TRACE(name);
        // Without this, the file of the case before would still be there and could cause the throw
        // by itself.
        files::Remove(content / "conf");
        files::Replace(content / "conf" / name, text);
        EXPECT_THROW(Pack(), AssetError);
    }
}

}  // namespace
}  // namespace vantoro::pack
