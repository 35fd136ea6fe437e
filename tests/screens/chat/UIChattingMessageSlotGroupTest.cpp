/*
 * Checks one row of the chat window: when it offers a translation, what becomes of the
 * translator's answer, what a hold copies, and when the date line shows. The fixture builds the
 * row from its template, and each test fills it through SetUI with lines made by Line. Translation
 * tests script the "/translate" route first, then press the button and step time so that the
 * answer can arrive. Translated sizes are kept by the class under a key of the line, not in the
 * row, so they outlast the row's move to another line. Each translation test therefore uses a send
 * date of its own.
 */
#include <gmock/gmock.h>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatLines.h"
#include "player/rules/account/AccountRules.h"
#include "screens/chat/UIChatDetailPanel.h"
#include "screens/chat/UIChattingMessageSlot.h"
#include "screens/chat/UIChattingMessageSlotGroup.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;

constexpr int OTHER_CHARACTER = 77;

/// What the game asks the translator.
struct TranslationAsked {
    std::string message;

    // Names the JSON field that Json::Parse fills, so that a scripted translator can read the
    // words it was sent.
    void Describe(Fields& f) { f("message", message); }
};

class UIChattingMessageSlotGroupTest : public SessionTest {
protected:
    UIChattingMessageSlotGroupTest() {
        UseShippedTables();
        MakePopupManagers();
        user->Account().SetUserName("Annwyn7");
        row = Templates::Instantiate<UIChattingMessageSlotGroup>("UIChattingMessageSlotGroup",
                                                                 &UICanvas::Instance().GetNode());
        Step();
    }

    // The nickname follows the sender: character 77 is "Bobbin7" and any other id gets the user's
    // own name, "Annwyn7". A test with a third character must set the nickname itself.
    ChatDto Line(ChatType type, int from, std::string time) const {
        return {.toServerId = session.CharacterServer(),
                .fromCharacterId = from,
                .fromNickname = from == OTHER_CHARACTER ? "Bobbin7" : "Annwyn7",
                .msg = "hello",
                .chatType = type,
                .sendTimeIsoString = std::move(time)};
    }

    // Reads the node's own active flag, not that of its parents. The name must exist in the
    // template, since the result of the search is used directly.
    bool IsShown(std::string_view name) const { return row->GetNode().FindDescendant(name)->ActiveSelf(); }

