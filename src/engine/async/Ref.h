#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/async/Object.h"

namespace ember {

[[noreturn]] void ThrowAbsentRef(const std::type_info& pointerType, bool wasSet);

/// The name of a type as written in code, without our namespace. For messages.
std::string TypeName(const std::type_info& type);

/// A weak handle to an `Object`, or to an interface that one implements. It reads as a null pointer
/// once the object has ended, and `->` and `*` then throw NullReferenceError.
/// T may be forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : pointer(object), identity(IdentityOf(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), identity(other.Identity()) {}

    T* Get() const { return identity.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!identity.IsAlive()) {
            ThrowAbsentRef(typeid(T*), pointer != nullptr);
        }
        return pointer;
    }

    /// Absent when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Identity() const { return identity; }

    // Handles compare by identity, so that they keep their place in a map after their objects end.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return identity == other.Identity();
    }
    template <class U>
    bool operator<(const Ref<U>& other) const {
        return identity < other.Identity();
    }

private:
    template <class U>
    static ObjectId IdentityOf(U* object) {
        const auto* base = dynamic_cast<const Object*>(object);
        return base ? base->Identity() : ObjectId{};
    }

    T* pointer = nullptr;
    ObjectId identity;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Appends to a list that nobody tidies: absent entries are dropped before it has to grow.
template <class T>
void AppendAndPrune(std::vector<Ref<T>>& list, std::type_identity_t<Ref<T>> added) {
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
        list.reserve(2 * list.size());
    }
    list.push_back(added);
}

}  // namespace ember

template <class T>
struct std::hash<ember::Ref<T>> {
    size_t operator()(const ember::Ref<T>& ref) const { return ref.Identity().slot; }
};
