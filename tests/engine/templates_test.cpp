/*
 * Loads every QML file below the content's ui folder to prove that it compiles, and searches its
 * source for text styles that WorldLabel alone may use.
 */
#include "engine/io/built_in.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/folders.h"

namespace vantoro {
namespace {

using TemplatesTest = EngineTest;

TEST_F(TemplatesTest, EveryQmlFileCompilesAndLeavesTextStylesToTheWorldLabel) {
    const std::filesystem::path content = SourceFolder() / "content";
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(content / "ui")) {
        if (file.extension() != ".qml") continue;
        SCOPED_TRACE(file);
        // Assets are named relative to the content folder, so the absolute path is shortened
        // first.
        EXPECT_NE(builtin::LoadAsset(file.lexically_relative(content)), nullptr);
        if (file.stem() != "WorldLabel")
            EXPECT_THAT(*files::Read(file), Not(ContainsRegex(R"(Text\.(Outline|Raised|Sunken))")));
    }
}

}  // namespace
}  // namespace vantoro
