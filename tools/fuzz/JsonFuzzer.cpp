// Feeds the JSON reader arbitrary text. It may refuse it with a JsonError, and must do nothing worse.

#include <cstdlib>

#include "engine/json/JsonValue.h"

namespace ember {
namespace {

struct Sample {
    int16_t integer = 0;
    double real = 0;
    Decimal decimal;
    DateTime time;
    TimeSpan span;
    std::optional<std::string> text;
    OrderedMap<DayOfWeek, bool> map;
    std::vector<Sample> list;

    void Describe(Fields& f) {
        f("i", integer)("r", real)("d", decimal)("t", time)("s", span)("x", text)("m", map)("l", list);
    }
};

/// Whatever is accepted must be written in a form that reads back the same.
template <class T>
void CheckRoundTrip(std::string_view text) {
    T value{};
    try {
        Json::ReadInto(text, value);
    } catch (const JsonError&) {
        return;
    }

    const std::string written = Json::Write(value);
    if (Json::Write(Json::Parse<T>(written)) != written) {
        std::abort();
    }
}

}  // namespace
}  // namespace ember

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    ember::CheckRoundTrip<ember::JsonValue>({data, size});
    ember::CheckRoundTrip<ember::Sample>({data, size});
    return 0;
}
