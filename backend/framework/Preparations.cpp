#include "backend/framework/Preparations.h"

#include <algorithm>
#include <utility>

#include "backend/framework/Refusal.h"
#include "engine/base/Clock.h"

namespace ember::backend {
namespace {

/// Forgets the entry that the order puts first, once there are more than are kept.
template <class Map, class Order>
void ForgetBeyondBound(Map& map, Order order) {
    if (map.size() > Preparations::REMEMBERED_ACCOUNTS) {
        map.erase(std::ranges::min_element(map, order));
    }
}

}  // namespace

Preparations::Preparations(Now now) : now(std::move(now)) {}

Preparations::Preparations() : Preparations(&Clock::UtcNow) {}

Preparations::Turn::~Turn() {
    if (owner) {
        owner->Release(accountId);
    }
}

Preparations::Turn::Turn(Turn&& other) noexcept
    : owner(std::exchange(other.owner, nullptr)), accountId(other.accountId) {}

Preparations::Turn Preparations::Await(int accountId, bool isLarge) {
    std::unique_lock lock(mutex);
    if (IsIn(accountId)) {
        throw Refusal(Status::TooManyRequests, "An upload of this account is being read already");
    }
    RequireWithinPace(accountId);
    const Caller newcomer{accountId, isLarge, LastTurnOf(accountId)};
    MakeRoomToWait(newcomer);
    waiting.push_back(newcomer);
    changed.wait(lock, [&] { return gaveWay.contains(accountId) || IsNext(accountId); });
    if (gaveWay.erase(accountId) > 0) {
        throw Refusal(Status::Unavailable, "Too many uploads are being read; try again in a moment");
    }
    std::erase_if(waiting, [&](const Caller& each) { return each.accountId == accountId; });
    running.push_back(newcomer);
    NoteTurn(accountId);
    // The next in line may have a place too.
    changed.notify_all();
    return {*this, accountId};
}

bool Preparations::IsIn(int accountId) const {
    return std::ranges::find(running, accountId, &Caller::accountId) != running.end() ||
           std::ranges::find(waiting, accountId, &Caller::accountId) != waiting.end() ||
           gaveWay.contains(accountId);
}

void Preparations::RequireWithinPace(int accountId) {
    const DateTime time = now();
    Pace& pace = paces[accountId];
    if (time >= pace.windowStart + PACE_WINDOW) {
        pace = {.windowStart = time};
    }
    if (pace.count >= MOST_A_MINUTE) {
        throw Refusal(Status::TooManyRequests, "The account has uploaded too often of late");
    }
    ++pace.count;
    ForgetBeyondBound(
        paces, [](const auto& a, const auto& b) { return a.second.windowStart < b.second.windowStart; });
}

void Preparations::MakeRoomToWait(const Caller& newcomer) {
    const auto ofItsSize = [&](const Caller& each) { return each.isLarge == newcomer.isLarge; };
    if (static_cast<size_t>(std::ranges::count_if(waiting, ofItsSize)) < MAX_WAITING) {
        return;
    }
    // The latest turn, and of those the last to come.
    auto latest = waiting.end();
    for (auto each = waiting.begin(); each != waiting.end(); ++each) {
        if (ofItsSize(*each) && (latest == waiting.end() || each->lastTurn >= latest->lastTurn)) {
            latest = each;
        }
    }
    if (latest->lastTurn <= newcomer.lastTurn) {
        throw Refusal(Status::Unavailable, "Too many uploads are being read; try again in a moment");
    }
    gaveWay.insert(latest->accountId);
    waiting.erase(latest);
    changed.notify_all();
}

bool Preparations::HasPlace(bool isLarge) const {
    return running.size() < MAX_RUNNING &&
           (!isLarge ||
            static_cast<size_t>(std::ranges::count(running, true, &Caller::isLarge)) < MAX_LARGE_RUNNING);
}

bool Preparations::IsNext(int accountId) const {
    const Caller* next = nullptr;
    for (const Caller& each : waiting) {
        if (HasPlace(each.isLarge) && (!next || each.lastTurn < next->lastTurn)) {
            next = &each;
        }
    }
    return next && next->accountId == accountId;
}

uint64_t Preparations::LastTurnOf(int accountId) const {
    const auto found = lastTurns.find(accountId);
    return found != lastTurns.end() ? found->second : 0;
}

void Preparations::NoteTurn(int accountId) {
    lastTurns[accountId] = ++turnsGiven;
    ForgetBeyondBound(lastTurns, [](const auto& a, const auto& b) { return a.second < b.second; });
}

void Preparations::Release(int accountId) {
    {
        const std::lock_guard lock(mutex);
        std::erase_if(running, [&](const Caller& each) { return each.accountId == accountId; });
    }
    changed.notify_all();
}

}  // namespace ember::backend
