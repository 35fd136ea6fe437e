/*
 * Checks the translation of chat text with tags, against a fake server that answers in capitals.
 * The text is parsed into a tree, each leaf of plain text is sent in a request of its own, and the
 * results are put back between the tags. Capitals show which leaves were translated, and the
 * number of requests shows how the text was split.
 */
#include <gmock/gmock.h>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "session/chat/RichTextTranslator.h"
#include "tests/support/SessionTest.h"

namespace ember {
namespace {

struct TranslateBody {
    std::string message;

    void Describe(Fields& f) { f("message", message); }
};

/// A translator that writes each text in capitals, and refuses one that begins with "no".
class RichTextTranslatorTest : public SessionTest {
protected:
    RichTextTranslatorTest() {
        network->Route("/translate", [](const HttpRequest& request) {
            const std::string text = Json::Parse<TranslateBody>(request.body).message;
            if (text.starts_with("no")) {
                // A refusal is an ordinary 200 answer with a success code other than 0, not an
                // HTTP error.
                return HttpResponse::Answered(200, R"({"successCode":1})");
            }
            std::string upper = text;
            std::ranges::transform(upper, upper.begin(),
                                   [](char c) { return static_cast<char>(std::toupper(c)); });
            return HttpResponse::Answered(200, R"({"successCode":0,"translatedMessage":")" + upper + R"("})");
        });
    }

    std::string Translate(const std::string& text) {
        return Await(RichTextTranslator::TranslateRichText(text));
    }
};

TEST_F(RichTextTranslatorTest, TranslatesEachLeafAloneAndKeepsTheTags) {
    EXPECT_EQ(Translate("<color=cyan>Ann</color> joined"), "<color=cyan>ANN</color> JOINED");
    // Two leaves, "Ann" and " joined", make two requests; the color tag itself is never sent.
    EXPECT_EQ(network->Sent("/translate").size(), 2u);

    // A lone "<" is dropped, leaving the two blanks around it. An unclosed tag gets its closing
    // tag, a pair with nothing inside disappears, and a refused leaf keeps its original text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a < b", "A  B"},
        {"<b>bold", "<b>BOLD</b>"},
        {"<b></b>", ""},
        {"no <b>yes</b>", "no <b>YES</b>"},
    };
    for (const auto& [text, translated] : cases) {
        EXPECT_EQ(Translate(text), translated) << text;
    }
}

// Only a text whose every leaf was refused is a refusal: a part translated is still a translation.
TEST_F(RichTextTranslatorTest, ATextIsRefusedOnlyWhenEveryLeafIs) {
    // A blank leaf is not sent, so it can't be refused, and a text of blanks alone doesn't count
    // as a refusal.
    const std::vector<std::pair<std::string, bool>> cases{
        {"no", true},
        {"<b>no</b>nope", true},
        {"no <b>yes</b>", false},
        {"<b>   </b>", false},
    };
    for (const auto& [text, refused] : cases) {
        EXPECT_EQ(Await(RichTextTranslator::TranslateRichTextOrRefusal(text)).refused, refused) << text;
    }
}

TEST_F(RichTextTranslatorTest, ABlankLeafIsKeptWithoutARequest) {
    EXPECT_EQ(Translate("<b>   </b>"), "<b>   </b>");
    EXPECT_TRUE(network->Sent("/translate").empty());
}

TEST_F(RichTextTranslatorTest, AClosingTagThatClosesNothingFailsWhenMoreFollows) {
    // Text after the stray tag makes parsing fail, while a stray tag at the very end is dropped
    // without an error.
    EXPECT_THROW(RichTextTranslator::ParseRichText("</b>text"), ParseError);
    EXPECT_EQ(Translate("ok</b>"), "OK");
}

}  // namespace
}  // namespace ember
