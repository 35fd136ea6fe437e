#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/async/Object.h"

namespace ember {

/// A pointer to a member function of any class, kept as plain data.
class AnyMethod {
public:
    AnyMethod() = default;

    template <class Method>
    explicit AnyMethod(Method method) {
        static_assert(sizeof(Method) == sizeof(words));
        std::memcpy(words.data(), &method, sizeof(words));
    }

    template <class Method>
    Method As() const {
        Method method;
        std::memcpy(&method, words.data(), sizeof(words));
        return method;
    }

    bool operator==(const AnyMethod&) const = default;

private:
    std::array<uintptr_t, 2> words{};
};

/// A lambda or method that runs only while its owner lives; afterwards a call answers with a default
/// value. It converts to any fitting `std::function`, and may ignore all of that function's arguments.
template <class Owner, class Function>
class OwnedCallback {
public:
    OwnedCallback(Owner* owner, Function function)
        : owner(owner), identity(owner->Object::Identity()), function(std::move(function)) {}

    template <class... Args>
    auto operator()(Args&&... args) {
        using Result = std::remove_cvref_t<decltype(Call(std::forward<Args>(args)...))>;
        return identity.IsAlive() ? Call(std::forward<Args>(args)...) : Result();
    }

private:
    template <class... Args>
    auto Call(Args&&... args) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (requires { (owner->*function)(std::forward<Args>(args)...); }) {
                return (owner->*function)(std::forward<Args>(args)...);
            } else {
                return (owner->*function)();
            }
        } else if constexpr (requires { function(std::forward<Args>(args)...); }) {
            return function(std::forward<Args>(args)...);
        } else {
            return function();
        }
    }

    Owner* owner;
    ObjectId identity;
    Function function;
};

/// For handing a callback to something that may outlive you: `Callback(this, &Shop::Refresh)`.
template <class Owner, class Function>
OwnedCallback<Owner, Function> Callback(Owner* owner, Function function) {
    return {owner, std::move(function)};
}

}  // namespace ember
