/*
 * Keeps the part of a signal that needs no argument types: a list of shared subscribers. Dispatch
 * walks a copy of that list, and each removal also marks the subscriber itself, so a dispatch
 * already under way sees it. A subscriber whose owner has ended is skipped at once but stays in
 * the list until it is removed or `Add` needs room.
 */
#include "engine/async/Signal.h"

#include <algorithm>

#include "engine/async/Cancellation.h"
#include "engine/base/Log.h"

namespace ember {

void ReportUncaught(std::string_view context) {
    try {
        // Rethrows the exception being handled, so this must be called from inside a catch block;
        // with none in flight, `throw` ends the program.
        throw;
    } catch (const OperationCanceled&) {
        // Cancelling is the ordinary way to end something.
    } catch (...) {
        ReportCurrentException(context);
    }
}

SignalBase::SignalBase() = default;
SignalBase::SignalBase(SignalBase&&) noexcept = default;
SignalBase& SignalBase::operator=(SignalBase&&) noexcept = default;
SignalBase::~SignalBase() = default;

namespace {

/// Every subscription that exists, for the trials that look for leaks.
int liveSubscriptionCount = 0;

}  // namespace

int SignalBase::LiveSubscriptionCount() {
    return liveSubscriptionCount;
}

SignalBase::Subscriber::Subscriber() {
    ++liveSubscriptionCount;
}

SignalBase::Subscriber::~Subscriber() {
    --liveSubscriptionCount;
}

bool SignalBase::Subscriber::IsLive() const {
    return !removed && (!owner || owner->IsAlive());
}

void SignalBase::Unsubscribe(Subscription subscription) {
    RemoveIf([&](const Subscriber& subscriber) { return subscriber.subscription == subscription; });
}

void SignalBase::UnsubscribeMethod(const Object* owner, AnyMethod method) {
    // Goes backwards to meet the latest match first, and returns right after removing it, because
    // the removal invalidates the iterator.
    for (auto latest = subscribers.rbegin(); latest != subscribers.rend(); ++latest) {
        const auto& subscriber = *latest;
        if (subscriber->owner == owner->Identity() && subscriber->method == method) {
            Unsubscribe(subscriber->subscription);
            return;
        }
    }
}

void SignalBase::UnsubscribeAll(const Object* owner) {
    RemoveIf([&](const Subscriber& subscriber) { return subscriber.owner == owner->Identity(); });
}

void SignalBase::Clear() {
    RemoveIf([](const Subscriber&) { return true; });
}

bool SignalBase::HasSubscribers() const {
    // A list that is not empty proves nothing, since it may hold only subscribers whose owners
    // have ended.
    return std::ranges::any_of(subscribers, &Subscriber::IsLive);
}

Subscription SignalBase::Add(Subscriber* subscriber, const Object* owner, AnyMethod method) {
    static uint64_t lastSubscription = 0;

    std::shared_ptr<Subscriber> added(subscriber);
    // The counter is shared by all signals and starts from 1, so `NONE` is never handed out and a
    // subscription of another signal matches nothing here.
    added->subscription = Subscription{++lastSubscription};
    added->method = method;
    if (owner) {
        added->owner = owner->Identity();
    }

    // Ended subscribers are cleared out only when the list is full, which spares each call a
    // search. With 4 of 4 places used and 3 ended, 1 remains and the capacity of 4 is kept; with
    // all 4 live, it grows to 8.
    if (subscribers.size() == subscribers.capacity()) {
        RemoveIf([](const Subscriber& other) { return !other.IsLive(); });
        subscribers.reserve(2 * subscribers.size());
    }
    subscribers.push_back(added);
    return added->subscription;
}

void SignalBase::Dispatch(void (*call)(Subscriber&, void*), void* context) const {
    // A handler may change the list, or destroy the signal itself.
    const auto snapshot = subscribers;
    for (const auto& subscriber : snapshot) {
        // Asked just before each call, because an earlier handler may have removed this one or
        // ended its owner.
        if (subscriber->IsLive()) {
            RunGuarded([&] { call(*subscriber, context); });
        }
    }
}

void SignalBase::RemoveIf(const std::function<bool(const Subscriber&)>& matches) {
    // What a handler captured is released only once the list is whole again.
    std::vector<std::shared_ptr<Subscriber>> released;
    for (const auto& subscriber : subscribers) {
        if (matches(*subscriber)) {
            // The mark reaches snapshots that `Dispatch` is still walking; erasing from the list
            // alone would not.
            subscriber->removed = true;
            released.push_back(subscriber);
        }
    }
    std::erase_if(subscribers, [](const auto& subscriber) { return subscriber->removed; });
}

}  // namespace ember
