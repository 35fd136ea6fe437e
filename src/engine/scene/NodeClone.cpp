#include <unordered_map>
#include <variant>

#include "engine/scene/Bindings.h"
#include "engine/scene/ComponentAccess.h"

namespace ember {
namespace {

/// The fields of one `Bind`, in order.
class FieldList final : public Bindings {
public:
    std::vector<std::variant<ValueField, ReferenceField, TemplateField, EventField, GroupField>> fields;

private:
    void Add(std::string_view, FieldUse, ValueField field) override { fields.emplace_back(field); }
    void Add(std::string_view, FieldUse, ReferenceField field) override { fields.emplace_back(field); }
    void Add(std::string_view, FieldUse, TemplateField field) override { fields.emplace_back(field); }
    void Add(std::string_view, FieldUse, EventField field) override { fields.emplace_back(field); }
    void Add(std::string_view, FieldUse, GroupField field) override { fields.emplace_back(field); }
};

/// Copies a subtree in two passes: first its shape, so that every reference has a counterpart to move to,
/// and then the fields.
class Cloner {
public:
    /// The copy is a hidden root, so that it can go anywhere, even into the original.
    Node* CopyShape(const Node& original, Node* parent = nullptr) {
        Node* copy = Node::Create(original.Name(), parent);
        copy->SetActive(parent && original.ActiveSelf());
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalScale(original.LocalScale());
        copy->SetLocalRotation(original.LocalRotation());
        counterparts[&original] = copy;

        for (Component* component : original.Components()) {
            if (Component* blank = ComponentAccess::AddBlankLike(*copy, *component)) {
                blank->SetEnabled(component->Enabled());
                counterparts[component] = blank;
                componentPairs.emplace_back(component, blank);
            }
        }
        for (const Node* child : original.ChildrenView()) {
            CopyShape(*child, copy);
        }
        return copy;
    }

    void CopyFields() const {
        for (const auto& [original, copy] : componentPairs) {
            FieldList from;
            FieldList to;
            original->Bind(from);
            copy->Bind(to);
            Copy(from, to);
        }
    }

private:
    /// What lies outside the subtree is its own counterpart.
    template <class T>
    T* CounterpartOf(T* original) const {
        const auto found = counterparts.find(original);
        return found == counterparts.end() ? original : static_cast<T*>(found->second);
    }

    void Copy(const FieldList& from, const FieldList& to) const {
        for (size_t i = 0; i < from.fields.size(); ++i) {
            std::visit([&]<class Kind>(const Kind& field) { Copy(field, std::get<Kind>(to.fields.at(i))); },
                       from.fields[i]);
        }
    }

    void Copy(const ValueField& from, const ValueField& to) const { from.copy(from.address, to.address); }

    void Copy(const ReferenceField& from, const ReferenceField& to) const {
        std::vector<Object*> targets = from.type->get(from.address);
        for (Object*& target : targets) {
            target = CounterpartOf(target);
        }
        to.type->set(to.address, targets);
    }

    void Copy(const TemplateField& from, const TemplateField& to) const {
        Node* pattern = from.address->Pattern();
        *to.address = pattern ? TemplateRef(CounterpartOf(pattern)) : *from.address;
    }

    void Copy(const EventField& from, const EventField& to) const {
        to.address->Bound() = from.address->Bound();
        for (BoundHandler& handler : to.address->Bound()) {
            handler.target = CounterpartOf(handler.target.Get());
        }
    }

    void Copy(const GroupField& from, const GroupField& to) const {
        const size_t count = from.size ? from.size(from.address) : 1;
        if (to.resize) {
            to.resize(to.address, count);
        }

        for (size_t i = 0; i < count; ++i) {
            FieldList fromEntry;
            FieldList toEntry;
            from.bind(from.address, i, fromEntry);
            to.bind(to.address, i, toEntry);
            Copy(fromEntry, toEntry);
        }
    }

    std::unordered_map<const Object*, Object*> counterparts;
    std::vector<std::pair<Component*, Component*>> componentPairs;
};

}  // namespace

Node* Node::Clone(Node* newParent, Spawn spawn) const {
    RequireAlive();
    if (newParent) {
        newParent->RequireAlive();
    }

    Cloner cloner;
    Node* copy = cloner.CopyShape(*this);
    copy->SetParent(newParent);
    cloner.CopyFields();
    ComponentAccess::Launch(*copy, spawn, activeSelf);
    return copy;
}

}  // namespace ember
