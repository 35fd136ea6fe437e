#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

/// Translates a text with rich-text tags into the device's language without handing the tags to the
/// translator: the text becomes a tree of tags and plain leaves, and each leaf that is not blank is
/// translated alone, one request after another.
namespace ember::RichTextTranslator {

struct RichTextNode {
    std::string TagName;
    std::string TagParams;
    std::vector<std::shared_ptr<RichTextNode>> Children;
    /// Absent for a tag.
    std::optional<std::string> TextContent;

    bool IsLeaf() const { return Children.empty(); }
    std::string ToString() const;
};

/// A stray angle bracket is dropped. Throws `ParseError` for a closing tag that closes nothing.
std::vector<std::shared_ptr<RichTextNode>> ParseRichText(std::string_view text);

/// How many leaves a translation sent, and how many of them the translator refused.
struct TranslationTally {
    int asked = 0;
    int refused = 0;
};

/// A translated text, and whether the translator refused every leaf it was sent: such a text holds only
/// the original words.
struct RichTextTranslation {
    std::string text;
    bool refused = false;
};

/// A leaf whose translation is refused keeps its text; any other failure ends the whole translation.
/// The tally, when given, counts each leaf sent; it must outlive the translation.
Task<> TranslateTree(std::shared_ptr<RichTextNode> node, std::string language,
                     TranslationTally* tally = nullptr);
Task<RichTextTranslation> TranslateRichTextOrRefusal(std::string text);
Task<std::string> TranslateRichText(std::string text);

}  // namespace ember::RichTextTranslator
