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
/// What a script means by a text: its words as written, or for `lmk=ID` the text of that id in the run's
/// language, tags aside.
std::string ScriptWords(std::string_view written);

/// The classes of its components.
std::vector<std::string> ClassesOf(const Node& node);

}  // namespace ember
