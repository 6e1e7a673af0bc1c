/*
 * Packs the test content and small folders of deliberate mistakes, and checks the bundles or the
 * complaint. The first test packs the same folder twice and compares the results in order; the
 * second rewrites one bundles.json for each case and expects an exception that names the culprit.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "pack/bundles.h"
#include "support/folders.h"
#include "support/temp_folder.h"

namespace vantoro {
namespace {

using namespace testing;

TEST(Pack, GivesTheSameScrambledBytesOnEveryRunAndListsIndirectDependencies) {
    const auto first = pack::PackBundles(SourceFolder() / "tests/content"),
               second = pack::PackBundles(SourceFolder() / "tests/content");
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared inside `EXPECT_TRUE` so that a failure prints the bundle's name and not all its
        // bytes.
        EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].name;
        // A ZIP archive begins with "PK", so those letters in front would mean that the bytes were
        // left plain.
        EXPECT_FALSE(first[i].bytes.starts_with("PK"));
    }
    const auto garden = std::ranges::find(first, "garden", &pack::PackedBundle::name);
    EXPECT_THAT(garden->dependencies, ElementsAre("common", "props"));
    EXPECT_THAT(garden->assets, ElementsAre("world/house.glb"));
}

TEST(Pack, RefusesMistakesAndCodeByName) {
    const TempFolder content;
    // A question mark is neither JSON nor SVG, which makes the two bad files fail when they are
    // read.
    for (const auto* file : {"Screen.qml", "bad.json", "bad.svg", "good.png"}) files::Replace(content / file, "?");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"assets": ["Screen.qml"]}})", "Screen.qml"},
        {R"({"a": {"assets": ["bad.json"]}})", "bad.json"},
        {R"({"a": {"assets": ["bad.svg"]}})", "bad.svg"},
        {R"({"a": {"assets": ["missing.png"]}})", "missing.png"},
        {R"({"a": {"assets": ["good.png"]}, "b": {"assets": ["good.png"]}})", "good.png: is in two bundles"},
        {R"({"a": {"assets": [], "dependencies": ["b"]}})", "bundles.json: a depends on the unknown b"},
        {R"({"../a": {"assets": []}})", "bundles.json: no bundle can be named ../a"},
        {"{", "bundles.json"},
    };
    for (const auto& [recipes, complaint] : cases) {
        files::Replace(content / "bundles.json", recipes);
        EXPECT_THAT([&] { pack::PackBundles(content.Path()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace vantoro
