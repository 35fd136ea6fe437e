/*
 * Searches the text of the templates for red dots and reports two ways in which a player would
 * miss one. The first check looks at single tags that start switched off. The second collects the
 * types placed in templates, adds those given in code, and compares them with the types that the
 * game lights. Both return their faults as text, and an empty list means that none was found.
 */
#include "tests/content/RedDotCheck.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Regex.h"
#include "ui/red_dots/ReddotTree.h"

namespace ember {
namespace {

// The class `[^>]` also takes line breaks, so a tag spread over several lines is found whole.
const Regex RED_DOT(R"(<RedDot\b[^>]*>)");
// The backslash before the last quote keeps the bracket and the quote apart, since together they
// would end the raw string. The `\b` keeps an attribute such as subtype from matching.
const Regex TYPE(R"(\btype="([A-Z_0-9]+)\")");
const Regex SWITCHED_OFF(R"(\bactive="false\")");

bool IsManagedName(const std::string& name) {
    const std::optional<ReddotType> type = TryParseEnum<ReddotType>(name);
    return type && IsManaged(*type);
}

// Gives nothing both for a dot without a type and for a type that the enumeration does not know.
std::optional<ReddotType> TypeOf(const RegexMatch& dot) {
    const std::vector<RegexMatch> types = TYPE.Matches(dot.groups[0]);
    return types.empty() ? std::nullopt : TryParseEnum<ReddotType>(types.front().groups[1]);
}

std::vector<ReddotType> PlacedTypes(const Content& content) {
    std::vector<ReddotType> placed;
    for (const auto& [path, text] : content.templates) {
        for (const RegexMatch& dot : RED_DOT.Matches(text)) {
            if (const std::optional<ReddotType> type = TypeOf(dot)) {
                placed.push_back(*type);
            }
        }
    }
    return placed;
}

}  // namespace

Faults CheckRedDots(const Content& content) {
    Faults faults;
    for (const auto& [path, text] : content.templates) {
        for (const RegexMatch& dot : RED_DOT.Matches(text)) {
            const std::vector<RegexMatch> types = TYPE.Matches(dot.groups[0]);
            // The test for an empty list must come first, because the last condition reads its
            // front element.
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

Faults CheckUnshownRedDots(const Content& content, const LitRedDots& dots) {
    std::vector<ReddotType> shown = PlacedTypes(content);
    shown.insert(shown.end(), dots.givenByCode.begin(), dots.givenByCode.end());
    const auto isShown = [&](ReddotType type) { return std::ranges::count(shown, type) > 0; };
    Faults faults;
    for (const ReddotType type : dots.lit) {
        // A dot further up the tree is enough: a lit type with no dot of its own passes if any of
        // its ancestors is shown.
        if (!isShown(type) && std::ranges::none_of(dots.tree.AncestorsOf(type), isShown)) {
            faults.push_back(
                Format("red dot {0} lights up, but no screen shows it or a dot above it", EnumName(type)));
        }
    }
    return faults;
}

}  // namespace ember
