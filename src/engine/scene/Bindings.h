#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ControlEvent.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/ParseSetting.h"
#include "engine/scene/Templates.h"

namespace ember {

template <class T>
concept SettingsGroup = requires(T& group, Bindings& b) { group.Bind(b); };

/// What a component's `Bind` lists its fields and handlers to. The same list fills a component from a
/// template and copies it into a clone, so `Bind` does nothing but list. See docs/templates.md.
///
///     b("titleText", titleText);       // Ref<Text>: the node of that name
///     b("tabs", tabs);                 // std::vector<Ref<Button>>: the children of that node
///     b("duration", duration);         // a setting: the attribute of that name, if there is one
///     b.Optional("badge", badge);      // a reference that may stay absent
///     b.Handler("OnOkClick", &Popup::OnOkClick);
///
/// Names must be string literals.
class Bindings {
public:
    template <class T>
    Bindings& operator()(std::string_view name, T& field) {
        Add(name, FieldUse::REQUIRED, Describe(field));
        return *this;
    }

    template <class T>
    Bindings& Optional(std::string_view name, T& field) {
        Add(name, FieldUse::OPTIONAL, Describe(field));
        return *this;
    }

    /// Run-time state that a clone copies, references remapped, and that no template sets.
    template <class T>
    Bindings& State(T& field) {
        Add({}, FieldUse::CLONE_ONLY, Describe(field));
        return *this;
    }

    /// An attribute with a reader of its own, called in the order of `Bind`. A clone does not call it:
    /// list what it sets with `State`.
    Bindings& Setter(std::string_view name, const std::function<void(std::string_view text)>& set) {
        AddSetter(name, set);
        return *this;
    }

    /// A method that a template can bind to a control's event. Its parameter, if it has one, takes the
    /// control's value or an argument written in the template. Its result is dropped.
    template <class Class, class Result, class... Parameter>
    Bindings& Handler(std::string_view name, Result (Class::*method)(Parameter...)) {
        return AddHandler<Class, decltype(method), std::remove_cvref_t<Parameter>...>(name, method);
    }

    template <class Class, class Result, class... Parameter>
    Bindings& Handler(std::string_view name, Result (Class::*method)(Parameter...) const) {
        return AddHandler<Class, decltype(method), std::remove_cvref_t<Parameter>...>(name, method);
    }

protected:
    Bindings() = default;
    ~Bindings() = default;

    // A reader of the list overrides the kinds that it cares about.
    virtual void Add(std::string_view, FieldUse, ValueField) {}
    virtual void AddSetter(std::string_view, const std::function<void(std::string_view)>&) {}
    virtual void Add(std::string_view, FieldUse, ReferenceField) {}
    virtual void Add(std::string_view, FieldUse, TemplateField) {}
    virtual void Add(std::string_view, FieldUse, EventField) {}
    virtual void Add(std::string_view, FieldUse, GroupField) {}
    virtual void Offer(const HandlerMethod&) {}

private:
    template <class T>
    static ValueField Describe(T& field) {
        const auto copy = [](const void* from, void* to) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        };
        if constexpr (ParsableSetting<T>) {
            return {&field, [](std::string_view text, void* to) { ParseSetting(text, *static_cast<T*>(to)); },
                    copy};
        } else {
            return {&field, nullptr, copy};
        }
    }

    template <class T>
    static ReferenceField Describe(Ref<T>& field) {
        static constexpr ReferenceType TYPE{typeid(T), false, Select<T>, GetOne<T>, SetOne<T>};
        return {&field, &TYPE};
    }

    template <class T>
    static ReferenceField Describe(std::vector<Ref<T>>& field) {
        static constexpr ReferenceType TYPE{typeid(T), true, Select<T>, GetAll<T>, SetAll<T>};
        return {&field, &TYPE};
    }

    static TemplateField Describe(TemplateRef& field) { return {&field}; }

    template <class... Value>
    static EventField Describe(ControlEvent<Value...>& field) {
        const std::type_info* types[] = {&typeid(Value)..., nullptr};
        return {&field, types[0]};
    }

    template <SettingsGroup T>
    static GroupField Describe(T& field) {
        return {&field, nullptr, nullptr,
                [](void* group, size_t, Bindings& b) { static_cast<T*>(group)->Bind(b); }};
    }

    template <SettingsGroup T>
    static GroupField Describe(std::vector<T>& field) {
        using List = std::vector<T>;
        return {&field, [](const void* list) { return static_cast<const List*>(list)->size(); },
                [](void* list, size_t size) { static_cast<List*>(list)->resize(size); },
                [](void* list, size_t index, Bindings& b) { (*static_cast<List*>(list))[index].Bind(b); }};
    }

    template <class T>
    static Object* Select(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return dynamic_cast<Object*>(node.GetComponent<T>());
        }
    }

    template <class T>
    static std::vector<Object*> GetOne(const void* field) {
        return {dynamic_cast<Object*>(static_cast<const Ref<T>*>(field)->Get())};
    }

    template <class T>
    static void SetOne(void* field, const std::vector<Object*>& targets) {
        *static_cast<Ref<T>*>(field) = dynamic_cast<T*>(targets.front());
    }

    template <class T>
    static std::vector<Object*> GetAll(const void* field) {
        std::vector<Object*> targets;
        for (const Ref<T>& entry : *static_cast<const std::vector<Ref<T>>*>(field)) {
            targets.push_back(dynamic_cast<Object*>(entry.Get()));
        }
        return targets;
    }

    template <class T>
    static void SetAll(void* field, const std::vector<Object*>& targets) {
        std::vector<Ref<T>> list(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) {
            list[i] = dynamic_cast<T*>(targets[i]);
        }
        static_cast<std::vector<Ref<T>>*>(field)->swap(list);
    }

    template <class Class, class Method>
    Bindings& AddHandler(std::string_view name, Method method) {
        const auto call = [](Component& target, AnyMethod any, const void*, std::string_view) {
            (dynamic_cast<Class&>(target).*any.As<Method>())();
        };
        Offer({name, AnyMethod(method), nullptr, call, nullptr});
        return *this;
    }

    template <class Class, class Method, class Parameter>
    Bindings& AddHandler(std::string_view name, Method method) {
        const auto call = [](Component& target, AnyMethod any, const void* value, std::string_view text) {
            (dynamic_cast<Class&>(target).*any.As<Method>())(Argument<Parameter>(value, text));
        };
        HandlerMethod handler{name, AnyMethod(method), &typeid(Parameter), call, nullptr};
        if constexpr (ParsableSetting<Parameter>) {
            handler.checkText = [](std::string_view text) { Argument<Parameter>(nullptr, text); };
        }
        Offer(handler);
        return *this;
    }

    template <class T>
    static T Argument(const void* value, std::string_view text) {
        if constexpr (ParsableSetting<T>) {
            if (!value) {
                T parsed{};
                ParseSetting(text, parsed);
                return parsed;
            }
        }
        return *static_cast<const T*>(value);
    }
};

}  // namespace ember
