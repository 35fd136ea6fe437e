#pragma once

#include "backend/framework/Registered.h"

namespace ember::backend {

struct Context;

/// Lets one feature take part in another's call, within the same transaction:
///
///     const Listener<IntegratedLoad> ADD_WINGS{AddWings};
template <class Event>
class Listener : public Registered<Listener<Event>> {
public:
    using Handler = void (*)(Context& context, const Event& event);

    explicit Listener(Handler handler) : Registered<Listener>(this), handler(handler) {}

    void Hear(Context& context, const Event& event) const { handler(context, event); }

private:
    Handler handler;
};

/// Tells every listener of the event's type, in no order that they may rely on.
template <class Event>
void Announce(Context& context, const Event& event) {
    for (const Listener<Event>* listener : Listener<Event>::All()) {
        listener->Hear(context, event);
    }
}

}  // namespace ember::backend
