/*
 * Parses tagged text into nodes, translates the text leaves in place and writes the tree out
 * again. TranslateRichTextOrRefusal runs the whole path, one top-level node at a time, and
 * TranslateRichText keeps only its text. One tally goes through all the recursive calls of a
 * translation, so it sums over every branch.
 */
#include "session/chat/RichTextTranslator.h"

#include "engine/base/Errors.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "sdk/util/VantelExtension.h"
#include "session/QXVantelManager.h"
#include "session/translation/TranslationCalls.h"

namespace ember::RichTextTranslator {
namespace {

constexpr const char* TAG_OR_TEXT = R"(<(/?)(\w+)(=([^>]+))?>|([^<>]+))";
// These number the pattern's groups, so adding a group there shifts them. For an opening tag
// color=red, NAME is "color" and PARAMS is "red"; group 3 holds "=red" and is not read.
constexpr size_t CLOSING = 1;
constexpr size_t NAME = 2;
constexpr size_t PARAMS = 4;
constexpr size_t TEXT = 5;

const Regex& TagOrText() {
    static const Regex pattern(TAG_OR_TEXT);
    return pattern;
}

}  // namespace

std::string RichTextNode::ToString() const {
    // A tag without content counts as a leaf too, and so comes back as nothing.
    if (IsLeaf()) {
        return TextContent.value_or("");
    }
    std::string text = "<" + TagName + (TagParams.empty() ? "" : "=" + TagParams) + ">";
    for (const std::shared_ptr<RichTextNode>& child : Children) {
        text += child->ToString();
    }
    return text + "</" + TagName + ">";
}

std::vector<std::shared_ptr<RichTextNode>> ParseRichText(std::string_view text) {
    const auto root = std::make_shared<RichTextNode>();
    // The stack owns nothing: each node is kept alive by its parent's Children, and the bottom
    // entry is root itself.
    std::vector<RichTextNode*> stack{root.get()};
    for (const RegexMatch& match : TagOrText().Matches(text)) {
        if (stack.empty()) {
            throw ParseError("A closing tag closes nothing");
        }
        if (!match.groups[TEXT].empty()) {
            auto leaf = std::make_shared<RichTextNode>();
            leaf->TextContent = match.groups[TEXT];
            stack.back()->Children.push_back(std::move(leaf));
        } else if (!match.groups[CLOSING].empty()) {
            stack.pop_back();
        } else {
            auto tag = std::make_shared<RichTextNode>();
            tag->TagName = match.groups[NAME];
            tag->TagParams = match.groups[PARAMS];
            // The tag joins its parent before it goes on the stack; what follows then lands inside
            // it until a closing tag pops it.
            stack.back()->Children.push_back(tag);
            stack.push_back(tag.get());
        }
    }
    // The copied shared pointers keep the top-level nodes alive once root is gone.
    return root->Children;
}

// Node and language are taken by value, so both live in the coroutine through its awaits.
Task<> TranslateTree(std::shared_ptr<RichTextNode> node, std::string language, TranslationTally* tally) {
    if (node->IsLeaf() && node->TextContent && !Trim(*node->TextContent).empty()) {
        const vantel::ResponseTranslate answer =
            co_await QXVantelManager::Instance().Of<TranslationCalls>().AsyncTranslate(*node->TextContent,
                                                                                       language);
        const bool translated = answer.successCode == 0;
        if (translated) {
            node->TextContent = answer.translatedMessage;
        }
        if (tally) {
            ++tally->asked;
            tally->refused += translated ? 0 : 1;
        }
    }
    for (const std::shared_ptr<RichTextNode>& child : node->Children) {
        co_await TranslateTree(child, language, tally);
    }
}

Task<RichTextTranslation> TranslateRichTextOrRefusal(std::string text) {
    const std::string language = vantel::VantelExtension::ToShortCode(Device::Current().Language());
    const std::vector<std::shared_ptr<RichTextNode>> nodes = ParseRichText(text);
    TranslationTally tally;
    RichTextTranslation translation;
    for (const std::shared_ptr<RichTextNode>& node : nodes) {
        co_await TranslateTree(node, language, &tally);
        translation.text += node->ToString();
    }
    // Of three leaves sent, three refusals give true and two give false. A text of only tags and
    // blanks sends nothing and does not count as refused.
    translation.refused = tally.asked > 0 && tally.refused == tally.asked;
    co_return translation;
}

Task<std::string> TranslateRichText(std::string text) {
    co_return (co_await TranslateRichTextOrRefusal(std::move(text))).text;
}

}  // namespace ember::RichTextTranslator
