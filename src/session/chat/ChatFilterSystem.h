#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Masks the banned words of chat text with '#', built once from the shared banned-word list: a trie with
/// failure links, so that one pass finds every occurrence, overlapping and nested ones too. Runs that look
/// like a version-4 UUID are left alone, as help lines carry one.
namespace ember::ChatFilterSystem {

/// One trie node; its edges are two short lists, since most nodes have one child.
struct SlimNode {
    std::vector<char16_t> Keys;
    /// Indices of the child nodes, parallel to `Keys`.
    std::vector<int> Values;
    int Fail = 0;
    /// Lengths of the words that end here; a word listed twice counts twice.
    std::vector<int> WordLengths;
};

constexpr char16_t MASK_CHAR = u'#';

/// Builds the matcher once per run; later calls do nothing.
void Init();
/// Adds one word before building; an empty word is ignored.
void Insert(std::u16string_view word);

/// Text of an empty text is returned as it is.
std::string MaskBannedWords(std::string_view text);

}  // namespace ember::ChatFilterSystem
