/*
 * Turns the text of a handler attribute into a component and one of its methods. The text splits
 * into an optional path, a name and an optional argument; a bare name is searched from the control
 * upwards, while a path picks one node. Each component asked runs its `Bind` against a finder that
 * keeps the matching method, and the match is then checked against the argument or the event's
 * value.
 */
#include "engine/scene/templates/HandlerLookup.h"

#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"

namespace ember {
namespace {

/// Reads one handler out of a `Bind`. The last of that name counts, so a class can replace its base's.
class HandlerFinder final : public Bindings {
public:
    static std::optional<BoundHandler> Find(Component& component, std::string_view name) {
        HandlerFinder finder(name);
        component.Bind(finder);
        return finder.found ? std::optional(BoundHandler{&component, *finder.found}) : std::nullopt;
    }

private:
    explicit HandlerFinder(std::string_view name) : name(name) {}

    void Offer(const HandlerMethod& handler) override {
        if (handler.name == name) {
            found = handler;
        }
    }

    std::string_view name;
    std::optional<HandlerMethod> found;
};

std::optional<BoundHandler> FindOn(const Node& node, std::string_view name) {
    for (Component* component : node.Components()) {
        if (auto handler = HandlerFinder::Find(*component, name)) {
            return handler;
        }
    }
    return std::nullopt;
}

/// The classes that the file itself or its includers chose come first, so that a piece does not capture
/// a name that a screen meant for its own class.
std::optional<BoundHandler> FindAbove(const BuiltNode& control, std::string_view name,
                                      const TemplateScope* scope) {
    // The built components and the planned ones run in parallel, so index `i` gives the scope in
    // which a component was written.
    for (const BuiltNode* built = &control; built; built = built->parent) {
        for (size_t i = 0; i < built->components.size(); ++i) {
            const bool isOwn = built->plan.components[i].settings.scope->Encloses(scope);
            if (auto handler = isOwn ? HandlerFinder::Find(*built->components[i], name) : std::nullopt) {
                return handler;
            }
        }
    }

    // The second pass ignores scopes. It follows the live parents, so it also reaches nodes above
    // the root of the template.
    for (const Node* node = &control.node; node; node = node->Parent()) {
        if (auto handler = FindOn(*node, name)) {
            return handler;
        }
    }
    return std::nullopt;
}

std::optional<BoundHandler> FindByName(std::string_view name, const BuiltNode& control,
                                       const TemplateScope* scope) {
    // The last dot splits, so `a.b.OnClick` looks for `OnClick` on the node at `a.b`. Only that
    // node is asked, not its ancestors.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return FindAbove(control, name, scope);
    }

    const BuiltNode* target = control.FindPath(name.substr(0, dot), scope);
    return target ? FindOn(target->node, name.substr(dot + 1)) : std::nullopt;
}

// A written argument stands in for the event's value, so the event's type matters only without
// one. The types must then be identical: a method that takes an int does not fit an event that
// carries a float. A method without a parameter fits any event.
void CheckArgument(const BoundHandler& handler, const std::type_info* eventValue) {
    const HandlerMethod& method = handler.method;
    const std::string name(method.name);

    if (handler.argument) {
        if (!method.checkText) {
            throw Error(name + " takes no argument from a template");
        }
        method.checkText(*handler.argument);
    } else if (method.parameter && (!eventValue || *eventValue != *method.parameter)) {
        throw Error(name + " needs an argument of the type " + TypeName(*method.parameter));
    }
}

}  // namespace

std::optional<BoundHandler> FindHandler(std::string_view text, const BuiltNode& control,
                                        const TemplateScope* scope, const std::type_info* eventValue) {
    // The argument is cut off before the name is split at its dot, so `OnMove(1.5)` is not taken
    // for a path. `OnTab( 2 )` has its bracket at 5 and a size of 10, which leaves three
    // characters that are trimmed to `2`.
    const size_t open = text.ends_with(')') ? text.find('(') : std::string_view::npos;
    std::optional<BoundHandler> handler = FindByName(text.substr(0, open), control, scope);
    if (!handler) {
        return std::nullopt;
    }

    if (open != std::string_view::npos) {
        handler->argument = Trim(text.substr(open + 1, text.size() - open - 2));
    }
    CheckArgument(*handler, eventValue);
    return handler;
}

}  // namespace ember
