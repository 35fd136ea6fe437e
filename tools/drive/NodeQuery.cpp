#include "tools/drive/NodeQuery.h"

#include "core/texts/Localization.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/graphics/text/Markup.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "tools/drive/Driver.h"

namespace ember {
namespace {

constexpr std::string_view TEXT_PREFIX = "text=";
/// A text by its id, read in the run's language, so that one script walks the game in every language.
constexpr std::string_view TEXT_ID_PREFIX = "lmk=";

bool HidesItself(const Node& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    return !node.ActiveSelf() || (group && group->Enabled() && group->Alpha() <= 0);
}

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

bool HasClass(const Node& node, const ComponentType* type) {
    return type && std::ranges::any_of(node.Components(), type->isBaseOf);
}

/// Those of the candidates that one step of a path names: `name`, `Class`, or either with `[index]`.
std::vector<Node*> Matching(std::vector<Node*> candidates, std::string_view step) {
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    const std::string_view name = step.substr(0, bracket);
    const ComponentType* type = ComponentType::Find(name);
    std::erase_if(candidates,
                  [&](const Node* node) { return node->Name() != name && !HasClass(*node, type); });
    if (bracket == std::string_view::npos) {
        return candidates;
    }

    const auto index = static_cast<size_t>(ParseInt(Trim(step.substr(bracket), "[]")));
    return index < candidates.size() ? std::vector{candidates[index]} : std::vector<Node*>{};
}

bool IsBelowAny(const Node& node, const std::vector<Node*>& ancestors) {
    return std::ranges::any_of(ancestors,
                               [&](const Node* other) { return &node != other && node.IsChildOf(other); });
}

std::vector<Node*> ReadingExactly(std::vector<Node*> scope, std::string_view label) {
    std::erase_if(scope, [&](const Node* node) { return label.empty() || WordsOf(*node) != label; });
    return scope;
}

}  // namespace

std::vector<Node*> FindNodes(std::string_view query) {
    std::vector<Node*> scope = AllVisible();
    if (query.starts_with(TEXT_PREFIX)) {
        return ReadingExactly(std::move(scope), query.substr(TEXT_PREFIX.size()));
    }
    if (query.starts_with(TEXT_ID_PREFIX)) {
        return ReadingExactly(std::move(scope), ScriptWords(query));
    }

    std::vector<Node*> matches;
    for (const std::string& step : Split(query, '/')) {
        matches = Matching(scope, step);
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

std::string ScriptWords(std::string_view written) {
    if (!written.starts_with(TEXT_ID_PREFIX)) {
        return std::string(written);
    }
    const TextId id{ParseInt(written.substr(TEXT_ID_PREFIX.size()))};
    return PlainWords(Localization::Dev(id));
}

std::string WordsOf(const Node& node) {
    const auto* text = node.GetComponent<Text>();
    return text && text->Enabled() ? text->PlainText() : std::string();
}

std::vector<std::string> ClassesOf(const Node& node) {
    std::vector<std::string> classes;
    for (const Component* component : node.Components()) {
        classes.push_back(TypeName(typeid(*component)));
    }
    return classes;
}

}  // namespace ember
