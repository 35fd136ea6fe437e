#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"
#include "engine/base/TextId.h"

namespace ember {

class Fields;
class JsonValue;
class ValueRef;

enum class ValueKind {
    Bool,
    /// Also enumerations and text ids.
    Integer,
    Float,
    Double,
    Decimal,
    String,
    DateTime,
    TimeSpan,
    Record,
    /// An optional or a smart pointer.
    Nullable,
    /// A vector or a set.
    List,
    Map,
    Untyped,
};

/// Is shown the entries of a list, map or nullable. Only those of a map have a key.
class EntryVisitor {
public:
    virtual void Visit(const ValueRef* key, ValueRef value) = 0;

protected:
    ~EntryVisitor() = default;
};

/// What code that is not a template must know to read and write one type.
struct ValueType {
    ValueKind kind;

    // Of an integer.
    int size = 0;
    bool isSigned = false;
    const EnumTable* (*names)() = nullptr;

    // Of a record.
    void (*describe)(void* record, Fields& fields) = nullptr;

    // Of a list, map or nullable.
    void (*clear)(void* container) = nullptr;
    void (*addEntry)(void* container, EntryVisitor& filler) = nullptr;
    void (*forEachEntry)(const void* container, EntryVisitor& visitor) = nullptr;
};

namespace detail {

template <class T>
concept RecordLike = requires(T& record, Fields& fields) { record.Describe(fields); };

template <class T>
concept IntegerLike = std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, TextId>;

template <class T>
concept OtherScalar =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Decimal> || std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>;

template <class T>
concept NullableLike = requires(T& value) {
    value.reset();
    *value;
};

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
concept ListLike = requires(T& list, T::value_type item) { list.push_back(std::move(item)); } ||
                   requires(T& set, T::value_type item) { set.Add(item); };

}  // namespace detail

/// What a field of a record can be.
template <class T>
concept FieldType =
    detail::IntegerLike<T> || detail::OtherScalar<T> || std::is_same_v<T, JsonValue> ||
    detail::RecordLike<T> || detail::NullableLike<T> || detail::MapLike<T> || detail::ListLike<T>;

namespace detail {

template <FieldType T>
consteval ValueType MakeValueType();

template <class T>
inline constexpr ValueType VALUE_TYPE = MakeValueType<T>();

}  // namespace detail

/// Points at a value of any field type. Readers and writers work on these, so they are compiled once
/// and a record costs only its `Describe`.
class ValueRef {
public:
    template <FieldType T>
        requires(!std::is_const_v<T>)
    ValueRef(T& value) : address(&value), type(&detail::VALUE_TYPE<T>) {}

    /// For code that will only look at the value.
    template <FieldType T>
    static ValueRef ForReading(const T& value) {
        return ValueRef(const_cast<T&>(value));
    }

    ValueKind Kind() const { return type->kind; }
    /// A flag, number, text, date or span.
    bool IsScalar() const { return Kind() < ValueKind::Record; }

    /// Null unless the value is of just that type.
    template <FieldType T>
    T* As() const {
        return type == &detail::VALUE_TYPE<T> ? static_cast<T*>(address) : nullptr;
    }

    /// Of a scalar: every digit of a number, a `NAMED_ENUM` value by name, a date as ISO 8601.
    std::string ToText() const;
    /// Of a scalar: takes what `ToText` gives, and also 2.0 for 2 and a number for a name.
    /// Throws `ParseError`.
    void SetFromText(std::string_view text) const;
    /// Of an integer: its number, even where it has a name.
    std::string IntegerText() const;
    /// Whether this is a `NAMED_ENUM` holding a number that it has no name for.
    bool IsUndefinedEnum() const;

    /// Of a record.
    void ListFields(Fields& fields) const { type->describe(address, fields); }

    /// Of a list, map or nullable. `filler` is shown a new entry to fill in, which is then added.
    void AddEntry(EntryVisitor& filler) const { type->addEntry(address, filler); }
    void ForEachEntry(EntryVisitor& visitor) const { type->forEachEntry(address, visitor); }
    void Clear() const { type->clear(address); }

private:
    void SetIntegerFromText(std::string_view text) const;

