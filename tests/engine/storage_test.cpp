/*
 * Exercises stored data from the file level upwards: whole-file replacement, packaged reads,
 * preferences that persist between engines, and packed archives. Much of it provokes a failure,
 * such as a blocked path, a killed process or a flipped byte, then checks that the old data or a
 * named error remains. Replacing the engine with one of the same options stands for a new launch,
 * since preferences must then come from disk.
 */
#include <csignal>
#include <ctime>

#include <sys/resource.h>

#include "engine/io/archive.h"
#include "engine/io/files.h"
#include "engine/io/packaged.h"
#include "engine/io/preferences.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using FilesTest = EngineTest;
using PreferencesTest = EngineTest;

TEST_F(FilesTest, ReplaceMakesFoldersAndAFailureNamesTheFileAndLeavesNothing) {
    const auto file = folder / "a/b/c";
    EXPECT_EQ(files::Read(file), std::nullopt);
    // Runs from long to empty, so leftovers of the previous content would show. An empty file
    // reads as empty bytes, not as the nullopt of a missing one.
    for (const auto& bytes : {Bytes(200'000, 'x'), "a\0b"s, ""s}) {
        files::Replace(file, bytes);
        EXPECT_EQ(files::Read(file), bytes);
    }

    // One path is a folder and the other lies below a plain file, so neither can become a file.
    for (const auto& blocked : {folder / "a/b", file / "d"}) {
        EXPECT_THAT([&] { files::Replace(blocked, "x"); }, ThrowsMessage<std::system_error>(HasSubstr(blocked)));
        EXPECT_EQ(files::Read(blocked), std::nullopt);
    }
    EXPECT_FALSE(fs::exists(folder / "a/.partial"));

    files::Remove(folder / "a");
    // Removing what is already gone is not an error.
    files::Remove(folder / "a");
    EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST_F(FilesTest, AHookCanInterruptEachChange) {
    files::Replace(folder / "file", "old");
    {
        // Lives only within these braces. It throws before a change takes effect, hence the old
        // content below, and once it is gone the same removal succeeds.
        const files::ChangeHook hook([](const fs::path& path) { throw path; });
        EXPECT_THROW(files::Replace(folder / "file", "new"), fs::path);
        EXPECT_THROW(files::Remove(folder / "file"), fs::path);
    }
    EXPECT_EQ(files::Read(folder / "file"), "old");
    EXPECT_NO_THROW(files::Remove(folder / "file"));
}

TEST_F(FilesTest, APlainNameCannotLeaveItsFolder) {
    // The last name has a zero byte inside: a system call would stop there and see "..".
    for (const auto& name : {""s, "."s, ".."s, "/a"s, "../a"s, "a\\b"s, "..\0a"s}) {
        EXPECT_FALSE(files::IsPlainName(name)) << name;
    }
    for (const auto* name : {"home.manifest", "..a", "广场"}) EXPECT_TRUE(files::IsPlainName(name)) << name;
}

TEST_F(FilesTest, PackagedReadsEndOnALaterFrameAndStayInTheFolder) {
    // Replaces the fixture's engine with one that has a packaged folder.
    engine.emplace(EngineOptions{.dataFolder = folder / "data", .packagedFolder = folder / "app", .headless = true});
    files::Replace(folder / "app/tables/a.json", "[]");
    files::Replace(folder / "outside", "no");

    // A leading slash counts from the packaged folder, not from the root of the file system.
    const auto request = packaged::Read("/tables/a.json");
    EXPECT_FALSE(request.IsDone());
    Frames();
    EXPECT_THAT(request.Result(), FieldsAre("[]", ""));

    for (const auto& path : {"missing"s, "tables"s, "../outside"s, (folder / "outside").string()}) {
        EXPECT_THAT(packaged::ReadBlocking(path), FieldsAre("", HasSubstr(path)));
    }
}

TEST_F(PreferencesTest, ValuesLastAcrossLaunchesAndKeepTheirType) {
    auto& first = Preferences::Shared();
    first.SetInt("int", -7);
    first.SetFloat("float", 0.1f);
    first.SetFloat("whole", 2);
    first.SetString("text", "你好\"\n");
    first.SetString("bad\xff", "a\xff");
    first.SetString("cut", "a\xe4");
    Preferences::Private().SetString("token", "secret");
    // Options are copied first, because emplace destroys the old engine before it builds the new
    // one.
    engine.emplace(EngineOptions(Engine::Options()));

    const auto& second = Preferences::Shared();
    EXPECT_EQ(second.GetInt("int", 0), -7);
    EXPECT_EQ(second.GetFloat("float", 0), 0.1f);
    EXPECT_EQ(second.GetFloat("whole", 0), 2);
    EXPECT_EQ(second.GetString("text", ""), "你好\"\n");
    // The text ended in the middle of a character, and the stray byte is stored as the replacement
    // character.
    EXPECT_EQ(second.GetString("cut", ""), "a\uFFFD");
    // A float stays a float even when it is whole: 2 is not offered as an int, and the int is not
    // offered as a float. A value of another type yields the fallback.
    EXPECT_EQ(second.GetInt("whole", 5), 5);
    EXPECT_EQ(second.GetFloat("int", 5), 5);
    EXPECT_EQ(second.GetString("int", "none"), "none");
    EXPECT_EQ(second.GetString("token", "none"), "none");
    EXPECT_EQ(Preferences::Private().GetString("token", ""), "secret");
    EXPECT_EQ(fs::status(folder / "data/private.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedByNameAndCountsAsEmpty) {
    const auto file = folder / "p.json";
    // Valid JSON, but nested a hundred thousand deep, which could exhaust the stack of a parser
    // that recurses.
    const auto deep = R"({"a":)" + Bytes(100'000, '[') + Bytes(100'000, ']') + "}";
    for (const auto& damaged : {""s, R"({"a":1,"token":"secret)"s, "[1]"s, deep}) {
        files::Replace(file, damaged);
        Preferences preferences(file);
        // The message names the file without quoting it, since the damaged text may contain a
        // secret.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(file), Not(HasSubstr("secret")))));
        EXPECT_EQ(preferences.GetInt("a", 9), 9);
        preferences.SetInt("a", 2);
        // Opens the file anew, so the value must have reached the disk and replaced the damage.
        EXPECT_EQ(Preferences(file).GetInt("a", 9), 2);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTheValueHoldsForTheRun) {
    // A plain file stands where the preferences need a folder, so the write has to fail.
    files::Replace(folder / "file", "");
    Preferences preferences(folder / "file/p.json");
    preferences.SetInt("a", 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("file/p.json")));
    EXPECT_EQ(preferences.GetInt("a", 0), 1);
}

TEST_F(PreferencesTest, AKillInMidWriteKeepsTheOldValuesAndShowsNoSecret) {
    Preferences::Private().SetString("token", "old");
    // Runs in the child process of the exit test, so the limit and the handler do not affect this
    // one. The write that passes 100 bytes raises SIGXFSZ, and the handler turns it into a kill
    // that allows no cleanup.
    const auto dieAfter100Bytes = [] {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Preferences::Private().SetString("token", Bytes(1000, 'n'));
    };
    EXPECT_EXIT(dieAfter100Bytes(), KilledBySignal(SIGKILL), "");
    const auto partial = folder / "data/.partial";
    EXPECT_EQ(fs::file_size(partial), 100u);
    // The unfinished file already contains part of the secret, so it needs the narrow permissions
    // while it is being written.
    EXPECT_EQ(fs::status(partial).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    engine.emplace(EngineOptions(Engine::Options()));
    EXPECT_EQ(Preferences::Private().GetString("token", ""), "old");
    Preferences::Private().SetString("token", "new");
    EXPECT_FALSE(fs::exists(partial));
}

const std::map<std::string, Bytes> ENTRIES{{"a/广场.json", Bytes(5000, 'a')}, {"b", "x\0y"s}, {"empty", ""}};

// Reads every entry, because listing the names alone would not test the contents.
std::map<std::string, Bytes> Unpack(const Bytes& bytes) {
    const Archive archive("home", bytes);
    std::map<std::string, Bytes> entries;
    for (const auto& name : archive.Names()) entries[name] = archive.Read(name);
    return entries;
}

auto IsRefused() {
    return ThrowsMessage<AssetError>(StartsWith("home: "));
}

TEST(ArchiveTest, PacksTheSameBytesInAnyTimeZoneAndReadsThemBack) {
    const auto packed = Archive::Pack(ENTRIES);
    EXPECT_EQ(Unpack(packed), ENTRIES);
    EXPECT_THAT(Unpack(Archive::Pack({})), IsEmpty());
    EXPECT_THAT([&] { Archive("home", packed).Read("absent"); }, IsRefused());

    // In this notation the sign is reversed: EAST-14 is 14 hours ahead of UTC. The last zone has
    // summer time from October to April. Zip entries carry local times without a zone, which is
    // how a zone could leak into the bytes.
    for (const auto* zone : {"EAST-14", "WEST11", "SOUTH-10SUMMER,M10.1.0,M4.1.0"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(Archive::Pack(ENTRIES), packed) << zone;
    }
    unsetenv("TZ");
    tzset();
}

TEST(ArchiveTest, NoCutOrFlippedByteGivesWrongContent) {
    const auto packed = Archive::Pack(ENTRIES);
    for (std::size_t at = 0; at < packed.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_THAT([&] { Unpack(packed.substr(0, at)); }, IsRefused());
        auto flipped = packed;
        flipped[at] ^= 0x55;
        try {
            // Some bytes do not affect the content, so a flip may pass unnoticed as long as the
            // entries come out unchanged. Otherwise it must raise the named error.
            EXPECT_EQ(Unpack(flipped), ENTRIES);
        } catch (const AssetError& failure) {
            EXPECT_THAT(failure.what(), StartsWith("home: "));
        }
    }
}

TEST(ArchiveTest, AnEntryMustBeAsLongAsItClaimsAndClaimASaneSize) {
    const auto packed = Archive::Pack({{"bomb", Bytes(1 << 20, '\0')}});
    // 1 << 20 is 0x100000, which is these four bytes with the lowest first. The claims below are
    // 0, 16, twice the size, and almost 4 GB.
    const auto trueSize = "\0\0\x10\0"s;
    for (const auto& claim : {"\0\0\0\0"s, "\x10\0\0\0"s, "\0\0\x20\0"s, "\0\0\0\xf0"s}) {
        auto forged = packed;
        // The size stands both in the entry's own header and in the directory at the end. Both are
        // forged alike, so that a mere mismatch between them is not what gets noticed.
        for (const auto header : {std::size_t{0}, packed.rfind("PK\1\2")}) {
            forged.replace(packed.find(trueSize, header), claim.size(), claim);
        }
        EXPECT_THAT([&] { Unpack(forged); }, IsRefused());
    }
}

}  // namespace
}  // namespace vantoro
