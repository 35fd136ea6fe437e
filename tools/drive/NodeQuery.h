#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Node;

/// The visible nodes that a script means by `Class/name` or `text=Label`, in the order of the tree.
std::vector<Node*> FindNodes(std::string_view query);

/// As `FindNodes`, but throws when there is none.
std::vector<Node*> RequireNodes(std::string_view query);

/// The node, if it is visible, and the visible nodes below it, each before its children.
std::vector<Node*> VisibleSubtree(Node& root);

/// What the node's own text reads, without tags; empty when it has none.
std::string WordsOf(const Node& node);
/// What a fresh opening of a panel is compared by, node by node: its words, pictures (marks and red dots
/// among them) and colours (highlights), without the places, which a scrolled list may move.
std::string LookOf(const Node& node);
/// What a script means by a text, tags aside: its words as written; for `lmk=ID` the text of that id in the
/// run's language; for `lmk=ID|V0|V1...` that text with its values in place, where a value `lmk=ID` is the
/// text of that id and `*` stands for any words.
class ScriptText {
public:
    explicit ScriptText(std::string_view written);

    bool Matches(std::string_view words) const;
    /// Whether the script means no text at all.
    bool IsEmpty() const { return fixed.size() == 1 && fixed.front().empty(); }
    /// The words meant, with `*` where any may stand.
    std::string Words() const;

private:
    /// The words between which the values written `*` lie.
    std::vector<std::string> fixed;
};

/// The classes of its components.
std::vector<std::string> ClassesOf(const Node& node);

}  // namespace ember
