#include "engine/scene/ParseSetting.h"

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

std::optional<Color> (*findNamedColor)(std::string_view name) = nullptr;

std::vector<float> ParseNumbers(std::string_view text, size_t fewest, size_t most,
                                std::string_view expected) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(Replace(text, ",", " "), ' ', SplitOptions::RemoveEmpty)) {
        numbers.push_back(ParseFloat(piece));
    }
    if (numbers.size() < fewest || numbers.size() > most) {
        throw ParseError(text, expected);
    }
    return numbers;
}

}  // namespace

void ParseSetting(std::string_view text, bool& value) {
    value = ParseBool(text);
}

void ParseSetting(std::string_view text, int& value) {
    value = ParseInt(text);
}

void ParseSetting(std::string_view text, int64_t& value) {
    value = ParseInt64(text);
}

void ParseSetting(std::string_view text, float& value) {
    value = ParseFloat(text);
}

void ParseSetting(std::string_view text, double& value) {
    value = ParseDouble(text);
}

void ParseSetting(std::string_view text, std::string& value) {
    value = text;
}

void ParseSetting(std::string_view text, TextId& value) {
    value.value = ParseInt(text);
}

void ParseSetting(std::string_view text, Vector2& value) {
    const std::vector<float> numbers = ParseNumbers(text, 1, 2, "one or two numbers");
    value = {numbers.front(), numbers.back()};
}

void ParseSetting(std::string_view text, Vector3& value) {
    const std::vector<float> numbers = ParseNumbers(text, 1, 3, "one to three numbers");
    if (numbers.size() == 1) {
        value = Vector3::One() * numbers[0];
    } else {
        value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
    }
}

void ParseSetting(std::string_view text, Rect& value) {
    const std::vector<float> numbers = ParseNumbers(text, 4, 4, "four numbers");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseSetting(std::string_view text, Color& value) {
    const std::optional<Color> named = findNamedColor ? findNamedColor(text) : std::nullopt;
    value = named ? *named : Color::Parse(text);
}

bool SetColorNames(std::optional<Color> (*find)(std::string_view name)) {
    findNamedColor = find;
    return true;
}

std::vector<std::string_view> SplitSettingList(std::string_view text) {
    std::vector<std::string_view> items;
    for (const std::string_view piece : SplitViews(text, Contains(text, ";") ? ";" : ",")) {
        if (!IsBlank(piece)) {
            items.push_back(TrimView(piece));
        }
    }
    return items;
}

int ParseEnumSetting(std::string_view text, const EnumTable* names) {
    return names ? names->Parse(text, true) : ParseInt(text);
}

}  // namespace ember
