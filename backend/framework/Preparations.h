#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace ember::backend {

/// Lets only a few heavy preparations (reading and unpacking an upload) run at once, and only one of a large
/// body, so that what they hold in memory stays bounded whoever sends them. Nobody's body is read before its
/// turn. A caller waits for its turn in the order they came, one call of each account at a time, though a
/// small one passes large ones that wait for the large one's place; a newcomer beyond the few of its size
/// that may wait is refused, so that the waiting never holds the threads that the others' calls need, and
/// large bodies never keep out the game's small ones. The game sends one call at a time, so it never meets
/// its own.
class Preparations {
public:
    /// A large one may hold an upload of the largest body and what it unpacks to; the other, a small one.
    static constexpr size_t MAX_RUNNING = 2;
    static constexpr size_t MAX_LARGE_RUNNING = 1;
    /// A few more accounts' uploads of each size queue behind them.
    static constexpr size_t MAX_WAITING = 4;
    /// The game's uploads are some tens of kilobytes, packed; a body without a declared length is large, as
    /// nobody knows how long it is before it has come.
    static constexpr uint64_t LARGE_BODY = 1024 * 1024;

    static bool IsLarge(std::optional<uint64_t> declaredLength) {
        return !declaredLength || *declaredLength > LARGE_BODY;
    }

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
    Turn Await(int accountId, bool isLarge);

private:
    struct Caller {
        int accountId = 0;
        bool isLarge = false;
    };

    void Release(int accountId);
    bool HasPlace(bool isLarge) const;
    /// Whether the caller has a place and nobody ahead of it has one.
    bool IsNext(int accountId) const;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Caller> waiting;
    std::vector<Caller> running;
};

}  // namespace ember::backend
