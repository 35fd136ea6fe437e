#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace ember::backend {

/// Lets only a few heavy preparations (reading and unpacking an upload) run at once, so that what they hold
/// in memory stays bounded whoever sends them. A caller waits for its turn in the order they came, one call
/// of each account at a time, and a newcomer beyond the few that may wait is refused, so that the waiting
/// never holds the threads that the others' calls need. The game sends one call at a time, so it never meets
/// its own.
class Preparations {
public:
    /// Each may hold an upload of the largest body and what it unpacks to.
    static constexpr size_t MAX_RUNNING = 2;
    /// A few more accounts' uploads queue behind them.
    static constexpr size_t MAX_WAITING = 4;

    /// A running preparation's place, given back when it goes.
    class Turn {
    public:
        Turn(Preparations& owner, int accountId) : owner(&owner), accountId(accountId) {}
        ~Turn();

        Turn(Turn&& other) noexcept;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;

    private:
        Preparations* owner;
        int accountId;
    };

    /// Waits for the account's turn. Refuses with 429 an account whose call is in already, and with 503 a
    /// newcomer when the waiting places are taken.
    Turn Await(int accountId);

private:
    void Release(int accountId);

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<int> waiting;
    std::vector<int> running;
};

}  // namespace ember::backend
