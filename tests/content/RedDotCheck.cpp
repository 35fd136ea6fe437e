#include "tests/content/RedDotCheck.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Regex.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {
namespace {

const Regex RED_DOT(R"(<RedDot\b[^>]*>)");
const Regex TYPE(R"(\btype="([A-Z_0-9]+)\")");
const Regex SWITCHED_OFF(R"(\bactive="false\")");

bool IsManagedName(const std::string& name) {
    const std::optional<ReddotType> type = TryParseEnum<ReddotType>(name);
    return type && IsManaged(*type);
}

}  // namespace

Faults CheckRedDots(const Content& content) {
    Faults faults;
    for (const auto& [path, text] : content.templates) {
        for (const RegexMatch& dot : RED_DOT.Matches(text)) {
            const std::vector<RegexMatch> types = TYPE.Matches(dot.groups[0]);
            if (types.empty() || SWITCHED_OFF.Matches(dot.groups[0]).empty() ||
                !IsManagedName(types.front().groups[1])) {
                continue;
            }
            const auto line = 1 + std::count(text.begin(), text.begin() + dot.End(), '\n');
            faults.push_back(Format("{0}:{1}: red dot of type {2} starts switched off, so it is never seen",
                                    path, line, types.front().groups[1]));
        }
    }
    return faults;
}

}  // namespace ember
