/*
 * Calls the handlers that a template has bound, in list order, and reports an error from one so
 * that the rest still run.
 */
#include "engine/scene/ControlEvent.h"

#include "engine/scene/Component.h"

namespace ember {

void BoundHandlers::CallBound(const void* value) const {
    // Loops over a copy, since a handler may change the list.
    for (const BoundHandler& handler : std::vector(bound)) {
        Component* target = handler.target;
        if (!target) {
            continue;
        }

        const HandlerMethod& method = handler.method;
        try {
            // An argument from the template wins over the control's value: the null makes the
            // method parse the text.
            method.call(*target, method.method, handler.argument ? nullptr : value,
                        handler.argument.value_or(""));
        } catch (...) {
            ReportUncaught(TypeName(typeid(*target)) + "::" + std::string(method.name));
        }
    }
}

}  // namespace ember
