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

Preparations::Turn Preparations::Await(int accountId) {
    std::unique_lock lock(mutex);
    if (std::ranges::find(running, accountId) != running.end() ||
        std::ranges::find(waiting, accountId) != waiting.end()) {
        throw Refusal(Status::TooManyRequests, "An upload of this account is being read already");
    }
    if (waiting.size() >= MAX_WAITING) {
        throw Refusal(Status::Unavailable, "Too many uploads are being read; try again in a moment");
    }
    waiting.push_back(accountId);
    changed.wait(lock, [&] { return running.size() < MAX_RUNNING && waiting.front() == accountId; });
    waiting.pop_front();
    running.push_back(accountId);
    // The next in line may have a place too.
    changed.notify_all();
    return {*this, accountId};
}

void Preparations::Release(int accountId) {
    {
        const std::lock_guard lock(mutex);
        std::erase(running, accountId);
    }
    changed.notify_all();
}

}  // namespace ember::backend
