#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace ember::backend {

/// Lets only a few heavy preparations (reading and unpacking an upload) run at once, and only one of a large
/// body, so that what they hold in memory stays bounded whoever sends them. Nobody's body is read before its
/// turn. An account is held to its pace before it waits, and has one call in at a time. Those that wait go by
/// their last turn, the accounts that have had none of late first, though a small one passes large ones that
/// wait for the large one's place; a newcomer beyond the few of its size that may wait takes the place of the
/// one that had the latest turn, if that was later than its own, and is refused otherwise. So the waiting
/// never holds the threads that the others' calls need, large bodies never keep out the game's small ones,
/// and accounts that upload in a loop never keep out one that uploads now and then. The game sends one call
/// at a time, so it never meets its own.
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
    /// A game uploads every few minutes, and at once after some of its acts; every try counts, whatever
    /// becomes of it, so that a loop of refused uploads pays its pace too.
    static constexpr int MOST_A_MINUTE = 300;
    static constexpr TimeSpan PACE_WINDOW = TimeSpan::FromMinutes(1);
    /// The accounts whose last turns and paces are kept; one forgotten counts as having had no turn of late.
    static constexpr size_t REMEMBERED_ACCOUNTS = 1024;

    using Now = std::function<DateTime()>;

    /// Reads the time from the backend's clock.
    explicit Preparations(Now now);
    Preparations();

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

    /// Waits for the account's turn. Refuses with 429 an account whose call is in already or that is beyond
    /// its pace, and with 503 a newcomer that finds no waiting place, or one whose place a newcomer took.
    Turn Await(int accountId, bool isLarge);

private:
    struct Caller {
        int accountId = 0;
        bool isLarge = false;
        /// The order of the account's last turn; 0 for none of late.
        uint64_t lastTurn = 0;
    };

    struct Pace {
        DateTime windowStart;
        int count = 0;
    };

    void Release(int accountId);
    bool IsIn(int accountId) const;
    void RequireWithinPace(int accountId);
    /// Refuses the newcomer, or makes a waiting place for it.
    void MakeRoomToWait(const Caller& newcomer);
    bool HasPlace(bool isLarge) const;
    /// Whether the caller has a place and is the first of those that have one.
    bool IsNext(int accountId) const;
    uint64_t LastTurnOf(int accountId) const;
    void NoteTurn(int accountId);

    Now now;
    std::mutex mutex;
    std::condition_variable changed;
    std::list<Caller> waiting;
    std::vector<Caller> running;
    /// The accounts whose waiting place a newcomer took, until they have been told.
    std::set<int> gaveWay;
    std::map<int, uint64_t> lastTurns;
    uint64_t turnsGiven = 0;
    std::map<int, Pace> paces;
};

}  // namespace ember::backend
