/*
 * Holds JSON of any shape in one variant, whose active alternative decides what the Is methods
 * answer and which accessor succeeds. The accessors share Require, which throws JsonError on a
 * mismatch. Typed values come in by being written as JSON text and parsed again, so the writer's
 * rules also shape what is stored here.
 */
#include "engine/json/JsonValue.h"

#include <ostream>

namespace ember {
namespace {

// Variant is deduced with its constness, so the same template serves the const and the mutable
// accessors. The reference points into the value itself and must not outlive its current content.
template <class Held, class Variant>
auto& Require(Variant& value, const std::string& expected) {
    auto* held = std::get_if<Held>(&value);
    if (!held) {
        throw JsonError("The JSON value is not " + expected);
    }
    return *held;
}

}  // namespace

// The variant starts in its first alternative, std::monostate, which stands for null.
JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(const char* text) : value(std::string(text)) {}
JsonValue::JsonValue(std::string_view text) : value(std::string(text)) {}
JsonValue::JsonValue(std::string text) : value(std::in_place_type<std::string>, std::move(text)) {}
JsonValue::JsonValue(JsonArray items) : value(std::in_place_type<JsonArray>, std::move(items)) {}
JsonValue::JsonValue(JsonObject members) : value(std::in_place_type<JsonObject>, std::move(members)) {}
JsonValue::JsonValue(JsonNumber number) : value(std::move(number)) {}

JsonValue::JsonValue(ValueRef source) {
    // A flag is copied directly. Anything else takes the trip through text, so a double NaN, which
    // is written in quotes, becomes a string here, and a source nested too deeply throws
    // JsonError.
    if (const bool* flag = source.As<bool>()) {
        value = *flag;
    } else {
        *this = Parse(Json::Write(source));
    }
}

JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// By value, so that a value can be replaced by one of its own members.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    // The parameter owns its content by now, so nothing is read from the old tree while it is
    // being replaced.
    value = std::move(other.value);
    return *this;
}

JsonValue JsonValue::Parse(std::string_view text) {
    return Json::Parse<JsonValue>(text);
}

bool JsonValue::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}

bool JsonValue::IsBool() const {
    return std::holds_alternative<bool>(value);
}

bool JsonValue::IsNumber() const {
    return std::holds_alternative<JsonNumber>(value);
}

bool JsonValue::IsString() const {
    return std::holds_alternative<std::string>(value);
}

bool JsonValue::IsArray() const {
    return std::holds_alternative<JsonArray>(value);
}

bool JsonValue::IsObject() const {
    return std::holds_alternative<JsonObject>(value);
}

bool JsonValue::AsBool() const {
    return Require<bool>(value, "true or false");
}

const JsonNumber& JsonValue::AsNumber() const {
    return Require<JsonNumber>(value, "a number");
}

const std::string& JsonValue::AsString() const {
    return Require<std::string>(value, "a text");
}

const JsonArray& JsonValue::AsArray() const {
    return Require<JsonArray>(value, "an array");
}

JsonArray& JsonValue::AsArray() {
    return Require<JsonArray>(value, "an array");
}

const JsonObject& JsonValue::AsObject() const {
    return Require<JsonObject>(value, "an object");
}

JsonObject& JsonValue::AsObject() {
    return Require<JsonObject>(value, "an object");
}

const JsonValue* JsonValue::Find(const std::string& key) const {
    // The kind is checked first because AsObject would throw, which is what At relies on.
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const JsonValue& JsonValue::At(const std::string& key) const {
    return AsObject().At(key);
}

std::string JsonValue::ToJson() const {
    return Json::Write(*this);
}

bool JsonValue::operator==(const JsonValue& other) const {
    // The alternatives must match before their contents are compared, so the number 1 and the
    // string "1" differ.
    return value == other.value;
}

std::ostream& operator<<(std::ostream& stream, const JsonValue& value) {
    return stream << value.ToJson();
}

}  // namespace ember
