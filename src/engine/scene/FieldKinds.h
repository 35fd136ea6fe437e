#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/ControlEvent.h"

// What `Bindings` records about a field, with its type erased, for the template builder and for cloning.

namespace ember {

class Bindings;
class Node;
class TemplateRef;

struct ValueField {
    void* address;
    /// Null for state that only a clone copies.
    void (*parse)(std::string_view text, void* address);
    void (*copy)(const void* from, void* to);
};

/// The operations on a `Ref<T>` or on a list of them.
struct ReferenceType {
    const std::type_info& target;
    bool isList;

    /// The node itself or its component of the wanted type; null when it has none.
    Object* (*select)(Node& node);
    /// Absent entries are null.
    std::vector<Object*> (*get)(const void* address);
    void (*set)(void* address, const std::vector<Object*>& targets);
};

struct ReferenceField {
    void* address;
    const ReferenceType* type;
};

struct TemplateField {
    TemplateRef* address;
};

struct EventField {
    BoundHandlers* address;
    /// Null for an event without a value.
    const std::type_info* value;
};

/// A struct that has its own `Bind`, or a list of them.
struct GroupField {
    void* address;
    /// Both null for a single struct.
    size_t (*size)(const void* address);
    void (*resize)(void* address, size_t size);
    void (*bind)(void* address, size_t index, Bindings& b);
};

enum class FieldUse {
    REQUIRED,
    OPTIONAL,
    CLONE_ONLY
};

}  // namespace ember
