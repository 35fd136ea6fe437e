#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/async/Ref.h"
#include "engine/async/Signal.h"

namespace ember {

class Component;

/// A method that a component offers to templates by name.
struct HandlerMethod {
    std::string_view name;
    AnyMethod method;

    /// Null for a method without a parameter.
    const std::type_info* parameter = nullptr;

    /// The argument is the control's value, or else the text given in the template.
    void (*call)(Component& target, AnyMethod method, const void* value, std::string_view text) = nullptr;

    /// Throws unless the text can be the argument. Null when the parameter cannot be written as text.
    void (*checkText)(std::string_view text) = nullptr;
};

/// One handler that a template has bound. It is plain data, so that a clone can point it at the copy.
struct BoundHandler {
    Ref<Component> target;
    HandlerMethod method;
    std::optional<std::string> argument;
};

/// The handlers that a template has bound to a control's event.
class BoundHandlers {
public:
    std::vector<BoundHandler>& Bound() { return bound; }
    const std::vector<BoundHandler>& Bound() const { return bound; }

protected:
    void CallBound(const void* value) const;

private:
    std::vector<BoundHandler> bound;
};

/// A control's signal, to which a template can bind handlers too: `b("click", clicked)`. Those run first.
/// `Clear` leaves them, and a clone keeps them and only them. An event has at most one value.
template <class... Value>
class ControlEvent : public Signal<Value...>, public BoundHandlers {
public:
    static_assert(sizeof...(Value) <= 1);

    void Emit(Value... value) const {
        const void* addresses[] = {&value..., nullptr};
        CallBound(addresses[0]);
        Signal<Value...>::Emit(value...);
    }
};

}  // namespace ember
