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

/// A leaf whose translation is refused keeps its text; any other failure ends the whole translation.
Task<> TranslateTree(std::shared_ptr<RichTextNode> node, std::string language);
Task<std::string> TranslateRichText(std::string text);

}  // namespace ember::RichTextTranslator
