/*
 * Checks a single message slot: the wording of a line's age, how that age keeps up with time, and
 * how the slot copes with missing parts or a damaged send time. AgeText is tested with a fixed
 * present, while the other tests build small layouts holding just the texts they need and fill
 * them through SetUI. Ages in those tests are measured against the server's clock, which the tests
 * move by stepping long frames. Expected words come from Localization::Dev, so the tests do not
 * depend on their wording.
 */
#include <gmock/gmock.h>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatLines.h"
#include "screens/chat/UIChattingMessageSlot.h"
#include "session/QXVantelManager.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;

// A fixed present for AgeText, which takes both times as arguments and so needs no clock here.
const DateTime NOW = DateTime::Parse("2026-03-01T12:00:00Z");

struct AgeCase {
    // Subtracted from NOW to get the send time; a negative age is a line sent in the future.
    TimeSpan age;
    std::string expected;
};

class UIChattingMessageSlotTest : public UITest {
protected:
    // Members are built in this order, so the tables are in place before the two managers are
    // made.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables({.clientTables = false});
    UserInfoManager& user = *Make<UserInfoManager>();
    QXVantelManager& session = *Make<QXVantelManager>();
};

TEST_F(UIChattingMessageSlotTest, TheAgeOfALineIsItsLargestWholeUnitAndUnderAMinuteIsJustNow) {
    const std::string justNow = Localization::Dev(TextId{21931});
    const std::vector<AgeCase> cases{
        {TimeSpan::FromSeconds(59), justNow},
        {TimeSpan::FromSeconds(-30), justNow},
        {TimeSpan::FromSeconds(60), Localization::Dev(TextId{12154}, 1)},
        {TimeSpan::FromMinutes(150), Localization::Dev(TextId{12155}, 2)},
        {TimeSpan::FromHours(24), Localization::Dev(TextId{12156}, 1)},
    };
    for (const AgeCase& each : cases) {
        EXPECT_EQ(UIChattingMessageSlot::AgeText(NOW - each.age, NOW), each.expected)
            << each.age.TotalSeconds();
    }
}

TEST_F(UIChattingMessageSlotTest, ALayoutWithOnlyAMessageTakesEverySetterAndShowsTheLinesFullText) {
    // The layout has a message text and nothing else, so every setter but the one for the message
    // meets a part that is not there.
    Node* root =
        Show(R"(<Column class="UIChattingMessageSlot"><Text name="_textMessage" literal=""/></Column>)");
    UIChattingMessageSlot& row = *root->GetComponent<UIChattingMessageSlot>();
    const ChatDto line{.fromNickname = "ann",
                       .msg = "hello",
                       .chatType = ChatType::Server,
                       .sendTimeIsoString = "2026-03-01T12:00:00Z"};

    // Each setter returns the slot, so one chain covers them all and an exception from any of them
    // fails the test.
    EXPECT_NO_THROW(row.SetTextLevel("1")
                        .SetTextNickname("x")
                        .SetTextTime("y")
                        .SetTextTansMessage("z")
                        .SetActiveTextTansMessage(true)
                        .SetOnClickHelp([] {})
                        .SetOnHoldChatBox([] {})
                        .SetOnPointUpChatBox([] {})
                        .SetActiveTransMessageLine(true, 10)
                        .SetActiveProfileView(false));
    // The size 10 was set in the chain above, but without a translation line in the layout there
    // is nothing to hold it, and the getter answers 0.
    EXPECT_EQ(row.GetActiveTransMessageLineSize(), 0);

    row.SetUI(line);
    EXPECT_EQ(root->FindDescendant("_textMessage")->GetComponent<Text>()->GetText(),
              ChatLines::GetFullMsg(line));
}

TEST_F(UIChattingMessageSlotTest, ALineShownForLongAgesAsAFreshFillWouldShowIt) {
    Node* root =
        Show(R"(<Column class="UIChattingMessageSlot"><Text name="_textMessageTime" literal=""/></Column>)");
    UIChattingMessageSlot& row = *root->GetComponent<UIChattingMessageSlot>();
    // The server's clock gives Korean time, nine hours ahead of UTC. Taking nine hours off and
    // marking the result as UTC makes the string name the present moment; without this the line
    // would seem to come from nine hours ahead.
    const DateTime sent =
        (TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9)).WithKind(DateTimeKind::Utc);
    // Finds and reads the text anew at each call, so every check sees what the slot shows at that
    // moment.
    const auto age = [&] {
        return root->FindDescendant("_textMessageTime")->GetComponent<Text>()->GetText();
    };
    row.SetUI({.fromNickname = "ann",
               .msg = "hello",
               .chatType = ChatType::Server,
               .sendTimeIsoString = sent.ToString("o")});
    EXPECT_EQ(age(), Localization::Dev(TextId{21931}));

    // One long frame moves the clock by 90 minutes, which shows as one whole hour. SetUI is not
    // called again, so the slot must renew the age by itself.
    StepFrameOf(TimeSpan::FromMinutes(90).TotalSeconds());
    Step();
    EXPECT_EQ(age(), Localization::Dev(TextId{12155}, 1));

    // Hidden meanwhile, it shows the age of now as it comes back.
    row.SetActive(false);
    // The line is now 25 and a half hours old, one whole day. No step follows SetActive(true), so
    // the age must be renewed in the activation itself and not on the next frame.
    StepFrameOf(TimeSpan::FromDays(1).TotalSeconds());
    row.SetActive(true);
    EXPECT_EQ(age(), Localization::Dev(TextId{12156}, 1));
}

// The send time comes from another player's client through the server: a damaged one shows the line all the
// same.
TEST_F(UIChattingMessageSlotTest, ALineWithADamagedSendTimeIsShownWithoutAnAge) {
    Node* root = Show(R"(<Column class="UIChattingMessageSlot"><Text name="_textMessage" literal=""/>
        <Text name="_textMessageTime" literal=""/></Column>)");
    UIChattingMessageSlot& row = *root->GetComponent<UIChattingMessageSlot>();
    // Three kinds of damage: no text at all, words that are no date, and a string of the right
    // shape whose month 13, day 45 and hour 99 do not exist.
    for (const char* damaged : {"", "yesterday", "2026-13-45T99:00:00Z"}) {
        const ChatDto line{.fromNickname = "ann",
                           .msg = "hello",
                           .chatType = ChatType::Server,
                           .sendTimeIsoString = damaged};

        EXPECT_NO_THROW(row.SetUI(line)) << damaged;
        EXPECT_EQ(root->FindDescendant("_textMessage")->GetComponent<Text>()->GetText(),
                  ChatLines::GetFullMsg(line))
            << damaged;
        EXPECT_EQ(root->FindDescendant("_textMessageTime")->GetComponent<Text>()->GetText(), "") << damaged;

        // Puts a visible text in place first, so that the empty result proves that a damaged time
        // clears the old age.
        row.SetTextTime("x");
        EXPECT_NO_THROW(row.SetTextTimeByIsoTime(damaged)) << damaged;
        EXPECT_EQ(root->FindDescendant("_textMessageTime")->GetComponent<Text>()->GetText(), "") << damaged;
    }
}

}  // namespace
}  // namespace ember
