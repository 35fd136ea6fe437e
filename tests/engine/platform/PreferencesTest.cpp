/*
 * Checks that preferences and settings survive restarts, damaged files and a killed process. A
 * store keeps values in memory and writes them when flushed or destroyed, so the tests create
 * short-lived stores to put a file on disk and open new ones to read it back. Damaged preferences
 * are set aside and the store starts empty, whereas a damaged settings file is refused and left in
 * place, because it holds keys that cannot be made again.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace ember {
namespace {

using namespace testing;

// The whole permission set is compared, so any bit for the group or others makes it false, and so
// does an execute bit.
bool IsOwnerOnly(const std::string& path) {
    using std::filesystem::perms;
    return std::filesystem::status(path).permissions() == (perms::owner_read | perms::owner_write);
}

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, KeepsTypedValuesAcrossRuns) {
    // The nine bytes include a line break, a zero byte and a byte that is not valid UTF-8. Used as
    // key and value, they would break a format that relies on separators.
    const std::string awkward("1:\n\0\xff 가", 9);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("deleted", "x");
    Preferences::DeleteKey("deleted");

    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    // A value is not converted: asking for a string under a key that holds an integer gives the
    // default.
    EXPECT_EQ(Preferences::GetString("int", "another type"), "another type");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_TRUE(IsOwnerOnly(DataFolder::PathOf("preferences.dat")));

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST(PreferenceStoreTest, EachDamagedFileIsSetAsideAndReported) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("store");
    PreferenceStore(path).Set("gold", 1000);
    const std::string whole = Files::Read(path);
    std::string changed = whole;
    // 1000 becomes 9000, which is still a well-formed number, so parsing alone would not notice
    // the change.
    changed[changed.find("1000")] = '9';

    std::vector<std::string> reports;
    const Log::Sink oldSink =
        Log::SetSink([&](LogLevel, std::string_view line) { reports.emplace_back(line); });
    // The three kinds of damage are an altered digit, a missing last byte and an empty file.
    for (const std::string& damaged : {changed, whole.substr(0, whole.size() - 1), std::string()}) {
        Files::Write(path, damaged);
        EXPECT_EQ(PreferenceStore(path).Find("gold"), nullptr);
    }
    Log::SetSink(oldSink);

    EXPECT_THAT(reports, AllOf(SizeIs(3), Each(HasSubstr(path + ".damaged"))));
    // Later damaged files get a number, so the first one set aside is not overwritten.
    EXPECT_THAT(Files::List(folder.Path()),
                ElementsAre("store.damaged", "store.damaged-2", "store.damaged-3"));
    EXPECT_EQ(Files::Read(path + ".damaged"), changed);
}

// Runs in the forked child and does not return, so the child cannot go on with the parent's tests.
// Each round stores its number under both "a" and "z"; a file mixed from two rounds would show two
// different numbers.
[[noreturn]] void FlushForEver(const std::string& path) {
    PreferenceStore store(path);
    for (int round = 0;; round++) {
        store.Set("a", round);
        store.Set("filler", std::string(100'000, 'x'));
        store.Set("z", round);
        store.Flush();
    }
}

TEST(PreferenceStoreTest, KilledWhileFlushingItIsWhollyOldOrWhollyNew) {
    const TemporaryFolder folder;
    // The different delays let the kill fall at different moments of a flush.
    for (const int microseconds : {0, 300, 700, 1500, 3100}) {
        const std::string path = folder.PathOf(std::to_string(microseconds));
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            FlushForEver(path);
        }
        // The first flush must have put the file in place, or the kill could come before there is
        // anything to read.
        while (!Files::Exists(path)) {
            usleep(100);
        }
        usleep(microseconds);
        kill(writer, SIGKILL);
        // Waiting reaps the child and makes sure that it has stopped writing before the file is
        // opened.
        waitpid(writer, nullptr, 0);

        const PreferenceStore store(path);
        ASSERT_TRUE(store.Find("a") && store.Find("z"));
        EXPECT_EQ(*store.Find("a"), *store.Find("z"));
    }
}

TEST(SettingsTest, KeysAreMadeOnceForEachInstallation) {
    const TemporaryFolder folder;
    const Settings first = Settings::Load(folder.Path());
    EXPECT_THAT(first.fileNameKey, MatchesRegex("[0-9]{16}"));
    EXPECT_THAT(first.fileKey, SizeIs(2043));
    EXPECT_TRUE(IsOwnerOnly(folder.PathOf("settings.json")));

    EXPECT_EQ(Settings::Load(folder.Path()).sdkKey, first.sdkKey);
    // The temporary folder lasts until the end of the statement, long enough for its settings to
    // be loaded.
    EXPECT_NE(Settings::Load(TemporaryFolder().Path()).sdkKey, first.sdkKey);
}

TEST(SettingsTest, AHandWrittenFileIsCompletedAndADamagedOneLeftAlone) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("settings.json");
    // Only some keys are given. With env 0, ConfigUrl answers with the live address.
    Files::Write(path, R"({"sdkKey": "issued", "env": 0, "liveConfigUrl": "https://live/config.json"})");
    const Settings settings = Settings::Load(folder.Path());
    EXPECT_EQ(settings.sdkKey, "issued");
    EXPECT_EQ(settings.ConfigUrl(), "https://live/config.json");
    // The token key was not in the file. Loading twice gives the same one, so the key that was
    // made has been written back.
    EXPECT_THAT(Settings::Load(folder.Path()).tokenKey, AllOf(Not(IsEmpty()), Eq(settings.tokenKey)));

    Files::Write(path, R"({"sdkKey": "iss)");
    EXPECT_THAT([&] { Settings::Load(folder.Path()); }, ThrowsMessage<FileError>(HasSubstr(path)));
    // The damaged text stays byte for byte; completing it with new keys would lose the issued one.
    EXPECT_EQ(Files::Read(path), R"({"sdkKey": "iss)");
}

}  // namespace
}  // namespace ember
