/*
 * Checks that a temporary folder goes with its scope, and that RemoveAbandoned() sweeps away what
 * ended tests left behind. The fixture points TMPDIR at a folder of its own, where the tests then
 * make, age and sweep theirs, and puts the old value back at the end. A folder is made to look old
 * by setting back its write time, so no test has to wait.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/platform/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

// Keeps an unset variable apart from an empty one, so that the destructor can unset it again.
std::optional<std::string> OuterTemporaryFolder() {
    const char* value = std::getenv("TMPDIR");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

/// Temporary folders made and swept inside a folder of the test's own, so that no other run's are touched.
class TemporaryFolderTest : public testing::Test {
protected:
    TemporaryFolderTest() { setenv("TMPDIR", root.Path().c_str(), 1); }

    ~TemporaryFolderTest() override {
        if (outer) {
            setenv("TMPDIR", outer->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

    /// A folder such as a test leaves when it is killed before its end.
    std::string Abandoned(const std::string& name) {
        const std::string path = root.PathOf(name);
        fs::create_directory(path);
        Files::Write(path + "/game.lock", "");
        // Comes after the write, since adding a file to a folder renews the folder's write time.
        Age(path);
        return path;
    }

    static void Age(const std::string& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    /// The path of a folder that a process of its own made, and then ended without removing it.
    std::string LeftByAnEndedProcess() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            const TemporaryFolder folder;
            const std::string& path = folder.Path();
            write(ends[1], path.data(), path.size());
            // _exit() runs no destructors, so the folder outlives the process that made it.
            _exit(0);
        }
        // With its own writing end closed, the parent's read meets the end of the pipe, instead of
        // waiting forever, if the child ends without writing.
        close(ends[1]);
        std::string path(PATH_MAX, '\0');
        // A failed read returns -1, which becomes an empty path that the caller's is_directory
        // check turns down.
        path.resize(std::max<ssize_t>(0, read(ends[0], path.data(), path.size())));
        close(ends[0]);
        // Once this returns the child has ended, so the folder has no living owner when the sweep
        // runs.
        waitpid(child, nullptr, 0);
        return path;
    }

    // Both members are built before the constructor's body changes TMPDIR, and root is destroyed
    // after the destructor's body has restored it.
    const std::optional<std::string> outer = OuterTemporaryFolder();
    const TemporaryFolder root;
};

TEST_F(TemporaryFolderTest, GoesWithAllInItAtTheEndOfItsScope) {
    std::string path;
    {
        const TemporaryFolder folder;
        path = folder.Path();
        Files::Write(folder.PathOf("tables/vipData.dat"), "rows");
        EXPECT_TRUE(fs::path(path).parent_path() == root.Path());
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(TemporaryFolderTest, AFolderThatItsEndedOwnerLeftIsRemovedOnlyOnceItIsOld) {
    const std::string left = LeftByAnEndedProcess();
    ASSERT_TRUE(fs::is_directory(left));
    TemporaryFolder::RemoveAbandoned();
    EXPECT_TRUE(fs::exists(left)) << "it could still be about to be locked";

    Age(left);
    TemporaryFolder::RemoveAbandoned();
    EXPECT_FALSE(fs::exists(left));
}

TEST_F(TemporaryFolderTest, OnlyAbandonedFoldersOfTestsAreRemoved) {
    const TemporaryFolder live;
    // Made as old as the others, so that its age cannot be what spares it.
    Age(live.Path());
    const std::string abandoned = Abandoned("emberhorn-test-locked-abandoned");
    const std::string unlocked = Abandoned("emberhorn-test-unlocked");
    const std::string other = Abandoned("another-program");
    const std::string target = Abandoned("target");
    // The link bears a name that the sweep looks for and leads to an old folder: neither the link
    // nor what it points to may go.
    fs::create_directory_symlink(target, root.PathOf("emberhorn-test-locked-link"));

    TemporaryFolder::RemoveAbandoned();
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(live.Path()));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(unlocked))
        << "a test built before the lock locks nothing, and may still be running";
    EXPECT_TRUE(fs::exists(target + "/game.lock"));
    EXPECT_TRUE(fs::is_symlink(root.PathOf("emberhorn-test-locked-link")));
}

}  // namespace
}  // namespace ember
