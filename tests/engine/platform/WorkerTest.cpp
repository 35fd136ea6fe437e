/*
 * Runs jobs through Worker and awaits their tasks on the test's thread, so that a check sees what
 * a job returned or threw. The file calls are expected to keep the order in which they were asked
 * for, while jobs started side by side may overlap.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Worker.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using WorkerTest = EngineTest;

TEST_F(WorkerTest, RunsJobsElsewhereInOrderAndBringsBackResultsAndErrors) {
    EXPECT_NE(Await(Worker::Run([] { return std::this_thread::get_id(); })), std::this_thread::get_id());

    const std::string path = DataFolder::PathOf("file");
    Worker::WriteFile(path, "bytes");
    // The write is not awaited, so this read finds the bytes only if it runs after the write that
    // was queued before it.
    EXPECT_EQ(Await(Worker::ReadFile(path)), "bytes");
    EXPECT_THROW(Await(Worker::ReadFile(path + "2")), FileError);
}

TEST_F(WorkerTest, JobsSideBySideRunAtOnceAndBringBackTheirResultsAndErrors) {
    // Each job waits a while for the other to begin: one after the other, the first would give up.
    const auto begun = std::make_shared<std::atomic<int>>(0);
    const auto meet = [begun] {
        ++*begun;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (*begun < 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        return *begun >= 2;
    };
    // Both tasks start before either is awaited. Awaiting the first one here would keep the second
    // from beginning, and meet would return false after five seconds.
    Task<bool> first = Worker::RunSideBySide(meet);
    Task<bool> second = Worker::RunSideBySide(meet);
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_THROW(Await(Worker::RunSideBySide([] {
                     throw FileError("gone", std::make_error_code(std::errc::no_such_file_or_directory));
                 })),
                 FileError);
}

TEST_F(WorkerTest, AWriteThatWasAskedForIsDoneBeforeTheGameEnds) {
    const std::string path = DataFolder::PathOf("file");
    Worker::WriteFile(path, "bytes");
    // Nothing awaits the write, so the bytes are there only if the restart lets it finish first.
    Restart();
    EXPECT_EQ(Files::Read(path), "bytes");
}

}  // namespace
}  // namespace ember
