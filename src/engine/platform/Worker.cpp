#include "engine/platform/Worker.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Files.h"

namespace ember {
namespace {

struct Job {
    std::function<void()> work;
    CompletionSource<> source;
    OutsideWork outside;
};

/// Hands the source back whole: only the main thread may end a task, or let go of it.
void Perform(Job job) {
    std::exception_ptr error;
    try {
        job.work();
    } catch (...) {
        error = std::current_exception();
    }
    MainThread::Post([work = std::move(job.work), source = std::move(job.source), error = std::move(error)] {
        if (error) {
            source.SetError(error);
        } else {
            source.SetResult();
        }
    });
}

/// Threads that take the jobs in the order given; with one, they also end in that order.
template <int THREADS>
class WorkerThreads {
public:
    WorkerThreads() {
        for (int i = 0; i < THREADS; ++i) {
            threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }

    void Add(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        wake.notify_one();
    }

private:
    /// Absent once the thread is told to stop and no job is left.
    std::optional<Job> NextJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
            return std::nullopt;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Serve(const std::stop_token& stop) {
        while (std::optional<Job> job = NextJob(stop)) {
            Perform(std::move(*job));
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;
    // Last, so that they stop before what they serve from goes.
    std::vector<std::jthread> threads;
};

/// The largest of the tables takes about as long as the others together.
constexpr int SIDE_BY_SIDE_THREADS = 2;

Resettable<WorkerThreads<1>> worker;
Resettable<WorkerThreads<SIDE_BY_SIDE_THREADS>> sideBySide;

}  // namespace

Task<> Worker::Run(std::function<void()> job) {
    CompletionSource<> source;
    Task<> task = source.GetTask();
    worker->Add({std::move(job), std::move(source)});
    return task;
}

Task<> Worker::RunSideBySide(std::function<void()> job) {
    CompletionSource<> source;
    Task<> task = source.GetTask();
    sideBySide->Add({std::move(job), std::move(source)});
    return task;
}

Task<std::string> Worker::ReadFile(std::string path) {
    return Run([path = std::move(path)] { return Files::Read(path); });
}

Task<> Worker::WriteFile(std::string path, std::string bytes) {
    return Run([path = std::move(path), bytes = std::move(bytes)] { Files::Write(path, bytes); });
}

}  // namespace ember
