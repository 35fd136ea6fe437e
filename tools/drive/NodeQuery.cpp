/*
 * Turns a script's query into visible nodes, and describes nodes by their words, looks and
 * classes. A query starts from every visible node in tree order; it then either keeps those whose
 * words match a label, or narrows the set step by step along a path. Labels given by id are
 * resolved into fixed pieces of text when they are built, and matching compares a node's words
 * with those pieces.
 */
#include "tools/drive/NodeQuery.h"

#include <fmt/format.h>

#include <ranges>

#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/graphics/text/Markup.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/Text.h"
#include "tools/drive/Driver.h"

namespace ember {
namespace {

constexpr std::string_view TEXT_PREFIX = "text=";
/// A text by its id, read in the run's language, so that one script walks the game in every language.
constexpr std::string_view TEXT_ID_PREFIX = "lmk=";
constexpr char VALUE_SEPARATOR = '|';
constexpr std::string_view ANY_VALUE = "*";
/// Stands in the formatted text where any words may be; no text of the game holds it.
constexpr std::string_view ANY_MARK = "\x1F";

// A disabled group does not hide the node, whatever its alpha.
bool HidesItself(const Node& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    return !node.ActiveSelf() || (group && group->Enabled() && group->Alpha() <= 0);
}

// Returning at a hidden node drops everything below it too. Parents are added before their
// children, and the `[index]` of a path step counts in this order.
void CollectVisible(Node& node, std::vector<Node*>& found) {
    if (HidesItself(node)) {
        return;
    }

    found.push_back(&node);
    for (Node* child : node.ChildrenView()) {
        CollectVisible(*child, found);
    }
}

std::vector<Node*> AllVisible() {
    std::vector<Node*> found;
    for (Node* root : Node::Roots()) {
        CollectVisible(*root, found);
    }
    return found;
}

// Derived classes match as well. The type is null when the step's name is no known class, and then
// only node names can match.
bool HasClass(const Node& node, const ComponentType* type) {
    return type && std::ranges::any_of(node.Components(), type->isBaseOf);
}

/// Those of the candidates that one step of a path names: `name`, `Class`, or either with `[index]`.
std::vector<Node*> Matching(std::vector<Node*> candidates, std::string_view step) {
    // For `Slot[2]` the bracket is at 4, so the name is `Slot`. Without a closing bracket at the
    // end, the position is `npos` and `substr` takes the whole step.
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    const std::string_view name = step.substr(0, bracket);
    const ComponentType* type = ComponentType::Find(name);
    std::erase_if(candidates,
                  [&](const Node* node) { return node->Name() != name && !HasClass(*node, type); });
    if (bracket == std::string_view::npos) {
        return candidates;
    }

    // The index counts from zero over all matches in scope, not per parent: `Slot[2]` is the
    // third. One past the end yields no node rather than an error.
    const auto index = static_cast<size_t>(ParseInt(Trim(step.substr(bracket), "[]")));
    return index < candidates.size() ? std::vector{candidates[index]} : std::vector<Node*>{};
}

// A node is not below itself, so `Panel/Panel` needs two nested ones.
bool IsBelowAny(const Node& node, const std::vector<Node*>& ancestors) {
    return std::ranges::any_of(ancestors,
                               [&](const Node* other) { return &node != other && node.IsChildOf(other); });
}

// An empty label finds nothing; otherwise it would match every node without text, whose words are
// empty too.
std::vector<Node*> Reading(std::vector<Node*> scope, const ScriptText& label) {
    std::erase_if(scope, [&](const Node* node) { return label.IsEmpty() || !label.Matches(WordsOf(*node)); });
    return scope;
}

std::string TextOfId(std::string_view id) {
    return Localization::Dev(TextId{ParseInt(id)});
}

/// A number, written as the game writes it plainly, fills a number's format, as "{0:N0}" or a plural;
/// anything else, as "+4" or "05:00", stands as written.
FormatArgument ValueOf(std::string_view written) {
    if (written == ANY_VALUE) {
        return ANY_MARK;
    }
    if (written.starts_with(TEXT_ID_PREFIX)) {
        return TextOfId(written.substr(TEXT_ID_PREFIX.size()));
    }
    // Writing the number back must give the same characters: `05` would come back as `5`, so it
    // stays text. Whole numbers are tried before real ones, so `12` is passed as an integer.
    if (const std::optional<int64_t> whole = TryParseInt64(written); whole && ToString(*whole) == written) {
        return *whole;
    }
    if (const std::optional<double> real = TryParseDouble(written); real && ToString(*real) == written) {
        return *real;
    }
    return written;
}

std::string Resolved(std::string_view written) {
    if (!written.starts_with(TEXT_ID_PREFIX)) {
        return std::string(written);
    }
    // `lmk=12|5|*` splits into the id 12 and two values, the number 5 and the mark for any words.
    const std::vector<std::string> parts = Split(written.substr(TEXT_ID_PREFIX.size()), VALUE_SEPARATOR);
    std::vector<FormatArgument> values;
    std::ranges::transform(parts | std::views::drop(1), std::back_inserter(values), ValueOf);
    const std::string text = TextOfId(parts.front());
    try {
        // Without values the text is not formatted at all, so its placeholders stay as they are.
        return PlainWords(values.empty() ? text : FormatList(text, values));
    } catch (const FormatError& error) {
        throw DriveError(fmt::format("{} does not fit \"{}\": {}", written, text, error.what()));
    }
}

}  // namespace

std::vector<Node*> FindNodes(std::string_view query) {
    std::vector<Node*> scope = AllVisible();
    if (query.starts_with(TEXT_PREFIX)) {
        return Reading(std::move(scope), ScriptText(query.substr(TEXT_PREFIX.size())));
    }
    // The prefix stays on here, because `ScriptText` needs it to tell an id from literal words.
    if (query.starts_with(TEXT_ID_PREFIX)) {
        return Reading(std::move(scope), ScriptText(query));
    }

    std::vector<Node*> matches;
    for (const std::string& step : Split(query, '/')) {
        matches = Matching(scope, step);
        // Leaves the nodes at any depth below this step's matches for the next step, so a path may
        // skip levels. It must follow the matching, which needs the scope as the previous step
        // left it.
        std::erase_if(scope, [&](const Node* node) { return !IsBelowAny(*node, matches); });
    }
    return matches;
}

std::vector<Node*> RequireNodes(std::string_view query) {
    std::vector<Node*> nodes = FindNodes(query);
    if (nodes.empty()) {
        throw DriveError("no visible node is " + std::string(query));
    }
    return nodes;
}

std::vector<Node*> VisibleSubtree(Node& root) {
    std::vector<Node*> found;
    CollectVisible(root, found);
    return found;
}

// Text without a mark gives a single piece; a mark at either end gives an empty first or last
// piece, which fits any words.
ScriptText::ScriptText(std::string_view written) : fixed(Split(Resolved(written), ANY_MARK)) {}

std::string ScriptText::Words() const {
    return Join(ANY_VALUE, fixed);
}

/// Each value written `*` takes at least one letter; the fixed words between them come in their order.
bool ScriptText::Matches(std::string_view words) const {
    // A single piece means that nothing may vary, so the words must be equal.
    if (fixed.size() == 1) {
        return words == fixed.front();
    }
    if (!words.starts_with(fixed.front()) || !words.ends_with(fixed.back())) {
        return false;
    }
    // The extra one keeps room for the value. With the pieces `Level ` and ` of 9`, the search
    // starts at 6 + 1 = 7; `Level 3 of 9` passes the last test, as 7 + 5 is its length of 12.
    size_t next = fixed.front().size() + 1;
    // The first and last pieces are already tied to the ends. Taking the earliest place for each
    // middle piece leaves the most room for the rest, so no other place needs trying.
    for (const std::string& piece : fixed | std::views::drop(1) | std::views::take(fixed.size() - 2)) {
        const size_t found = words.find(piece, next);
        if (found == std::string_view::npos) {
            return false;
        }
        next = found + piece.size() + 1;
    }
    // Keeps the last piece from overlapping what was matched before it, which `ends_with` alone
    // would allow.
    return next + fixed.back().size() <= words.size();
}

std::string WordsOf(const Node& node) {
    const auto* text = node.GetComponent<Text>();
    return text && text->Enabled() ? text->PlainText() : std::string();
}

// Disabled components add nothing, so switching an image off changes the look as much as swapping
// its sprite.
std::string LookOf(const Node& node) {
    std::string seen = WordsOf(node);
    ForEachEnabled<Image>(node, [&](const Image& image) { seen += " " + image.GetSprite().Name(); });
    ForEachEnabled<Graphic>(node,
                            [&](const Graphic& graphic) { seen += " " + graphic.GetColor().ToHexRgba(); });
    return seen;
}

std::vector<std::string> ClassesOf(const Node& node) {
    std::vector<std::string> classes;
    for (const Component* component : node.Components()) {
        // Dereferencing makes `typeid` give the component's actual class, not `Component`.
        classes.push_back(TypeName(typeid(*component)));
    }
    return classes;
}

}  // namespace ember
