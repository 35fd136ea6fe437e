/*
 * Exercises whole-file reading and writing, the bundled assets and the game's data folder on a
 * real file system. Most tests work in a temporary folder of their own and list it afterwards,
 * which also reveals stray files that a write left behind. Failures are provoked with means of the
 * operating system, such as a size limit, a pipe or a second owner of the same folder. The limit
 * applies to the whole process, so it is held only around the write under test.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace ember {
namespace {

using namespace testing;

/// Makes every write past the limit fail, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Only the soft limit is lowered. The hard one stays, because an unprivileged process
        // could not raise it again afterwards.
        const rlimit limit{bytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // The limit is lifted before the signal handler returns, since a write past the limit under
    // the default handler would end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit oldLimit;
    // Member initialisers run before the constructor's body, so the signal is already ignored when
    // the limit drops. An oversized write then returns an error instead of killing the test.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(FilesTest, WritesReadsAndListsWholeFiles) {
    const TemporaryFolder folder;
    // The zero byte near the end shows that contents are measured by length and not cut like a C
    // string.
    const std::string bytes = std::string(200'000, 'x') + '\0' + "end";
    Files::Write(folder.PathOf("b/deep/file"), bytes);
    EXPECT_TRUE(Files::WriteIfAbsent(folder.PathOf("a"), "first"));
    EXPECT_FALSE(Files::WriteIfAbsent(folder.PathOf("a"), "second"));

    EXPECT_EQ(Files::Read(folder.PathOf("b/deep/file")), bytes);
    EXPECT_EQ(Files::Read(folder.PathOf("a")), "first");
    // Files are listed by their path relative to the folder, including those in subfolders, while
    // the folders themselves are left out.
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("a", "b/deep/file"));
    EXPECT_EQ(Files::ReadIfExists(folder.PathOf("none")), std::nullopt);
    // Only absence gives nullopt. A folder where a file is expected is an error, so callers cannot
    // mistake it for a missing file.
    EXPECT_THROW(Files::ReadIfExists(folder.PathOf("b")), FileError);
}

TEST(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    Files::Write(folder.PathOf("save"), "old");

    const auto writeToFullDisk = [&] {
        // The new text has 14 bytes, so it breaks off after 5. The limit ends with the lambda,
        // before the checks below run.
        const FileSizeLimit limit(5);
        Files::Write(folder.PathOf("save"), "new and longer");
    };
    EXPECT_THAT(writeToFullDisk, ThrowsMessage<FileError>(HasSubstr("/save")));
    EXPECT_EQ(Files::Read(folder.PathOf("save")), "old");
    // The list would show a half-written helper file if the failed write had left one.
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("save"));
}

TEST(FilesTest, APipeIsWrittenThroughAndStaysAPipe) {
    const TemporaryFolder folder;
    const std::string pipe = folder.PathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A reader must hold the pipe open, or the write would wait for one.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    Files::Write(pipe, "through");
    std::array<char, 16> received{};
    const ssize_t count = read(reader, received.data(), received.size());
    close(reader);

    // A failed read returns -1. Raising it to 0 makes the comparison fail instead of asking for a
    // string of enormous length.
    EXPECT_EQ(std::string(received.data(), std::max<ssize_t>(count, 0)), "through");
    // Writing a new file and renaming it over the path would have turned the pipe into a plain
    // file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_THAT(Files::List(folder.Path()), IsEmpty());
}

TEST(FilesTest, NoPathLeadsOutOfItsFolder) {
    // "a/.." is refused as well, although it would lead only to the folder itself.
    for (const char* path : {"..", "../a", "a/../../b", "a/..", "/etc/passwd"}) {
        EXPECT_THROW(Files::PathInside("/data", path), FileError) << path;
    }
    // The explicit length keeps the zero byte in the string. System calls stop reading a path
    // there and would see just "..".
    EXPECT_FALSE(Files::StaysInside(std::string("..\0/a", 5)));
    // Two dots are harmless as part of a longer name; only a whole component of ".." climbs.
    EXPECT_EQ(Files::PathInside("/data", "a..b/..c"), "/data/a..b/..c");
}

TEST(AssetsTest, ListsNamesThatCanBeReadAndNeverLeavesItsFolders) {
    // The second argument is the ending of the names wanted. The results include the folder, so
    // they can be passed to Assets::Read unchanged.
    const std::vector<std::string> tables = Assets::List("shared_tables", "Status.json");
    ASSERT_THAT(tables, Contains("shared_tables/gameStatus.json"));
    EXPECT_THAT(tables, Each(EndsWith("Status.json")));
    EXPECT_THAT(Assets::Read("shared_tables/gameStatus.json"), HasSubstr("queueLimitCount"));

    EXPECT_FALSE(Assets::Exists("../CMakeLists.txt"));
    EXPECT_THROW(Assets::Read("../CMakeLists.txt"), FileError);
    EXPECT_THAT(Assets::List("no such folder"), IsEmpty());
}

TEST(DataFolderTest, IsRefusedToASecondGameUntilTheFirstLetsGo) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("new/data");
    {
        // The inner scope matters: the first owner must be destroyed before the folder is opened
        // again below.
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<FileError>(HasSubstr("already running")));
        EXPECT_TRUE(std::filesystem::equivalent(DataFolder::Path(), path));
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolderTest, KeepsTheDownloadedTablesInAFolderOfTheirOwnAndMovesOldOnesThere) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("data");
    Files::CreateFolders(path);
    // Both files are written before the DataFolder exists, because its constructor is what moves
    // the old table.
    Files::Write(Files::PathInside(path, "ItemInfoTable.dat"), "old table");
    Files::Write(Files::PathInside(path, "preferences.dat"), "preferences");

    const DataFolder data(path);
    EXPECT_EQ(DataFolder::TablePathOf("ItemInfoTable.dat"),
              Files::PathInside(DataFolder::Path(), "tables/ItemInfoTable.dat"));
    EXPECT_EQ(Files::ReadIfExists(DataFolder::TablePathOf("ItemInfoTable.dat")), "old table");
    // The table is moved and not copied, so no outdated second copy stays at the old place.
    EXPECT_FALSE(Files::Exists(DataFolder::PathOf("ItemInfoTable.dat")));
    EXPECT_EQ(Files::ReadIfExists(DataFolder::PathOf("preferences.dat")), "preferences");
}

}  // namespace
}  // namespace ember
