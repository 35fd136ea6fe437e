/*
 * Steps game frames by hand and checks how results, errors and cancellation travel from a source
 * to whatever awaits it. After and FailAfter end at a chosen game time, Relay puts another
 * coroutine between a task and its reader, and Model ties a coroutine to the life of an object.
 * The last two tests cover work done on other threads and how its answers get back to the main
 * thread.
 */
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using TaskTest = EngineTest;

Task<int> After(double seconds, int result) {
    co_await Delay(seconds);
    co_return result;
}

Task<> FailAfter(double seconds) {
    co_await Delay(seconds);
    throw Error("broken");
}

// Hands on the outcome of another task, so a result, error or cancellation has to cross one more
// await before a test sees it.
template <class T>
Task<T> Relay(Task<T> task) {
    co_return co_await task;
}

struct Model : Object {
    /// The guard's use count tells whether the frame still exists.
    Task<int> Fetch(Task<int> reply, std::shared_ptr<int> guard) {
        // This line and the next use the model's value, so the frame must not resume once its
        // owner has ended.
        value = co_await reply;
        co_return value + *guard;
    }

    Task<> AwaitValue() {
        // The predicate reads the model through this, so its polling has to end with the model
        // too.
        co_await WhenAll({WaitUntil([this] { return value > 0; })});
    }

    int value = 0;
};

TEST_F(TaskTest, CountsTheTasksThatExistUntilTheLastHandleGoes) {
    const int before = TaskBase::LiveCount();
    std::optional<CompletionSource<int>> source(std::in_place);
    std::optional<Task<int>> held = source->GetTask();
    EXPECT_EQ(TaskBase::LiveCount(), before + 1);

    source->SetResult(7);
    source.reset();
    // With the source gone, held alone keeps the task in the count.
    EXPECT_EQ(TaskBase::LiveCount(), before + 1);
    held.reset();
    EXPECT_EQ(TaskBase::LiveCount(), before);
}

TEST_F(TaskTest, StartsAtOnceAndGoesStraightPastFinishedWork) {
    // No frame is stepped here, so both relays must have finished before the call returned.
    EXPECT_EQ(Relay(Relay(TaskFromResult(3))).Result(), 3);
    // A unique_ptr can't be copied, so the result has to be moved or referred to all the way
    // through.
    EXPECT_EQ(*Relay(TaskFromResult(std::make_unique<int>(4))).Result(), 4);
}

