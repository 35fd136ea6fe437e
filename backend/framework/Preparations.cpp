#include "backend/framework/Preparations.h"

#include <algorithm>
#include <utility>

#include "backend/framework/Refusal.h"

namespace ember::backend {

Preparations::Turn::~Turn() {
    if (owner) {
        owner->Release(accountId);
    }
}

Preparations::Turn::Turn(Turn&& other) noexcept
    : owner(std::exchange(other.owner, nullptr)), accountId(other.accountId) {}

Preparations::Turn Preparations::Await(int accountId, bool isLarge) {
    std::unique_lock lock(mutex);
    if (std::ranges::find(running, accountId, &Caller::accountId) != running.end() ||
        std::ranges::find(waiting, accountId, &Caller::accountId) != waiting.end()) {
        throw Refusal(Status::TooManyRequests, "An upload of this account is being read already");
    }
    if (static_cast<size_t>(std::ranges::count(waiting, isLarge, &Caller::isLarge)) >= MAX_WAITING) {
        throw Refusal(Status::Unavailable, "Too many uploads are being read; try again in a moment");
    }
    waiting.push_back({accountId, isLarge});
    changed.wait(lock, [&] { return IsNext(accountId); });
    std::erase_if(waiting, [&](const Caller& each) { return each.accountId == accountId; });
    running.push_back({accountId, isLarge});
    // The next in line may have a place too.
    changed.notify_all();
    return {*this, accountId};
}

bool Preparations::HasPlace(bool isLarge) const {
    return running.size() < MAX_RUNNING &&
           (!isLarge ||
            static_cast<size_t>(std::ranges::count(running, true, &Caller::isLarge)) < MAX_LARGE_RUNNING);
}

bool Preparations::IsNext(int accountId) const {
    for (const Caller& each : waiting) {
        if (HasPlace(each.isLarge)) {
            return each.accountId == accountId;
        }
    }
    return false;
}

void Preparations::Release(int accountId) {
    {
        const std::lock_guard lock(mutex);
        std::erase_if(running, [&](const Caller& each) { return each.accountId == accountId; });
    }
    changed.notify_all();
}

}  // namespace ember::backend
