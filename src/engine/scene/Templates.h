#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace ember {

/// Builds subtrees from the XML files under assets/templates/, each known by its file name alone.
/// The format is described in docs/templates.md.
namespace Templates {

bool Exists(std::string_view name);

/// The names of all templates, sorted.
std::vector<std::string> List();

/// Faults are reported with their file and line. A template that is missing or malformed gives null;
/// one whose fields or handlers do not all resolve is still built.
Node* Instantiate(std::string_view name, Node* parent = nullptr, Spawn spawn = Spawn::AS_IS);

void ReportMissingComponent(const Node& root, const std::type_info& type);

/// The component that the root of a new subtree is meant to have; its lack is reported.
template <class T>
T* RootComponent(Node* root) {
    T* component = root ? root->GetComponent<T>() : nullptr;
    if (root && !component && root->IsAlive()) {
        ReportMissingComponent(*root, typeid(T));
    }
    return component;
}

template <class T>
T* Instantiate(std::string_view name, Node* parent = nullptr, Spawn spawn = Spawn::AS_IS) {
    return RootComponent<T>(Instantiate(name, parent, spawn));
}

/// Builds the template inactive, reports its faults and destroys it again. A piece (one in the shared
/// folder, or without a class on its root) may name handlers of the screens that include it.
void Check(std::string_view name);

/// Adds a template from text, or hides the file of that name, until the statics are reset.
void Define(std::string name, std::string xml);

}  // namespace Templates

/// A field that says what to make copies of: a template by name, or a node that serves as the pattern.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : name(std::move(name)) {}
    explicit TemplateRef(Node* pattern) : pattern(pattern) {}

    explicit operator bool() const { return pattern || !name.empty(); }

    /// Empty for a pattern.
    const std::string& Name() const { return name; }
    /// Null for a template.
    Node* Pattern() const { return pattern; }

    /// By default the copy is active, although a pattern is usually kept hidden.
    Node* Instantiate(Node* parent, Spawn spawn = Spawn::ACTIVE) const;

    template <class T>
    T* Instantiate(Node* parent, Spawn spawn = Spawn::ACTIVE) const {
        return Templates::RootComponent<T>(Instantiate(parent, spawn));
    }

private:
    std::string name;
    Ref<Node> pattern;
};

/// Makes an element name stand for a node with certain registered components. At namespace scope:
/// `const TemplateTag ROW_TAG{"Row", {"RectTransform", "Row"}};`.
class TemplateTag {
public:
    struct Default {
        std::string attribute;
        std::string value;
    };

    /// Gives the attributes that an element has unless it says otherwise. It is handed the element's
    /// `style`, which may be empty, and throws for one that it does not know.
    using Defaults = std::function<std::vector<Default>(std::string_view style)>;

    /// A component that a node gets only when it has the attribute.
    struct Extra {
        std::string attribute;
        std::string component;
    };

    /// Without `defaults`, `style` is an attribute like any other.
    TemplateTag(std::string name, std::vector<std::string> components, Defaults defaults = {},
                std::vector<Extra> extras = {});
    TemplateTag(const TemplateTag&) = delete;
    TemplateTag& operator=(const TemplateTag&) = delete;
    ~TemplateTag();

    static const TemplateTag* Find(std::string_view name);

    const std::string name;
    const std::vector<std::string> components;
    const Defaults defaults;
    const std::vector<Extra> extras;
};

}  // namespace ember