TEST_F(TaskTest, EveryAwaiterGetsTheFirstResult) {
    CompletionSource<std::string> source;
    const auto first = Relay(source.GetTask());
    const auto second = Relay(source.GetTask());

    EXPECT_TRUE(source.SetResult("yes"));
    // The second result is refused and changes nothing; even a task taken afterwards reads "yes".
    EXPECT_FALSE(source.SetResult("no"));

    EXPECT_EQ(first.Result(), "yes");
    EXPECT_EQ(second.Result(), "yes");
    EXPECT_EQ(source.GetTask().Result(), "yes");
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseIsReportedOnce) {
    EXPECT_THROW(Await(Relay(FailAfter(1))), Error);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The returned task is dropped, so nobody takes its error. It crosses two tasks but must be
    // reported once.
    Relay(FailAfter(1));
    StepSeconds(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TaskTest, AMemberTaskIsUnwoundWithItsOwner) {
    auto model = std::make_unique<Model>();
    const auto guard = std::make_shared<int>();
    const Task<int> reply = After(1, 5);
    const Task<int> awaiter = Relay(model->Fetch(reply, guard));
    model->AwaitValue();

    model.reset();
    // The count is back to the test's own pointer, so the Fetch frame and its copy of guard were
    // destroyed with the model.
    EXPECT_EQ(guard.use_count(), 1);

    EXPECT_THROW(Await(awaiter), OperationCanceled);
    // The reply isn't tied to the model and still finishes.
    EXPECT_EQ(Await(reply), 5);
}

TEST_F(TaskTest, ShutdownFreesWaitingFrames) {
    Model model;
    const CompletionSource<int> never;
    const auto guard = std::make_shared<int>();
    // Nothing completes this reply, so only the restart can free the frame and its copy of guard.
    model.Fetch(never.GetTask(), guard);

    Restart();

    EXPECT_EQ(guard.use_count(), 1);
}

TEST_F(TaskTest, ADroppedSourceCancelsItsAwaiters) {
    // The temporary source ends with this statement without having set a result.
    const Task<> waiting = Relay(CompletionSource<>().GetTask());
    Step();
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST_F(TaskTest, DelaysFollowTheirClocks) {
    Time::SetTimeScale(0.5f);
    const Task<> scaled = Delay(1);
    const Task<> real = DelayRealtime(1);

    // A second takes 60 steps. At half speed the scaled delay needs 120, so each delay is checked
    // one step before its end and again on it.
    Step(59);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());
    Step(59);
    EXPECT_FALSE(scaled.IsDone());
    Step();
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, TokensCancelThroughLinksAndTimers) {
    CancellationSource outer;
    // The linked source is a temporary, so its token must go on passing outer's cancellation after
    // the source is gone.
    const Task<> linked = Relay(Delay(100, CancellationSource::Linked({outer.Token(), {}}).Token()));
    const Task<int> limited = WithCancellation(After(100, 1), outer.Token());

    outer.CancelAfter(1);
    // The two steps stop at 0.9 and 1.1 seconds, on either side of the cancellation at 1.
    StepSeconds(0.9);
    EXPECT_FALSE(linked.IsDone());
    StepSeconds(0.2);

    EXPECT_TRUE(linked.IsCanceled());
    EXPECT_TRUE(limited.IsCanceled());
    // The token is already canceled, so the task is too, without a step.
    EXPECT_TRUE(NextFrame(outer.Token()).IsCanceled());
    EXPECT_FALSE(outer.Restart().IsCancellationRequested());
}

TEST_F(TaskTest, CombinesTasks) {
    const Task<int> slow = After(2, 7);
    EXPECT_THROW(Await(WhenAll({FailAfter(1), slow})), Error);
    // The failure came at 1 second, yet slow has its result: WhenAll waits for every task before
    // it throws.
    EXPECT_EQ(slow.Result(), 7);
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>()).IsSucceeded());

    // Both tasks return 0, so the 1 is the index of the one that finished first.
    EXPECT_EQ(Await(WhenAny({After(2, 0), After(1, 0)})), 1);
    EXPECT_EQ(Await(WithTimeout(After(1, 8), 2)), 8);
    EXPECT_THROW(Await(WithTimeout(After(2, 8), 1)), TimeoutError);
}

TEST_F(TaskTest, OutsideWorkTakesNoGameTime) {
    const CompletionSource<std::thread::id> source;
    // The work object is made before the thread starts and held by its closure. The thread is
    // declared after source and joins first, so its reference stays valid.
    const std::jthread thread([&source, work = OutsideWork()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MainThread::Post([&source] { source.SetResult(std::this_thread::get_id()); });
    });

    // The posted function stores the id of the thread that runs it, which must be this one.
    EXPECT_EQ(Await(source.GetTask()), std::this_thread::get_id());
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(TaskTest, HeldAnswersWaitForTheSettleBeforeTheNextFrame) {
    MainThread::HoldOutsideAnswers(true);
    bool answered = false;
    bool ownPostRan = false;
    // Joining at once makes sure the post has arrived before RunPosted, so only the hold can keep
    // it back.
    std::jthread([&answered] { MainThread::Post([&answered] { answered = true; }); }).join();
    MainThread::Post([&ownPostRan] { ownPostRan = true; });

    MainThread::RunPosted();
    EXPECT_TRUE(ownPostRan);
    EXPECT_FALSE(answered) << "the frame that asked took in the answer";
    EXPECT_TRUE(MainThread::Settle());
    EXPECT_TRUE(answered);
    MainThread::HoldOutsideAnswers(false);
}

}  // namespace
}  // namespace ember
