/*
 * Turns a value of any field type into compact JSON by appending to one string. Write picks the
 * form by kind, and containers call back into Visit for each entry, which leads to Write again
 * until scalars are reached. Commas are decided from the last character written, so that string
 * serves as the writer's state along with the nesting depth. A writer is used for one value and
 * then gives its text away.
 */
#include <fmt/core.h>

#include "engine/base/Unicode.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"

namespace ember {
namespace {

// Bytes from 0x80 up fail this test whether char is signed or not, so they reach the code that
// decodes UTF-8.
bool IsPlainAscii(char byte) {
    return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
}

/// Writes one value as JSON. It visits the entries of containers itself.
class JsonWriter final : EntryVisitor {
public:
    // Callable only on a temporary, because the text is moved out and the writer cannot go on
    // afterwards.
    std::string Run(ValueRef value) && {
        Write(value);
        return std::move(text);
    }

private:
    void Write(ValueRef value) {
        switch (value.Kind()) {
            case ValueKind::Bool:
                text += value.ToText();
                break;
            case ValueKind::Integer:
                // An enumeration is written as its number here, even if it has names. Only ToText
                // would give the name.
                text += value.IntegerText();
                break;
            case ValueKind::Float:
            case ValueKind::Double:
            case ValueKind::Decimal:
                WriteReal(value.ToText());
                break;
            case ValueKind::String:
            case ValueKind::DateTime:
            case ValueKind::TimeSpan:
                WriteString(value.ToText());
                break;
            case ValueKind::Record:
                WriteRecord(value);
                break;
            case ValueKind::Nullable:
                WriteNullable(value);
                break;
            case ValueKind::List:
                WriteEntries(value, '[', ']');
                break;
            case ValueKind::Map:
                WriteEntries(value, '{', '}');
                break;
            case ValueKind::Untyped:
                // Only JsonValue has the Untyped kind, so this pointer is not null.
                WriteUntyped(*value.As<JsonValue>());
                break;
        }
    }

    void WriteReal(const std::string& number) {
        // JSON has no numbers for these, and the reader takes them back from texts.
        if (number == "NaN" || number.ends_with("Infinity")) {
            WriteString(number);
            return;
        }
        text += number;
        // Keeps a real recognizable as one: 5 becomes 5.0, while 2.5 and 1E+20 stay as they are.
        if (number.find_first_of(".E") == number.npos) {
            text += ".0";
        }
    }

    // Invalid UTF-8 is mended on the way, because one bad byte would make a whole save unreadable.
    void WriteString(std::string_view string) {
        text += '"';
        // Most strings are keys, which need no escapes at all.
        size_t position = std::ranges::find_if_not(string, IsPlainAscii) - string.begin();
        // The plain start is copied in one piece. The loop then takes over at the first other
        // character and handles the rest one code point at a time, moving position forward as it
        // decodes.
        text += string.substr(0, position);
        while (position < string.size()) {
            WriteCharacter(NextCodePoint(string, position));
        }
        text += '"';
    }

    void WriteCharacter(char32_t codePoint) {
        constexpr std::u32string_view ESCAPED = U"\"\\\b\f\n\r\t";
        constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";

        // The two constants run in parallel: a line feed is at index 4 in the first, and index 4
        // of the second is n. Their order must stay the same.
        if (const size_t index = ESCAPED.find(codePoint); index != ESCAPED.npos) {
            text += '\\';
            text += ESCAPE_LETTERS[index];
        } else if (codePoint < ' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(codePoint));
        } else {
            AppendCodePoint(text, codePoint);
        }
    }

    void WriteRecord(ValueRef record) {
        Open('{');
        for (const Field& field : FieldsOf(record)) {
            Separate();
            WriteKey(field.name);
            Write(field.value);
        }
        Close('}');
    }

    void WriteNullable(ValueRef nullable) {
        const size_t before = text.size();
        nullable.ForEachEntry(*this);
        // An empty nullable visits nothing and leaves the length unchanged, whereas any value
        // written adds at least a character.
        if (text.size() == before) {
            text += "null";
        }
    }

    void WriteEntries(ValueRef container, char opening, char closing) {
        Open(opening);
        container.ForEachEntry(*this);
        Close(closing);
    }

    void WriteUntyped(const JsonValue& value) {
        if (value.IsObject()) {
            // Entries of the object are JsonValues themselves, so they come back here through
            // Visit, and Open counts each level.
            Write(ValueRef::ForReading(value.AsObject()));
        } else if (value.IsArray()) {
            Write(ValueRef::ForReading(value.AsArray()));
        } else if (value.IsString()) {
            WriteString(value.AsString());
        } else if (value.IsNumber()) {
            // The stored text goes out unchanged, so 1.50 keeps its last zero and 5 gets no .0.
            text += value.AsNumber().text;
        } else if (value.IsBool()) {
            text += value.AsBool() ? "true" : "false";
        } else {
            text += "null";
        }
    }

    // Also called for the content of a nullable. The comma, if one was due, is already written by
    // then, so Separate adds no second one.
    void Visit(const ValueRef* key, ValueRef value) override {
        Separate();
        if (key) {
            // Keys use ToText, so a named enumeration appears by name, unlike the same value in a
            // list. A NumberKeyedMap hands over an int instead, which gives a quoted number.
            WriteKey(key->ToText());
        }
        Write(value);
    }

    void WriteKey(std::string_view key) {
        WriteString(key);
        text += ':';
    }

    /// Writes a comma if a whole value came just before.
    void Separate() {
        // After one of these characters a value or key may follow directly. A finished value ends
        // in something else, since even a string that ends in a comma is closed by its quote.
        constexpr std::string_view BEFORE_A_VALUE = "[{:,";
        if (!text.empty() && BEFORE_A_VALUE.find(text.back()) == BEFORE_A_VALUE.npos) {
            text += ',';
        }
    }

    void Open(char bracket) {
        // Limits the recursion as well as the output. Only brackets count, so a nullable adds no
        // level.
        if (++depth > Json::MAX_DEPTH) {
            throw JsonError("The value is nested too deeply to be written as JSON");
        }
        text += bracket;
    }

    void Close(char bracket) {
        --depth;
        text += bracket;
    }

    std::string text;
    int depth = 0;
};

}  // namespace

std::string Json::Write(ValueRef value) {
    return JsonWriter().Run(value);
}

}  // namespace ember
