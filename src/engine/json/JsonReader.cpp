// The library's checks for misuse assert on malformed text too, which must only ever be an error.
#define SIMDJSON_DEVELOPMENT_CHECKS 0
#include <simdjson.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/ExactJson.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/json/JsonValue.h"

namespace ember {
namespace {

namespace ondemand = simdjson::ondemand;
using ondemand::json_type;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Hands each new entry of a container to a function.
template <class Fill>
class EntryFiller final : public EntryVisitor {
public:
    explicit EntryFiller(Fill fill) : fill(fill) {}

    void Visit(const ValueRef* key, ValueRef value) override { fill(key, value); }

private:
    Fill fill;
};

template <class Fill>
void AddEntry(ValueRef container, Fill fill) {
    EntryFiller filler(fill);
    container.AddEntry(filler);
}

/// Looks from `next` on, where the key usually is, and leaves `next` just past the field that it finds.
Field* FindField(std::vector<Field>& fields, std::string_view name, size_t& next) {
    for (size_t tried = 0; tried < fields.size(); ++tried) {
        Field& field = fields[next++ % fields.size()];
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

/// Reads one text straight into its target, in a single pass. Numbers are taken as text, so none passes
/// through a double.
class JsonReader {
public:
    // The parser treats a lone scalar differently from one in an array, so every text is put into an array.
    JsonReader(std::string_view text, Json::Mode mode, bool isExact = false)
        : text(text), wrapped("[" + std::string(text) + "]"), mode(mode), isExact(isExact) {}

    void Run(ValueRef target) {
        ondemand::parser parser;
        ondemand::document document;
        if (const auto error = parser.iterate(wrapped).get(document)) {
            position = detail::FindBadCharacter(text);
            Fail(simdjson::error_message(error));
        }

        try {
            ReadDocument(document, target);
        } catch (const simdjson::simdjson_error& error) {
            if (const char* location = nullptr; !document.current_location().get(location)) {
                MoveTo(location);
            }
            Fail(error.error() == simdjson::TAPE_ERROR
                     ? "a comma, colon or bracket is missing or out of place"
                     : error.what());
        } catch (const ParseError& error) {
            Fail(error.what());
        }

        if (!unknownKeys.empty()) {
            throw JsonError("Unknown keys in JSON: " + Join(", ", unknownKeys));
        }
    }

private:
    /// One level of the way from the root to the value being read: a key, or else an index.
    struct Step {
        std::string_view key;
        int index = -1;
    };

    void ReadDocument(ondemand::document& document, ValueRef target) {
        int count = 0;
        for (ondemand::value value : document.get_array()) {
            if (++count > 1) {
                MoveTo(value.raw_json_token().data());
                break;
            }
            Read(value, target);
        }
        if (count != 1 || document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
            throw ParseError("the text must hold exactly one value");
        }
    }

    void Read(ondemand::value value, ValueRef target) {
        const std::string_view token = value.raw_json_token();
        MoveTo(token.data());

        if (target.Kind() == ValueKind::Untyped) {
            *target.As<JsonValue>() = ReadUntyped(value);
        } else if (token.starts_with('n')) {
            ReadNull(value, target);
        } else if (target.IsScalar()) {
            ReadScalar(value, target);
        } else if (target.Kind() == ValueKind::Record) {
            ReadRecord(value, target);
        } else if (target.Kind() == ValueKind::List) {
            ReadList(value, target);
        } else if (target.Kind() == ValueKind::Map) {
            ReadMap(value, target);
        } else {
            AddEntry(target, [&](const ValueRef*, ValueRef held) { Read(value, held); });
        }
    }

    void ReadScalar(ondemand::value value, ValueRef target) const {
        if (isExact) {
            RequireOwnType(value, target);
        }
        const std::string_view scalar = ScalarText(value);
        target.SetFromText(scalar);
        if (mode == Json::Mode::Strict && target.IsUndefinedEnum()) {
            throw ParseError(scalar, "a value of its enumeration");
        }
    }

    /// A whole number or a flag must not come in quotes, nor a whole number with a fraction or an exponent,
    /// and a text must come as one. Reals may come in quotes, since JSON cannot write some of them.
    static void RequireOwnType(ondemand::value value, ValueRef target) {
        const std::string_view token = value.raw_json_token();
        const bool isQuoted = token.starts_with('"');
        const ValueKind kind = target.Kind();
        if ((kind == ValueKind::Bool || kind == ValueKind::Integer) && isQuoted) {
            throw ParseError("expected a number or a flag, not a text");
        }
        if (kind == ValueKind::Integer && !IsWholeNumber(token)) {
            throw ParseError("expected a whole number");
        }
        if (kind == ValueKind::String && !isQuoted) {
            throw ParseError("expected a text");
        }
    }

    /// Digits with an optional sign, as the token stands before the white space after it.
    static bool IsWholeNumber(std::string_view token) {
        token = token.substr(0, token.find_first_of(" \t\r\n,]}"));
        if (token.starts_with('-')) {
            token.remove_prefix(1);
        }
        return !token.empty() && std::ranges::all_of(token, [](char c) { return c >= '0' && c <= '9'; });
    }

    static void ReadNull(ondemand::value value, ValueRef target) {
        ScalarText(value);
        if (target.Kind() == ValueKind::Nullable) {
            target.Clear();
        }
    }

    /// The contents of a string, or the checked token of a number, flag or null.
    static std::string_view ScalarText(ondemand::value value) {
        std::string_view token = value.raw_json_token();
        if (token.starts_with('"')) {
            return value.get_string();
        }
        if (token.starts_with('{') || token.starts_with('[')) {
            throw ParseError("expected a single value, not an object or array");
        }

        token = token.substr(0, token.find_last_not_of(" \t\r\n") + 1);
        if (!detail::IsJsonNumber(token) && token != "true" && token != "false" && token != "null") {
            throw ParseError(token, "a JSON value");
        }
        return token;
    }

    JsonValue ReadUntyped(ondemand::value value) {
        const std::string_view token = value.raw_json_token();
        if (token.starts_with('{')) {
            JsonObject members;
            ReadMap(value, members);
            return members;
        }
        if (token.starts_with('[')) {
            JsonArray items;
            ReadList(value, items);
            return items;
        }

        const std::string_view scalar = ScalarText(value);
        if (token.starts_with('"')) {
            return scalar;
        }
        if (scalar == "true" || scalar == "false") {
            return scalar == "true";
        }
        return scalar == "null" ? JsonValue() : JsonValue(JsonNumber{std::string(scalar)});
    }

    void ReadRecord(ondemand::value value, ValueRef record) {
        std::vector<Field> fields = FieldsOf(record);
        size_t next = 0;
        ForEachMember(value, [&](std::string_view key, ondemand::value member) {
            if (Field* field = FindField(fields, key, next)) {
                // The mark stays only on those that are still owed.
                field->isRequired &= member.raw_json_token().starts_with('n');
                Read(member, field->value);
            } else {
                PassOver(member);
            }
        });

        if (const auto owed = std::ranges::find_if(fields, &Field::isRequired); owed != fields.end()) {
            throw ParseError(Format("{0} is missing", owed->name));
        }
    }

    // The value is read all the same, because the parser does not check what it skips.
    void PassOver(ondemand::value value) {
        if (mode == Json::Mode::Strict || isExact) {
            unknownKeys.push_back(Path());
        }
        JsonValue ignored;
        Read(value, ignored);
    }

    void ReadMap(ondemand::value value, ValueRef map) {
        map.Clear();
        ForEachMember(value, [&](std::string_view key, ondemand::value member) {
            AddEntry(map, [&](const ValueRef* newKey, ValueRef newValue) {
                MoveTo(member.raw_json_token().data());
                newKey->SetFromText(key);
                Read(member, newValue);
            });
        });
    }

    void ReadList(ondemand::value value, ValueRef list) {
        Enter(value, json_type::array, "an array");
        list.Clear();
        for (ondemand::value item : value.get_array()) {
            ++path.back().index;
            AddEntry(list, [&](const ValueRef*, ValueRef newItem) { Read(item, newItem); });
        }
        path.pop_back();
    }

    template <class Visit>
    void ForEachMember(ondemand::value value, Visit visit) {
        Enter(value, json_type::object, "an object");
        std::set<std::string, std::less<>> seen;
        for (ondemand::field member : value.get_object()) {
            const std::string_view key = member.unescaped_key();
            path.back().key = key;
            if (isExact && !seen.emplace(key).second) {
                throw ParseError("the key comes twice");
            }
            visit(key, member.value());
        }
        path.pop_back();
    }

    void Enter(ondemand::value value, json_type expected, std::string_view description) {
        if (value.type() != expected) {
            throw ParseError(Format("expected {0}", description));
        }
        if (path.size() == Json::MAX_DEPTH) {
            throw ParseError("the value is nested too deeply");
        }
        path.emplace_back();
    }

    void MoveTo(const char* location) { position = std::max<ptrdiff_t>(location - wrapped.data() - 1, 0); }

    /// Such as $.wings[2].level
    std::string Path() const {
        std::string joined = "$";
        for (const Step& step : path) {
            if (step.index >= 0) {
                joined += Format("[{0}]", step.index);
            } else if (!step.key.empty()) {
                joined.append(".").append(step.key);
            }
        }
        return joined;
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw JsonError(
            Format("Bad JSON at {0} ({1}): {2}", Path(), detail::DescribePosition(text, position), fault));
    }

    std::string_view text;
    simdjson::padded_string wrapped;
    Json::Mode mode;
    bool isExact;
    size_t position = 0;
    std::vector<Step> path;
    std::vector<std::string> unknownKeys;
};

}  // namespace

namespace {

void Read(std::string_view text, ValueRef target, Json::Mode mode, bool isExact) {
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }

    if (target.Kind() == ValueKind::Nullable && IsBlank(text)) {
        target.Clear();
    } else {
        JsonReader(text, mode, isExact).Run(target);
    }
}

}  // namespace

void Json::ReadInto(std::string_view text, ValueRef target, Mode mode) {
    Read(text, target, mode, false);
}

void Json::ReadExactly(std::string_view text, ValueRef target) {
    Read(text, target, Mode::Lenient, true);
}

}  // namespace ember