    void* address;
    const ValueType* type;
};

namespace detail {

template <class T>
void DescribeRecord(void* record, Fields& fields) {
    static_cast<T*>(record)->Describe(fields);
}

template <class T>
void ClearContainer(void* container) {
    *static_cast<T*>(container) = T();
}

template <class T>
void FillNullable(T& nullable, EntryVisitor& filler) {
    if constexpr (requires { typename T::element_type; }) {
        auto* value = new std::remove_const_t<typename T::element_type>();
        nullable.reset(value);
        filler.Visit(nullptr, *value);
    } else {
        filler.Visit(nullptr, nullable.emplace());
    }
}

template <class T>
void AddEntry(void* address, EntryVisitor& filler) {
    T& container = *static_cast<T*>(address);
    if constexpr (NullableLike<T>) {
        FillNullable(container, filler);
    } else if constexpr (MapLike<T>) {
        auto key = typename T::key_type();
        auto value = typename T::mapped_type();
        const ValueRef keyRef(key);
        filler.Visit(&keyRef, value);
        container[key] = std::move(value);
    } else {
        auto item = typename T::value_type();
        filler.Visit(nullptr, item);
        if constexpr (requires { container.Add(item); }) {
            container.Add(item);
        } else {
            container.push_back(std::move(item));
        }
    }
}

template <class Map>
decltype(auto) WrittenKey(const typename Map::key_type& key) {
    if constexpr (requires { typename Map::written_key_type; }) {
        return static_cast<Map::written_key_type>(key);
    } else {
        return key;
    }
}

template <class T>
void ForEachEntry(const void* address, EntryVisitor& visitor) {
    const T& container = *static_cast<const T*>(address);
    if constexpr (NullableLike<T>) {
        if (container) {
            visitor.Visit(nullptr, ValueRef::ForReading(*container));
        }
    } else if constexpr (MapLike<T>) {
        for (const auto& [key, value] : container) {
            const auto& written = WrittenKey<T>(key);
            const ValueRef keyRef = ValueRef::ForReading(written);
            visitor.Visit(&keyRef, ValueRef::ForReading(value));
        }
    } else {
        for (const typename T::value_type& item : container) {
            visitor.Visit(nullptr, ValueRef::ForReading(item));
        }
    }
}

template <FieldType T>
consteval ValueKind KindOf() {
    if constexpr (IntegerLike<T>) {
        return std::is_same_v<T, bool> ? ValueKind::Bool : ValueKind::Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::is_same_v<T, float> ? ValueKind::Float : ValueKind::Double;
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return ValueKind::Decimal;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ValueKind::String;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ValueKind::DateTime;
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return ValueKind::TimeSpan;
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        return ValueKind::Untyped;
    } else if constexpr (RecordLike<T>) {
        return ValueKind::Record;
    } else if constexpr (NullableLike<T>) {
        return ValueKind::Nullable;
    } else {
        return MapLike<T> ? ValueKind::Map : ValueKind::List;
    }
}

template <FieldType T>
consteval ValueType MakeValueType() {
    constexpr ValueKind KIND = KindOf<T>();
    ValueType type{KIND};
    if constexpr (std::is_enum_v<T>) {
        type = {KIND, sizeof(T), std::is_signed_v<std::underlying_type_t<T>>, EnumTableOf<T>};
    } else if constexpr (KIND == ValueKind::Integer) {
        type = {KIND, sizeof(T), !std::is_unsigned_v<T>};
    } else if constexpr (KIND == ValueKind::Record) {
        type.describe = DescribeRecord<T>;
    } else if constexpr (KIND == ValueKind::Nullable || KIND == ValueKind::List || KIND == ValueKind::Map) {
        type.clear = ClearContainer<T>;
        type.addEntry = AddEntry<T>;
        type.forEachEntry = ForEachEntry<T>;
    }
    return type;
}

}  // namespace detail
}  // namespace ember
