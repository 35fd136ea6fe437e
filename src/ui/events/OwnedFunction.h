#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/async/Callback.h"

namespace ember {

/// A function that ends with its owner, and that can be found again by owner and method.
template <class Signature>
class OwnedFunction {
public:
    template <class Owner, class Function>
    OwnedFunction(Owner* owner, Function function)
        : call(Callback(owner, function)), owner(owner->Object::Identity()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method = AnyMethod(function);
        }
    }

    /// One without an owner, which never ends.
    explicit OwnedFunction(std::function<Signature> function) : call(std::move(function)) {}

    bool HasEnded() const { return owner && !owner->IsAlive(); }
    bool BelongsTo(const Object& object) const { return owner == object.Identity(); }

    /// No two lambdas are the same.
    bool IsSameAs(const OwnedFunction& other) const {
        return method && method == other.method && owner == other.owner;
    }

    std::function<Signature> call;

private:
    std::optional<ObjectId> owner;
    std::optional<AnyMethod> method;
};

}  // namespace ember
