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
    EXPECT_EQ(Await(Worker::ReadFile(path)), "bytes");
    EXPECT_THROW(Await(Worker::ReadFile(path + "2")), FileError);
}

TEST_F(WorkerTest, AWriteThatWasAskedForIsDoneBeforeTheGameEnds) {
    const std::string path = DataFolder::PathOf("file");
    Worker::WriteFile(path, "bytes");
    Restart();
    EXPECT_EQ(Files::Read(path), "bytes");
}

}  // namespace
}  // namespace ember
