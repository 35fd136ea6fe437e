#pragma once

#include <atomic>
#include <optional>
#include <type_traits>
#include <utility>

namespace ember {

/// Destroys the value of every `Resettable`, newest first, so that each starts afresh on its next use.
void ResetStatics();

/// The part of `Resettable` that does not depend on its type.
class ResettableBase {
public:
    ResettableBase(const ResettableBase&) = delete;
    ResettableBase& operator=(const ResettableBase&) = delete;

protected:
    constexpr ResettableBase() = default;
    ~ResettableBase() = default;

    void* Value() {
        void* existing = value.load(std::memory_order_acquire);
        return existing ? existing : CreateOnce();
    }

private:
    friend void ResetStatics();

    virtual void* Create() const = 0;
    virtual void Destroy(void* old) const = 0;
    void* CreateOnce();

    std::atomic<void*> value = nullptr;
    ResettableBase* older = nullptr;
};

/// A mutable static that `ResetStatics` puts back, so that each test starts clean:
///
///     Resettable<int> nextId{1};
///     Resettable<std::vector<Popup>> queue;
///
/// The value is made on first use and is not destroyed at exit, so the order in which statics come and go
/// does not matter. Only for variables of static storage.
template <class T>
class Resettable final : ResettableBase {
public:
    constexpr Resettable() = default;
    constexpr Resettable(T initial) : initial(std::move(initial)), copy(&Copy) {}

    T& Get() { return *static_cast<T*>(Value()); }
    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }

    Resettable& operator=(T newValue) {
        Get() = std::move(newValue);
        return *this;
    }

private:
    static T* Copy(const T& source) { return new T(source); }

    void* Create() const override {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!copy) {
                return new T();
            }
        }
        return copy(initial.value());
    }

    void Destroy(void* old) const override { delete static_cast<T*>(old); }

    std::optional<T> initial;
    // Set only with an initial value, so that types which cannot be copied work too.
    T* (*copy)(const T&) = nullptr;
};

}  // namespace ember
