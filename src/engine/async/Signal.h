#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Callback.h"
#include "engine/async/Object.h"

namespace ember {

/// Names one subscription, for removing it.
enum class Subscription : uint64_t {
    NONE
};

/// Reports the exception being handled as an uncaught error, unless it is a cancellation.
void ReportUncaught(std::string_view context = "Uncaught error");

/// Runs game code so that an error in it is reported and ends nothing else.
template <class Function>
void RunGuarded(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportUncaught();
    }
}

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase();
    SignalBase(SignalBase&&) noexcept;
    SignalBase& operator=(SignalBase&&) noexcept;
    ~SignalBase();

    void Unsubscribe(Subscription subscription);

    /// Removes the latest subscription of that method, and leaves any duplicates.
    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        UnsubscribeMethod(owner, AnyMethod(method));
    }

    void UnsubscribeAll(const Object* owner);
    void Clear();
    bool HasSubscribers() const;

    /// How many subscriptions exist in all signals, ended ones that are still held included.
    static int LiveSubscriptionCount();

protected:
    struct Subscriber {
        Subscriber();
        Subscriber(const Subscriber&) = delete;
        Subscriber& operator=(const Subscriber&) = delete;
        virtual ~Subscriber();
        bool IsLive() const;

        Subscription subscription = Subscription::NONE;
        std::optional<ObjectId> owner;
        AnyMethod method;
        bool removed = false;
    };

    /// Takes ownership of the subscriber.
    Subscription Add(Subscriber* subscriber, const Object* owner, AnyMethod method);
    void Dispatch(void (*call)(Subscriber&, void* context), void* context) const;

private:
    void UnsubscribeMethod(const Object* owner, AnyMethod method);
    void RemoveIf(const std::function<bool(const Subscriber&)>& matches);

    std::vector<std::shared_ptr<Subscriber>> subscribers;
};

/// Calls its handlers in the order they subscribed. A subscription ends with its owner.
///
/// A handler takes all the arguments or none. One that throws is reported, and the rest still run.
/// One added during `Emit` waits for the next; one removed during it is not called any more.
template <class... Args>
class Signal : public SignalBase {
public:
    using Handler = std::function<void(Args...)>;

    /// `changed.Subscribe(this, &Panel::Refresh)` or `changed.Subscribe(this, [this](int count) {...})`.
    template <class Owner, class Function>
    Subscription Subscribe(Owner* owner, Function function) {
        AnyMethod method;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method = AnyMethod(function);
        }
        return Add(new TypedSubscriber(Callback(owner, std::move(function))), owner, method);
    }

    /// For a handler that depends on no object: it stays until it is removed.
    Subscription Subscribe(Handler handler) {
        return Add(new TypedSubscriber(std::move(handler)), nullptr, {});
    }

    void Emit(Args... args) const {
        auto call = [&](Subscriber& subscriber) {
            static_cast<TypedSubscriber&>(subscriber).handler(args...);
        };
        Dispatch([](Subscriber& subscriber,
                    void* context) { (*static_cast<decltype(call)*>(context))(subscriber); },
                 &call);
    }

private:
    struct TypedSubscriber : Subscriber {
        explicit TypedSubscriber(Handler handler) : handler(std::move(handler)) {}

        Handler handler;
    };
};

}  // namespace ember
