/*
 * Builds a table of enumerator names and values from the text of a declaration, then looks up
 * either from the other. The constructor adds entries in order, and `Evaluate` resolves a name
 * through `Parse` against those already added, so a value can refer only to earlier names. The
 * table keeps views, so its source text must outlive it; `NAMED_ENUM` passes string literals.
 */
#include "engine/base/Enum.h"

#include <charconv>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

std::optional<int> ParseWhole(std::string_view text, int base) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base);
    // The whole text must be used, so "12a" is refused.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    int next = 0;
    // A comma after the last item leaves an empty one, which is dropped.
    for (const std::string_view item : SplitViews(declaration, ",", SplitOptions::RemoveEmpty)) {
        const size_t equals = item.find('=');
        const int value = equals == item.npos ? next : Evaluate(item.substr(equals + 1));
        entries.push_back({TrimView(item.substr(0, equals)), value});
        // Follows the language: after `None = -1` comes 0, and after `Rare = 100` comes 101.
        next = value + 1;
    }
}

int EnumTable::Evaluate(std::string_view expression) const {
    // `|` binds more loosely than `<<`, so it must be split first: "1 << 2 | 1" is 4 | 1, which is
    // 5.
    if (const size_t bar = expression.find('|'); bar != expression.npos) {
        return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
    }
    if (const size_t shift = expression.find("<<"); shift != expression.npos) {
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    }

    const std::string term = Replace(TrimView(expression), "'", "");
    // `from_chars` does not accept the "0x" prefix, so it is cut off.
    return term.starts_with("0x") ? ParseWhole(term.substr(2), 16).value() : Parse(term);
}

// When names share a value, the one declared first is found.
const EnumTable::Entry* EnumTable::Find(int64_t value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) {
            return &entry;
        }
    }
    return nullptr;
}

std::string EnumTable::NameOf(int64_t value) const {
    const Entry* entry = Find(value);
    return entry ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumTable::TryParse(std::string_view text, bool ignoreCase) const {
    text = TrimView(text);
    for (const Entry& entry : entries) {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, text) : entry.name == text) {
            return entry.value;
        }
    }
    return ParseWhole(text, 10);
}

int EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    if (const auto value = TryParse(text, ignoreCase)) {
        return *value;
    }
    throw ParseError(text, "a value of " + std::string(typeName));
}

}  // namespace ember
