/*
 * Keeps the subscribers of a payload under a mutex and calls them from a copy, outside the lock.
 */
#include "sdk/cloud/save/CloudDataWrapper.h"

namespace ember::vantel {

int CloudDataWrapper::SubscribeOnAnyChange(Action action) {
    const std::scoped_lock lock(mutex);
    // Counting up first makes 1 the first number, so 0 never names a subscription.
    subscribers.emplace(++lastSubscription, std::move(action));
    return lastSubscription;
}

void CloudDataWrapper::UnsubscribeOnAnyChange(int subscription) {
    const std::scoped_lock lock(mutex);
    subscribers.erase(subscription);
}

void CloudDataWrapper::OnAnyChange() const {
    // Over a copy, so that a subscriber may unsubscribe.
    for (const auto& [subscription, action] : Subscribers()) {
        // One that is removed during the round is still called if it was in the copy.
        action();
    }
}

std::map<int, CloudDataWrapper::Action> CloudDataWrapper::Subscribers() const {
    const std::scoped_lock lock(mutex);
    return subscribers;
}

}  // namespace ember::vantel
