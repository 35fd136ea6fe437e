/*
 * Carries actions from any thread to the game's thread through one mailbox guarded by a mutex.
 * `Post` fills its queues; `RunPosted` empties one once, while `Settle` keeps emptying both until
 * the count of outside work is zero. Actions run after the lock is released, so they may post
 * again themselves.
 */
#include "engine/async/MainThread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/async/Signal.h"

namespace ember {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> posted;
    /// What other threads posted while answers are held, kept for the next settle.
    std::vector<std::function<void()>> held;
    /// The thread that holds answers; none while they are not held.
    std::optional<std::thread::id> holder;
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
    // `Settle` may be waiting for the count to reach zero.
    mailbox.changed.notify_all();
}

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(TheMailbox().mutex);
    // Taking the whole queue means that an action posted by a running one waits for the next
    // `RunPosted`.
    return std::exchange(TheMailbox().posted, {});
}

/// What is posted, held answers first, as they came before the rest.
std::vector<std::function<void()>> TakePostedAndHeld() {
    Mailbox& mailbox = TheMailbox();
    const std::lock_guard lock(mailbox.mutex);
    std::vector<std::function<void()>> actions = std::exchange(mailbox.held, {});
    std::ranges::move(mailbox.posted, std::back_inserter(actions));
    // The moved-from functions are still in the vector and must not run a second time.
    mailbox.posted.clear();
    return actions;
}

// The caller must hold the mailbox's mutex. Posts from the holding thread itself are not held.
bool IsHeldFromHere(const Mailbox& mailbox) {
    return mailbox.holder && *mailbox.holder != std::this_thread::get_id();
}

}  // namespace

OutsideWork::OutsideWork() {
    AddOutsideWork(1);
}

// A copy adds its own count, because its destructor takes one off as well.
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
    (IsHeldFromHere(mailbox) ? mailbox.held : mailbox.posted).push_back(std::move(action));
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

    // The limit is checked between batches and does not interrupt an action. A limit of zero runs
    // nothing and gives false.
    while (RealClock::now() < deadline) {
        for (const auto& action : TakePostedAndHeld()) {
            RunGuarded(action);
        }

        std::unique_lock lock(mailbox.mutex);
        const auto hasActions = [&] { return !mailbox.posted.empty() || !mailbox.held.empty(); };
        mailbox.changed.wait_until(lock, deadline, [&] { return hasActions() || mailbox.outsideWork == 0; });
        // Work posts its result before it drops its count, so empty queues with a count of zero
        // mean that all is done. Empty queues with work left mean that the deadline passed.
        if (!hasActions()) {
            return mailbox.outsideWork == 0;
        }
    }
    return false;
}

void MainThread::HoldOutsideAnswers(bool hold) {
    Mailbox& mailbox = TheMailbox();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.holder = hold ? std::optional(std::this_thread::get_id()) : std::nullopt;
    // Held answers move behind those already posted whether holding is switched on or off, so none
    // is stranded.
    std::ranges::move(mailbox.held, std::back_inserter(mailbox.posted));
    mailbox.held.clear();
}

void MainThread::DiscardPosted() {
    // The actions are destroyed here, after the lock is released: a captured `OutsideWork` locks
    // the same mutex in its destructor.
    TakePostedAndHeld();
}

}  // namespace ember
