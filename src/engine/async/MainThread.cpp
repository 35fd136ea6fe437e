#include "engine/async/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/async/Signal.h"

namespace ember {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> posted;
    int outsideWork = 0;
};

/// Never destroyed, because threads and static objects may still post while the program exits.
Mailbox& TheMailbox() {
    static auto* mailbox = new Mailbox;
    return *mailbox;
}

void AddOutsideWork(int change) {
    Mailbox& mailbox = TheMailbox();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.outsideWork += change;
    mailbox.changed.notify_all();
}

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(TheMailbox().mutex);
    return std::exchange(TheMailbox().posted, {});
}

}  // namespace

OutsideWork::OutsideWork() {
    AddOutsideWork(1);
}

OutsideWork::OutsideWork(const OutsideWork&) : OutsideWork() {}

OutsideWork::~OutsideWork() {
    AddOutsideWork(-1);
}

int OutsideWork::Count() {
    const std::lock_guard lock(TheMailbox().mutex);
    return TheMailbox().outsideWork;
}

void MainThread::Post(std::function<void()> action) {
    Mailbox& mailbox = TheMailbox();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(action));
    mailbox.changed.notify_all();
}

void MainThread::RunPosted() {
    for (const auto& action : TakePosted()) {
        RunGuarded(action);
    }
}

bool MainThread::Settle(double realSecondsLimit) {
    using RealClock = std::chrono::steady_clock;
    const auto deadline = RealClock::now() + std::chrono::duration<double>(realSecondsLimit);
    Mailbox& mailbox = TheMailbox();

    while (RealClock::now() < deadline) {
        RunPosted();

        std::unique_lock lock(mailbox.mutex);
        mailbox.changed.wait_until(lock, deadline,
                                   [&] { return !mailbox.posted.empty() || mailbox.outsideWork == 0; });
        if (mailbox.posted.empty()) {
            return mailbox.outsideWork == 0;
        }
    }
    return false;
}

void MainThread::DiscardPosted() {
    TakePosted();
}

}  // namespace ember
