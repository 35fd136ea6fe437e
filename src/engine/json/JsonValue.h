#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"

namespace ember {

using JsonArray = std::vector<JsonValue>;

/// Also the way to write a body that has no record: `JsonObject{{"id", id}, {"list", records}}`.
using JsonObject = OrderedMap<std::string, JsonValue>;

/// A number as it was written, so that no digit is lost on the way through.
struct JsonNumber {
    std::string text;

    bool operator==(const JsonNumber&) const = default;
};

/// JSON of any shape. It can be made from, and turned into, anything that a field can hold.
class JsonValue {
public:
    /// Null.
    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(const char* text);
    JsonValue(std::string_view text);
    JsonValue(std::string text);
    JsonValue(JsonArray items);
    JsonValue(JsonObject members);
    explicit JsonValue(JsonNumber number);
    explicit JsonValue(ValueRef source);

    template <FieldType T>
    JsonValue(const T& source) : JsonValue(ValueRef::ForReading(source)) {}

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    static JsonValue Parse(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// These throw `JsonError` when the value is of another kind.
    bool AsBool() const;
    const JsonNumber& AsNumber() const;
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    /// Converts by the rules of `Json::Parse`: `As<int>()`, `As<Decimal>()`, `As<WingDto>()`.
    template <FieldType T>
    T As() const {
        return Json::Parse<T>(ToJson());
    }

    /// Null unless this is an object with that key.
    const JsonValue* Find(const std::string& key) const;
    /// Throws when this is not an object or lacks the key.
    const JsonValue& At(const std::string& key) const;

    std::string ToJson() const;

    /// Numbers are equal when they are written alike. The order of keys does not count.
    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::monostate, bool, JsonNumber, std::string, JsonArray, JsonObject> value;
};

std::ostream& operator<<(std::ostream& stream, const JsonValue& value);

}  // namespace ember
