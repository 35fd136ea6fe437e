#pragma once

#include <vector>

namespace ember::backend {

/// The base of what a feature declares at namespace scope for the backend to find, so that a new feature
/// edits no shared list.
template <class T>
class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    static const std::vector<const T*>& All() { return List(); }

protected:
    explicit Registered(const T* self) { List().push_back(self); }
    ~Registered() = default;

private:
    static std::vector<const T*>& List() {
        static std::vector<const T*> list;
        return list;
    }
};

}  // namespace ember::backend