    // Plays one complete press: the hold fires first, then the release. The release matters to
    // tests that hold twice, because it ends the first press before the second begins.
    void Hold() const {
        UIButton& box =
            *row->TargetMessageSlot()->GetNode().FindDescendant("_holdBtn")->GetComponent<UIButton>();
        box.OnHolding.Emit();
        box.OnPointerUpEvent.Emit();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIChattingMessageSlotGroup> row;
};

TEST_F(UIChattingMessageSlotGroupTest, OnlyAnotherPlayersOwnWordsOfferATranslation) {
    row->SetUI(Line(ChatType::Server, OTHER_CHARACTER, "2026-03-01T12:00:00Z"), false);
    EXPECT_TRUE(IsShown("_translateButton"));
    // The sender is the same other player as before; the channel type alone takes the button away.
    row->SetUI(Line(ChatType::PVPServer, OTHER_CHARACTER, "2026-03-01T12:00:01Z"), false);
    EXPECT_FALSE(IsShown("_translateButton"));
    // Here the channel is one that allows translation, but the sender is the player's own
    // character.
    row->SetUI(Line(ChatType::Server, session.CharacterId(), "2026-03-01T12:00:02Z"), false);
    EXPECT_FALSE(IsShown("_translateButton"));
}

// The translator answers a refusal with the words it was given; they are no translation to show.
TEST_F(UIChattingMessageSlotGroupTest, ARefusedTranslationShowsNoTranslationAndKeepsItsButton) {
    // The refusal lies in the body: HTTP status 200 with successCode 1. A check of the status
    // alone would take it for a translation.
    network->Route("/translate",
                   [](const HttpRequest&) { return HttpResponse::Answered(200, R"({"successCode":1})"); });
    row->SetUI(Line(ChatType::Server, OTHER_CHARACTER, "2026-03-03T12:00:00Z"), false);
    Node& button = *row->GetNode().FindDescendant("_translateButton");
    // Taps the screen at the button's centre instead of emitting its click, so the button must
    // also be where a finger can reach it.
    Input::InjectTap(RectTransform::Of(button).WorldRect().Center());
    StepSeconds(1);

    EXPECT_FALSE(row->TargetMessageSlot()->GetNode().FindDescendant("_textTransMessage")->ActiveSelf());
    EXPECT_TRUE(IsShown("_translateButton"));
    EXPECT_EQ(LastNotice(), "The line could not be translated. Please try again.");
}

// The answer may come once the row shows another line: the line under a translation fits its own words.
TEST_F(UIChattingMessageSlotGroupTest, ALateTranslationIsSizedForTheLineThatAskedForIt) {
    network->Route("/translate", [](const HttpRequest&) {
        return HttpResponse::Answered(200, R"({"successCode":0,"translatedMessage":"salut"})");
    });
    const ChatDto asked = Line(ChatType::Server, OTHER_CHARACTER, "2026-03-02T12:00:00Z");
    ChatDto next = Line(ChatType::Server, OTHER_CHARACTER, "2026-03-02T12:00:01Z");
    // Much longer than "hello", so that a size measured on the wrong line would differ clearly.
    next.msg = "a much longer line that fills most of the width of the chat window";
    row->SetUI(asked, false);
    // Measured while the row still shows the line that will ask; this is the width to be stored
    // for it.
    const float askedWidth = row->TargetMessageSlot()->GetActiveTransMessageLineSize();

    // No time is stepped between the request and the next SetUI, so the answer arrives while the
    // row already shows the other line.
    row->GetNode().FindDescendant("_translateButton")->GetComponent<Button>()->clicked.Emit();
    row->SetUI(next, false);
    StepSeconds(1);
    row->SetUI(asked, false);

    // Looks under the key of the line that asked. Measuring the row when the answer came would
    // have stored the longer line's width here.
    EXPECT_FLOAT_EQ(UIChattingMessageSlotGroup::translateChatLineSize()[ChatLines::LineKey(asked)],
                    askedWidth);
}

TEST_F(UIChattingMessageSlotGroupTest, EachHoldOfAPlayersLineCopiesItsWordsOnce) {
    row->SetUI(Line(ChatType::Server, session.CharacterId(), "2026-03-01T12:00:00Z"), false);
    Hold();
    EXPECT_EQ(device->clipboard, "hello");
    // The words go straight to the device's clipboard, and the window is left with no line waiting
    // to be copied.
    EXPECT_FALSE(UIChatDetailPanel::Instance().CopyDto.has_value());

    // Emptied so that the second check proves a new copy; otherwise the first hold's "hello" would
    // still satisfy it.
    device->clipboard.clear();
    Hold();
    EXPECT_EQ(device->clipboard, "hello");
}

TEST_F(UIChattingMessageSlotGroupTest, TheFirstLineOfADayCarriesItsDate) {
    // The second argument asks for the date line. The same chat line is shown again below with
    // false, so the flag alone decides.
    row->SetUI(Line(ChatType::Server, OTHER_CHARACTER, "2026-03-01T12:00:00Z"), true);
    EXPECT_TRUE(IsShown("_dateLine"));
    EXPECT_EQ(row->GetNode().FindDescendant("_dateText")->GetComponent<Text>()->PlainText(), "2026-03-01");
    row->SetUI(Line(ChatType::Server, OTHER_CHARACTER, "2026-03-01T12:00:00Z"), false);
    EXPECT_FALSE(IsShown("_dateLine"));
}

// The server stamps each line with the time that it takes it, and lines taken at once share that time.
TEST_F(UIChattingMessageSlotGroupTest, ATranslationStaysWithItsOwnLineWhenAnotherSharesItsTime) {
    network->Route("/translate", [](const HttpRequest&) {
        return HttpResponse::Answered(200, R"({"successCode":0,"translatedMessage":"salut"})");
    });
    const ChatDto asked = Line(ChatType::Server, OTHER_CHARACTER, "2026-03-04T12:00:00Z");
    // Same channel and same second as the first line; the sender's id, 78, the name and the words
    // differ. A key made of the time alone would give this line the other's translation.
    ChatDto other = Line(ChatType::Server, OTHER_CHARACTER + 1, "2026-03-04T12:00:00Z");
    other.fromNickname = "Gore6742";
    other.msg = "good luck on your summons";
    row->SetUI(asked, false);
    row->GetNode().FindDescendant("_translateButton")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);

    // By now the first line's answer has arrived. This line must still offer its button and show
    // no translated text.
    row->SetUI(other, false);
    EXPECT_TRUE(IsShown("_translateButton"));
    EXPECT_FALSE(row->TargetMessageSlot()->GetNode().FindDescendant("_textTransMessage")->ActiveSelf());
}

// A player's words are drawn as written, tags and all, and so is what the translator makes of them.
TEST_F(UIChattingMessageSlotGroupTest, TheTranslationOfAPlayersLineIsDrawnAsWrittenAsTheLineIs) {
    // An echoing translator: it returns the message it was asked to translate, so the translation
    // must look the same as the original.
    network->Route("/translate", [](const HttpRequest& request) {
        const auto asked = Json::Parse<TranslationAsked>(request.body);
        return HttpResponse::Answered(
            200, Json::Write(JsonObject{{"successCode", 0}, {"translatedMessage", asked.message}}));
    });
    ChatDto line = Line(ChatType::Server, OTHER_CHARACTER, "2026-03-05T12:00:00Z");
    line.msg = "<color=#FFD700>[Notice]</color> free gems";
    row->SetUI(line, false);
    row->GetNode().FindDescendant("_translateButton")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);

    const auto shown = [this](std::string_view name) {
        return row->TargetMessageSlot()->GetNode().FindDescendant(name)->GetComponent<Text>()->PlainText();
    };
    // Without this, the comparison below could pass or fail on a text that the row does not show
    // at all.
    ASSERT_TRUE(row->TargetMessageSlot()->GetNode().FindDescendant("_textTransMessage")->ActiveSelf());
    // PlainText leaves out markup that was taken as such. If the tags were drawn as written in one
    // text and applied in the other, the two would differ.
    EXPECT_EQ(shown("_textTransMessage"), shown("_textMessage"));
}

}  // namespace
}  // namespace ember
