/*
 * Looks up nodes by the names their templates gave them. Each lookup runs a NameSearch, which
 * walks a whole subtree and keeps the nodes that share the best rank; the callers differ in where
 * they start and which scopes they admit. Single then turns the list into one node, or throws when
 * several tied.
 */
#include "engine/scene/templates/BuiltNode.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

/// How welcome a name from that scope is: lower is better, and absent rules it out.
using ScopeRank = std::function<std::optional<int>(const TemplateScope*)>;

/// Finds the best-ranked nodes of one name in a subtree.
class NameSearch {
public:
    NameSearch(const BuiltNode& top, std::string_view name, ScopeRank rankOfScope)
        : top(top), name(name), rankOfScope(std::move(rankOfScope)) {
        Visit(top, 0);
    }

    BuiltNode::List found;

private:
    /// The top itself comes last: an includer may have given it the name of one of its own parts.
    using Rank = std::tuple<bool, int, int>;

    // A class counts as crossed only for what lies below its node: under the top, a class node
    // ranks with 0 crossed and its child with 1. The top's own class does not count.
    void Visit(const BuiltNode& built, int classesCrossed) {
        for (const PlannedAttribute& given : built.plan.names) {
            if (const auto rank = given.value == name ? rankOfScope(given.scope) : std::nullopt) {
                Consider(built, {&built == &top, *rank, classesCrossed});
            }
        }

        const bool isBoundary = &built != &top && built.plan.classIndex.has_value();
        for (const BuiltNode& child : built.children) {
            Visit(child, classesCrossed + (isBoundary ? 1 : 0));
        }
    }

    void Consider(const BuiltNode& built, Rank rank) {
        // The best rank is read only once something was found. The names of one node are
        // considered in a row, so comparing with the last entry is enough to list it once when two
        // of them rank equally.
        if (found.empty() || rank < best) {
            best = rank;
            found = {&built};
        } else if (rank == best && found.back() != &built) {
            found.push_back(&built);
        }
    }

    const BuiltNode& top;
    std::string_view name;
    ScopeRank rankOfScope;
    Rank best;
};

// Tries the subtree of the start, then that of its parent and so on, and stops at the first that
// has the name. If none does, FindOwn also admits the other scopes in which the start node stands.
BuiltNode::List FindOutward(const BuiltNode& start, std::string_view name, const TemplateScope* scope) {
    const auto onlyThatScope = [scope](const TemplateScope* other) {
        return other == scope ? std::optional(0) : std::nullopt;
    };

    for (const BuiltNode* top = &start; top; top = top->parent) {
        if (const NameSearch search(*top, name, onlyThatScope); !search.found.empty()) {
            return search.found;
        }
    }
    return start.FindOwn(name, scope);
}

}  // namespace

BuiltNode::List BuiltNode::FindOwn(std::string_view name, const TemplateScope* scope) const {
    const auto rank = [&](const TemplateScope* other) -> std::optional<int> {
        if (other == scope) {
            return 0;
        }
        return std::ranges::count(plan.scopes, other) > 0 ? std::optional(1) : std::nullopt;
    };
    return NameSearch(*this, name, rank).found;
}

const BuiltNode* BuiltNode::FindPath(std::string_view path, const TemplateScope* scope) const {
    const std::vector<std::string_view> steps = SplitViews(path, "/");
    const BuiltNode* reached = steps[0] == "." ? this : Single(FindOutward(*this, steps[0], scope), steps[0]);

    // Later steps admit names from every scope, the smallest depth first: below Row, "Row/Label"
    // prefers a Label named at depth 0 to one named at depth 1.
    const auto outermostFirst = [](const TemplateScope* other) { return other->depth; };
    for (size_t i = 1; reached && i < steps.size(); ++i) {
        reached = Single(NameSearch(*reached, steps[i], outermostFirst).found, steps[i]);
    }
    return reached;
}

const BuiltNode* BuiltNode::Single(const List& found, std::string_view name) {
    if (found.size() > 1) {
        throw Error("several nodes are named '" + std::string(name) + "': at " +
                    found[0]->plan.settings.origin + " and " + found[1]->plan.settings.origin);
    }
    return found.empty() ? nullptr : found.front();
}

}  // namespace ember
