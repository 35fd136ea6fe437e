/*
 * Checks the small chat panel by handing it chat lines through SetUI and reading back its red dot
 * and the texts in the scene. The fixture loads the tables, puts the user exactly at the level
 * that opens chat, and builds the panel from its template under the canvas. Some tests go on to
 * open the detail window, change something there, and close it with PopPanel. Time moves only when
 * a test steps it, so each opening or closing is followed by StepSeconds before anything is read.
 */
#include <gmock/gmock.h>

#include "engine/base/Unicode.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/chat/UIChatMiniPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/chat/Community.h"
#include "tables/shared/ChatRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;

constexpr int CHAT_LEVEL = 10;
constexpr int OTHER_CHARACTER = 77;

// Compares the whole plain text of each Text found, not a part of it, so the caller must give the
// channel tag, the nickname and the message together.
bool IsTextShown(std::string_view words) {
    const std::vector<Text*> texts = Node::FindComponents<Text>();
    return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
}

class UIChatMiniPanelTest : public SessionTest {
protected:
    UIChatMiniPanelTest() {
        std::shared_ptr<vantel::SharedStaticDataWrapper> shared = SharedTables();
        vantel::VantelStaticData::Get().SetShared(std::move(shared));
        LoadShippedTables();
        MakePopupManagers();
        *CommonGame::MIN_LEVEL_FOR_CHATTING = CHAT_LEVEL;
        // The user stands exactly on the limit, 10 of 10, so the tests also show that the limit
        // itself already opens chat.
        user->Character().SetUserLevel(CHAT_LEVEL);
        mini = Templates::Instantiate<UIChatMiniPanel>("UIChatMiniPanel", &UICanvas::Instance().GetNode());
        Step();
    }

    // A line from another character to the player's own server. Only the type and the sender's
    // server vary, so a difference between two results comes from one of those.
    ChatDto LineFrom(ChatType type, int server) const {
        return {.fromServerId = server,
                .toServerId = session.CharacterServer(),
                .fromCharacterId = OTHER_CHARACTER,
                .fromNickname = "Bobbin7",
                .msg = "psst",
                .chatType = type,
                .sendTimeIsoString = "2026-03-01T12:00:00Z"};
    }

    // Made before the constructor body runs, which already sets the character's level through it.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIChatMiniPanel> mini;
};

TEST_F(UIChatMiniPanelTest, AWhisperFromAnotherPlayerOfTheServerLightsTheRedDotAndOthersDoNot) {
    mini->SetUI(LineFrom(ChatType::Server, session.CharacterServer()));
    EXPECT_FALSE(mini->IsRedDotShown());
    // A whisper from the neighbouring server number differs from the accepted one below in nothing
    // but fromServerId.
    mini->SetUI(LineFrom(ChatType::Whisper, session.CharacterServer() + 1));
    EXPECT_FALSE(mini->IsRedDotShown());
    EXPECT_FALSE(IsTextShown("[Whisper] Bobbin7: psst"));

    mini->SetUI(LineFrom(ChatType::Whisper, session.CharacterServer()));
    EXPECT_TRUE(mini->IsRedDotShown());
    EXPECT_TRUE(IsTextShown("[Whisper] Bobbin7: psst"));
}

TEST_F(UIChatMiniPanelTest, BelowTheChatsLevelTheWindowStaysShutWithTheLevelItNeeds) {
    user->Character().SetUserLevel(CHAT_LEVEL - 1);
    mini->OnClickOpenDetail();
    StepSeconds(0.5);
    EXPECT_TRUE(IsTextShown("Opens at level 10."));
    EXPECT_FALSE(UIChatDetailPanel::Instance().GetNode().ActiveInHierarchy());

    // The same whisper lights the dot at level 10; at level 9 it must leave it dark.
    mini->SetUI(LineFrom(ChatType::Whisper, session.CharacterServer()));
    EXPECT_FALSE(mini->IsRedDotShown());
}

TEST_F(UIChatMiniPanelTest, ALongTypedLineIsCutEvenWhenItHoldsAngleBrackets) {
    ChatDto line = LineFrom(ChatType::Server, session.CharacterServer());
    // The six characters of "a < b " come on top of a full limit of c's, so the message is six
    // over and must be cut. The lone bracket would upset a cut that took it for the start of a
    // tag.
    line.msg = "a < b " + std::string(CommonGame::MAX_MINI_CHATVIEW_LENGTH(), 'c');
    mini->SetUI(line);

    // The ellipsis is added after the cut, so the shown message is one character longer than the
    // limit.
    const std::string cut = Utf16Truncate(line.msg, CommonGame::MAX_MINI_CHATVIEW_LENGTH()) + "\u2026";
    EXPECT_TRUE(IsTextShown("[Server] Bobbin7: " + cut));
}

// The window's close and the mini chat's refresh show the newest line again, which may be a whisper read in
// it.
TEST_F(UIChatMiniPanelTest, AWhisperReadInTheWindowDoesNotLightTheRedDotAgain) {
    const ChatDto whisper = LineFrom(ChatType::Whisper, session.CharacterServer());
    mini->SetUI(whisper);
    ASSERT_TRUE(mini->IsRedDotShown());

    mini->OnClickOpenDetail();
    StepSeconds(0.5);
    ASSERT_FALSE(mini->IsRedDotShown());
    PopPanel();
    StepSeconds(0.5);
    // The very line that lit the dot at first is handed in again; having been read in the window,
    // it must not count as new.
    mini->SetUI(whisper);
    EXPECT_FALSE(mini->IsRedDotShown());
}

// The window's first group holds the server channel; switched off, it takes the server's lines from every
// view, as the mini chat shows when the game starts again.
TEST_F(UIChatMiniPanelTest, ALineOfAChannelSwitchedOffLeavesTheMiniChatWhenTheWindowCloses) {
    constexpr int SERVER_GROUP = 0;
    mini->SetUI(LineFrom(ChatType::Server, session.CharacterServer()));
    ASSERT_TRUE(IsTextShown("[Server] Bobbin7: psst"));

    mini->OnClickOpenDetail();
    StepSeconds(0.5);
    // No line is handed to the mini chat after this, so the old one can disappear only through the
    // refresh that closing the window brings.
    ChatSettingGroupDto::Instance().SetOptionActive(SERVER_GROUP, false);
    ChatSettingGroupDto::Instance().Save();
    PopPanel();
    StepSeconds(0.5);
    EXPECT_FALSE(IsTextShown("[Server] Bobbin7: psst"));
}

}  // namespace
}  // namespace ember
