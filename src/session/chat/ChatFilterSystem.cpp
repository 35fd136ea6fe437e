/*
 * Text is turned into UTF-16 units and walked once through a trie held by one shared matcher. Init
 * fills the trie through Insert and then sets the failure links; MaskBannedWords calls it before
 * each scan. The scan only reads the trie and writes to its own copy of the text. All words must
 * be in before the links are set, since a node added later keeps the default link to the root.
 */
#include "session/chat/ChatFilterSystem.h"

#include <deque>

#include "engine/base/Regex.h"
#include "engine/base/Resettable.h"
#include "engine/base/Unicode.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::ChatFilterSystem {
namespace {

constexpr int ROOT = 0;
constexpr int NO_CHILD = -1;
constexpr const char* UUID_PATTERN = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";

struct Matcher {
    std::vector<SlimNode> nodes{SlimNode{}};
    bool init = false;
};

Resettable<Matcher> matcher;

const Regex& UuidPattern() {
    static const Regex pattern(UUID_PATTERN, Regex::Case::Ignore);
    return pattern;
}

int GetChild(const SlimNode& node, char16_t key) {
    for (size_t i = 0; i < node.Keys.size(); ++i) {
        if (node.Keys[i] == key) {
            return node.Values[i];
        }
    }
    return NO_CHILD;
}

// Words with a common beginning share nodes: "ab" and "ac" make three nodes below the root. The
// parent is passed by index, because push_back may move the whole vector and leave a reference
// dangling.
int AddChild(std::vector<SlimNode>& nodes, int parent, char16_t key) {
    if (const int child = GetChild(nodes[parent], key); child != NO_CHILD) {
        return child;
    }
    nodes.push_back({});
    const int child = static_cast<int>(nodes.size()) - 1;
    nodes[parent].Keys.push_back(key);
    nodes[parent].Values.push_back(child);
    return child;
}

/// Breadth first, so that a node's failure link is set before its children need it.
void LinkFailures(std::vector<SlimNode>& nodes) {
    std::deque<int> queue;
    nodes[ROOT].Fail = ROOT;
    // The root's children are linked apart from the loop below, which would find each of them as
    // its own target and link it to itself.
    for (const int child : nodes[ROOT].Values) {
        nodes[child].Fail = ROOT;
        queue.push_back(child);
    }
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (size_t i = 0; i < nodes[node].Keys.size(); ++i) {
            const char16_t key = nodes[node].Keys[i];
            const int child = nodes[node].Values[i];
            // The link leads to the longest other suffix that is also in the trie. With "she" and
            // "he", the node for "sh" links to "h", and from there "she" finds "he".
            int fail = nodes[node].Fail;
            while (fail != ROOT && GetChild(nodes[fail], key) == NO_CHILD) {
                fail = nodes[fail].Fail;
            }
            const int target = GetChild(nodes[fail], key);
            nodes[child].Fail = target != NO_CHILD ? target : ROOT;
            queue.push_back(child);
        }
    }
}

struct Span {
    size_t start;
    size_t end;
};

/// In UTF-16 positions; UUIDs are ASCII, so only what comes before them needs counting.
std::vector<Span> UuidSpans(std::string_view text) {
    std::vector<Span> spans;
    for (const RegexMatch& match : UuidPattern().Matches(text)) {
        // The match position counts bytes. A UUID after one three-byte Hangul syllable has
        // position 3 but starts at unit 1, and its span ends before unit 37.
        const auto start = static_cast<size_t>(Utf16Length(text.substr(0, match.position)));
        spans.push_back({start, start + match.Value().size()});
    }
    return spans;
}

// Here `end` is the last unit of the word, not one past it: end 4 and length 3 mask units 2 to 4.
// White space inside a word stays.
void MaskEndingAt(std::u16string& units, size_t end, int length) {
    for (size_t j = end + 1 - static_cast<size_t>(length); j <= end; ++j) {
        if (!IsWhiteSpace(units[j])) {
            units[j] = MASK_CHAR;
        }
    }
}

}  // namespace

void Insert(std::u16string_view word) {
    if (word.empty()) {
        return;
    }
    std::vector<SlimNode>& nodes = matcher->nodes;
    int node = ROOT;
    for (const char16_t unit : word) {
        node = AddChild(nodes, node, unit);
    }
    nodes[node].WordLengths.push_back(static_cast<int>(word.size()));
}

void Init() {
    if (std::exchange(matcher->init, true)) {
        return;
    }
    for (const vantel::ChatFilterString& row : SharedData().chatFilterString) {
        Insert(ToUtf16(row.filterStr));
    }
    LinkFailures(matcher->nodes);
}

std::string MaskBannedWords(std::string_view text) {
    if (text.empty()) {
        return std::string(text);
    }
    Init();
    const std::vector<SlimNode>& nodes = matcher->nodes;
    const std::vector<Span> spans = UuidSpans(text);
    std::u16string units = ToUtf16(text);

    int node = ROOT;
    size_t span = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        // The spans come in text order, so this cursor only moves forward.
        while (span < spans.size() && spans[span].end <= i) {
            ++span;
        }
        if (span < spans.size() && spans[span].start <= i) {
            // Starting over at the root keeps a word from matching across a UUID.
            node = ROOT;
            continue;
        }
        const char16_t unit = units[i];
        while (node != ROOT && GetChild(nodes[node], unit) == NO_CHILD) {
            node = nodes[node].Fail;
        }
        if (const int child = GetChild(nodes[node], unit); child != NO_CHILD) {
            node = child;
        }
        // Shorter words ending at the same unit are reached through the links: after "she", "he"
        // is found too. Masking touches only units up to i, which the scan has already read.
        for (int found = node; found != ROOT; found = nodes[found].Fail) {
            for (const int length : nodes[found].WordLengths) {
                MaskEndingAt(units, i, length);
            }
        }
    }
    return FromUtf16(units);
}

}  // namespace ember::ChatFilterSystem
