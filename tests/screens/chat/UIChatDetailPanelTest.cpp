/*
 * Drives the chat window through its own fields, tabs and buttons and checks what is posted, which
 * notices appear and which lines are listed. The first fixture opens the window with a canned
 * answer for sends, and its tests either send a line, edit the block list or hand the window a
 * queue of lines. The live fixture builds on it by connecting the chat manager to a stream that
 * opens at once, then feeds received lines to the manager as JSON. Effects are read only after
 * time is stepped, because requests, popups and notices need frames to settle.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "player/models/chat/PhotonChatManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/chat/ChatBlockRules.h"
#include "screens/chat/UIChatBlockSlots.h"
#include "screens/chat/UIChatDetailPanel.h"
#include "screens/chat/UIChatMiniPanel.h"
#include "screens/chat/UIChattingMessageSlotGroup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/chat/ChatService.h"
#include "session/chat/Community.h"
#include "tables/shared/ChatRows.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/lists/UIChatReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* SEND_URL = "/chat/";
constexpr const char* OWN_NAME = "Annwyn7";
constexpr int MAX_LENGTH = 20;
constexpr int BLOCKED_ID = 4401;

// Places of the shipped channels in the dropdown, largest sorting order first.
constexpr int SERVER = 0;
constexpr int GUILD = 1;
constexpr int WHISPER = 2;
constexpr int TROOP = 3;

// Compares the whole plain text and not a part of it, so "1/50" is not found in a label that reads
// "11/50".
bool IsTextShown(std::string_view words) {
    const std::vector<Text*> texts = Node::FindComponents<Text>();
    return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
}

// One row of the refusal table: what is put into the window and the notice that must answer it.
struct RefusedSend {
    int channel;
    std::string target;
    std::string message;
    std::string notice;
};

class UIChatDetailPanelTest : public SessionTest {
protected:
    UIChatDetailPanelTest() {
        std::shared_ptr<vantel::SharedStaticDataWrapper> shared = SharedTables();
        Edit(shared->chatConstData, [](vantel::ChatConstData& limits) {
            limits.maxDetailChatViewLength = MAX_LENGTH;
            // With no delay between presses, sends that follow closely are judged by their content
            // and not ignored for their pace.
            limits.minEnterDelay = 0;
        });
        vantel::VantelStaticData::Get().SetShared(std::move(shared));
        LoadShippedTables();
        MakePopupManagers();
        user->Account().SetUserName(OWN_NAME);
        network->Answer(SEND_URL, R"({"successCode":0,"message":"{}"})");
        // The window comes last, once the tables, the popup managers, the user's name and the
        // canned answer it may use are in place.
        panel = PushPanel<UIChatDetailPanel>();
        Step();
    }

    // Puts the texts straight into the fields and presses send, so the cutting and filtering that
    // the tests observe must hold for text that was never typed. The half second lets the request
    // and its notice come through before the caller looks.
    void Send(int channel, const std::string& target, const std::string& message) {
        panel->ChangeInputFilterWithoutNotify(channel);
        Field("_whisperNicknameField").SetTextWithoutNotify(target);
        Field("_messageField").SetTextWithoutNotify(message);
        panel->OnClickSend();
        StepSeconds(0.5);
    }

    TextInput& Field(std::string_view name) const {
        return *panel->GetNode().FindDescendant(name)->GetComponent<TextInput>();
    }

    // Lists every send since the test began, so counts add up over several calls of Send.
    std::vector<HttpRequest> Posted() const { return network->Sent("/send/"); }

    // Made before the constructor body runs, which already needs it to set the user name.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIChatDetailPanel> panel;
};

TEST_F(UIChatDetailPanelTest, ASendThatItsChecksRefuseTellsWhyAndPostsNothing) {
    const std::vector<RefusedSend> cases{
        {SERVER, "", "", "Enter a message."},
        {SERVER, "", "\U0001F600\U0001F600", "Enter a message."},
        {WHISPER, "", "hello", "Enter the nickname to whisper to."},
        {WHISPER, OWN_NAME, "hello", "You cannot whisper to yourself."},
        {GUILD, "", "hello", "You are not in a guild."},
        {TROOP, "", "hello", "Join a troop to chat with it."},
    };
    for (const RefusedSend& each : cases) {
        Send(each.channel, each.target, each.message);
        EXPECT_TRUE(IsTextShown(each.notice)) << each.notice;
        EXPECT_TRUE(Posted().empty()) << each.notice;
        // Gives the notice time to go. The first two cases expect the same words, so one left over
        // from the first would satisfy the second.
        StepSeconds(5);
    }
}

TEST_F(UIChatDetailPanelTest, ALongMessageIsSentCutToTheLimitAndTheFieldIsCleared) {
    // 25 letters go in and 20 must come out. A run of 20 is also part of a longer run, so only the
    // missing run of 21 proves the cut.
    Send(SERVER, "", std::string(MAX_LENGTH + 5, 'a'));

    const std::vector<HttpRequest> posted = Posted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_THAT(posted[0].body, testing::HasSubstr(std::string(MAX_LENGTH, 'a')));
    EXPECT_THAT(posted[0].body, testing::Not(testing::HasSubstr(std::string(MAX_LENGTH + 1, 'a'))));
    EXPECT_EQ(Field("_messageField").GetText(), "");
}

TEST_F(UIChatDetailPanelTest, ALineThatDoesNotGoThroughSaysSoAndStaysInTheField) {
    VirtualDevice& device = Device::Install<VirtualDevice>();
    // The posts are running totals: the refused line makes 1, the dropped one is still recorded
    // and makes 2, and without a network nothing is posted, so it stays 2.
    const struct {
        const char* what;
        std::function<void()> serve;
        size_t posts;
    } cases[] = {
        {"refused", [&] { network->Answer(SEND_URL, R"({"successCode":1})"); }, 1},
        {"lost on the way", [&] { network->Drop(SEND_URL); }, 2},
        {"no network", [&] { device.isNetworkReachable = false; }, 2},
    };
    for (const auto& c : cases) {
        c.serve();
        Send(SERVER, "", "hello all");
        EXPECT_TRUE(IsTextShown("Your message was not sent.")) << c.what;
        EXPECT_EQ(Field("_messageField").GetText(), "hello all") << c.what;
        EXPECT_EQ(Posted().size(), c.posts) << c.what;
        StepSeconds(5);
    }

    // Once it goes through, the field is free for the next line.
    device.isNetworkReachable = true;
    // Replaces the drop set up in the loop, which would otherwise still swallow this send.
    network->Answer(SEND_URL, R"({"successCode":0,"message":"{}"})");
    Send(SERVER, "", "hello all");
    EXPECT_EQ(Posted().size(), 3u);
    EXPECT_EQ(Field("_messageField").GetText(), "");
}

/// A reader draws a typed line as written, tags and all, so only the pictures that the fonts cannot draw go.
TEST_F(UIChatDetailPanelTest, ALineKeepsItsPunctuationAndAngleBracketsAndLosesOnlyPictures) {
    Send(SERVER, "", "Hi, Bob! How's it?");
    StepSeconds(3);
    Send(SERVER, "", "(1.5) [5%] <b>x > y\U0001F600");

    const std::vector<HttpRequest> posted = Posted();
    ASSERT_EQ(posted.size(), 2u);
    // The chat line is JSON inside a JSON string, hence the escaped quotes. Matching up to the
    // closing quote shows that nothing trails the text, such as a remnant of the picture.
    EXPECT_THAT(posted[0].body, testing::HasSubstr(R"(msg\":\"Hi, Bob! How's it?\")"));
    EXPECT_THAT(posted[1].body, testing::HasSubstr(R"(msg\":\"(1.5) [5%] <b>x > y\")"));
}

TEST_F(UIChatDetailPanelTest, AWhisperNamesItsAddresseeAndAServerLineNone) {
    Send(WHISPER, "Bobbin7", "psst");
    StepSeconds(3);
    // The nickname is filled in here too, so the empty toNickname below comes from the channel and
    // not from an empty field.
    Send(SERVER, "Bobbin7", "hello all");

    const std::vector<HttpRequest> posted = Posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_THAT(posted[0].body, testing::HasSubstr(R"(toNickname\":\"Bobbin7)"));
    EXPECT_THAT(posted[1].body, testing::HasSubstr(R"(toNickname\":\"\")"));
}

TEST_F(UIChatDetailPanelTest, TheWhisperFieldShowsOnlyForTheWhisperChannel) {
    panel->ChangeInputFilterWithoutNotify(panel->WhisperFilterIndex());
    // Ties the WHISPER place used by the other tests to the one the window works out itself.
    EXPECT_EQ(panel->WhisperFilterIndex(), WHISPER);
    EXPECT_TRUE(panel->GetNode().FindDescendant("_whisperRoot")->ActiveSelf());
    panel->ChangeInputFilterWithoutNotify(SERVER);
    EXPECT_FALSE(panel->GetNode().FindDescendant("_whisperRoot")->ActiveSelf());
}

TEST_F(UIChatDetailPanelTest, ANicknameThatItsFilterEmptiesBlocksNobody) {
    panel->OnClickTab(static_cast<int>(ChatDetailPanelCategory::Block));
    panel->OnClickBlockAdd();
    StepSeconds(0.5);
    Ref<UIChatBlockAddPopup> popup = UIManagedPanel::Get<UIChatBlockAddPopup>();
    // Three characters would pass the two-character minimum if they were counted before filtering;
    // the filter leaves none, so the short-name notice must appear.
    popup->GetNode().FindDescendant("_nicknameField")->GetComponent<TextInput>()->SetTextWithoutNotify("#$%");
    popup->OnClickAdd();
    StepSeconds(0.5);
    EXPECT_TRUE(IsTextShown("Enter at least two characters."));
    EXPECT_EQ(user->ChatBlocks().GetChatBlockLength(), 0);
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup));
}

TEST_F(UIChatDetailPanelTest, TheBlockTabAddsByNicknameRefusesShortAndOwnNamesAndUnblocksByItsRow) {
    panel->OnClickTab(static_cast<int>(ChatDetailPanelCategory::Block));
    // Fetched before the popup is first opened; the same one serves every add below, whether it is
    // still open after a refusal or opened again.
    Ref<UIChatBlockAddPopup> popup = UIManagedPanel::Get<UIChatBlockAddPopup>();
    auto add = [&](const std::string& nickname) {
        panel->OnClickBlockAdd();
        StepSeconds(0.5);
        popup->GetNode()
            .FindDescendant("_nicknameField")
            ->GetComponent<TextInput>()
            ->SetTextWithoutNotify(nickname);
        popup->OnClickAdd();
        StepSeconds(0.5);
    };

    add("G");
    EXPECT_TRUE(IsTextShown("Enter at least two characters."));
    add(OWN_NAME);
    EXPECT_TRUE(IsTextShown("You cannot block yourself."));
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup));
    // The refusals left the popup open, so it is closed by hand before the empty list is checked.
    popup->OnClickClose();
    StepSeconds(0.5);
    EXPECT_TRUE(IsTextShown("Nobody is blocked."));

    add("Gore6742");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*popup));
    EXPECT_TRUE(user->ChatBlocks().IsBlockChatUser("Gore6742"));
    EXPECT_TRUE(IsTextShown("1/50"));
    EXPECT_FALSE(IsTextShown("Nobody is blocked."));

    Node* remove = panel->GetNode().FindDescendant("_removeButton");
    ASSERT_NE(remove, nullptr);
    // A tap at the middle of the button goes through input handling, so the button must really be
    // laid out and reachable, which calling its handler would not show.
    Input::InjectTap(RectTransform::Of(*remove).WorldRect().Center());
    StepSeconds(0.5);
    EXPECT_FALSE(user->ChatBlocks().IsBlockChatUser("Gore6742"));
    EXPECT_TRUE(IsTextShown("0/50"));
    EXPECT_TRUE(IsTextShown("Nobody is blocked."));
}

TEST_F(UIChatDetailPanelTest, TheBlockTabFollowsABlockMadeElsewhereAndStaysChosen) {
    // The fixture has already opened a window; it is closed so that the helper starts without one
    // and opens its own.
    PopPanel();
    // Stores the new window in the fixture's member, which keeps it alive behind the returned
    // reference and points the later checks at it.
    const auto openOnTheBlockTab = [this]() -> UIManagedPanel& {
        panel = PushPanel<UIChatDetailPanel>();
        panel->OnClickTab(static_cast<int>(ChatDetailPanelCategory::Block));
        return *panel;
    };
    ExpectFollowsTheState(*this, openOnTheBlockTab,
                          [this] { user->ChatBlocks().AddChatBlock(BLOCKED_ID, "Gore6742", false); });

    openOnTheBlockTab();
    Step();
    user->ChatBlocks().AddChatBlock(BLOCKED_ID + 1, "Bobbin7", false);
    Step();
    // The block made by the helper's callback and the one added just above make two.
    EXPECT_TRUE(IsTextShown("2/50"));
    EXPECT_EQ(panel->CurrentCategory(), ChatDetailPanelCategory::Block);
}

TEST_F(UIChatDetailPanelTest, TheListShowsTheNewestLineFirstWithADateOverADaysGapAndOnlyTheKindsSwitchedOn) {
    ArrayQueue<vantel::ChatDto> queue(*CommonGame::MAX_CHAT_SLOT_AMOUNT);
    auto line = [](vantel::ChatType type, std::string text, std::string time) {
        return vantel::ChatDto{.fromCharacterId = 77,
                               .fromNickname = "Bobbin7",
                               .msg = std::move(text),
                               .chatType = type,
                               .sendTimeIsoString = std::move(time)};
    };
    // Queued oldest first, 23 hours and then exactly 24 hours apart, to tell a full day's gap from
    // a mere change of date.
    queue.Enqueue(line(vantel::ChatType::Server, "oldest", "2026-02-27T10:00:00Z"));
    queue.Enqueue(line(vantel::ChatType::Guild, "guild", "2026-02-28T09:00:00Z"));
    queue.Enqueue(line(vantel::ChatType::Server, "newest", "2026-03-01T09:00:00Z"));

    panel->SetChatUI(&queue, false, false);
    std::vector<std::string> shown;
    for (const vantel::ChatDto& each : panel->ShownLines()) {
        shown.push_back(each.msg);
    }
    EXPECT_THAT(shown, testing::ElementsAre("newest", "guild", "oldest"));
    // The flags run in the order of the lines, newest first, and a date goes on the older line of
    // a pair. "guild" is 24 hours older than "newest" and gets one; "oldest" is only 23 hours
    // older than "guild" and gets none.
    EXPECT_THAT(panel->ShownDates(), testing::ElementsAre(false, true, false));
    EXPECT_EQ(panel->ActiveMessageSlotAmount(), 3);

    // The guild's switch is the second group of the shipped settings.
    panel->OnClickTab(static_cast<int>(ChatDetailPanelCategory::Setting));
    ChatSettingGroupDto::Instance().SetOptionActive(1, false);
    panel->SetChatUI(&queue, false, false);
    ASSERT_EQ(panel->ShownLines().size(), 2u);
    EXPECT_EQ(panel->ShownLines()[1].msg, "oldest");
    // Gaps are measured between the lines that are left: without "guild", "oldest" follows
    // "newest" by 47 hours and now carries a date.
    EXPECT_THAT(panel->ShownDates(), testing::ElementsAre(false, true));
}

/// A stream that opens at once and carries only the lines that the test hands the chat.
class OpenChatService : public ChatService {
public:
    // Keeps the listener before reporting the connection, so a callback that disconnects at once
    // finds it in place. onConnected runs inside this call, not on a later frame.
    void Connect(ChatStreamAddress /*address*/, ChatListener opened) override {
        listener = std::move(opened);
        listener.onConnected();
    }

    void Disconnect() override {
        // Empties the member before calling out, so a second Disconnect, even one made from the
        // callback, reports nothing, while the local copy keeps the callback alive as it runs.
        if (const ChatListener ended = std::exchange(listener, {}); ended.onDisconnected) {
            ended.onDisconnected();
        }
    }

    ChatListener listener;
};

/// The window open on a connected chat, as the mini panel opens it, with other players' lines coming in.
class UIChatDetailPanelLiveTest : public UIChatDetailPanelTest {
protected:
    UIChatDetailPanelLiveTest() {
        network->Answer("/guild/", R"({"successCode": 0})");
        network->Answer("/get/previousList/", R"({"successCode": 0, "messages": []})");
        // Sets the user exactly at the lowest level for chatting, before the chat is started.
        user->Character().SetUserLevel(CommonGame::ChatConst().minLvelForChatting);
        Await(chat.Start());
        chat.TryConnect({});
        StepSeconds(1);
    }

    // Runs before the members and the base fixture are destroyed, so the disconnect still finds
    // the window, the user and the session.
    ~UIChatDetailPanelLiveTest() override { chat.TryDisconnect({}); }

    // Takes the manager's own path for a received message, past the stream. Both server ids are
    // the player's own server, and the short step lets the window take the line in.
    void Hear(int from, const std::string& nickname, const std::string& text) {
        chat.OnMessage(Json::Write(vantel::ChatDto{.fromServerId = session.CharacterServer(),
                                                   .toServerId = session.CharacterServer(),
                                                   .fromCharacterId = from,
                                                   .fromNickname = nickname,
                                                   .msg = text,
                                                   .chatType = vantel::ChatType::Server,
                                                   .sendTimeIsoString = Clock::UtcNow().ToString("o")}));
        StepSeconds(0.1);
    }

    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const vantel::ChatDto& line : panel->ShownLines()) {
            texts.push_back(line.msg);
        }
        return texts;
    }

    /// The words of the rows that the list draws, the measuring row aside.
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        const Node& list = *panel->GetNode().FindDescendant("_chatScrollView");
        for (const UIChattingMessageSlotGroup* row :
             list.GetComponentsInChildren<UIChattingMessageSlotGroup>()) {
            // A row counts only if it is active on screen and bound to a line, since a list that
            // reuses its rows can hold idle ones.
            if (row->GetNode().FindDescendant("_wrap")->ActiveInHierarchy() && row->TargetChatDto()) {
                texts.push_back(row->TargetChatDto()->msg);
            }
        }
        return texts;
    }

    ScrollView& List() const {
        return panel->GetNode()
            .FindDescendant("_chatScrollView")
            ->GetComponent<UIChatReuseScrollView>()
            ->ScrollRect();
    }

    // Declared before the manager and set up before the constructor body, so this stream is
    // installed by the time the chat connects. The cast is sound because the object was made as an
    // OpenChatService right here.
    OpenChatService& stream =
        static_cast<OpenChatService&>(ChatService::Install(std::make_unique<OpenChatService>()));
    PhotonChatManager& chat = PhotonChatManager::Instance();
};

// Blocking hides a player's lines as they come and in the history, so the open window hides those it shows.
TEST_F(UIChatDetailPanelLiveTest, ABlockedPlayersLinesLeaveTheOpenWindow) {
    ASSERT_TRUE(panel->IsOpen());
    Hear(BLOCKED_ID, "Gore6742", "spam");
    Hear(BLOCKED_ID + 1, "Bobbin7", "hello");
    ASSERT_THAT(ShownTexts(), testing::ElementsAre("hello", "spam"));

    user->ChatBlocks().AddChatBlock(BLOCKED_ID, "Gore6742", true);
    Step();
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("hello"));
    // ShownTexts reads the window's lines and DrawnTexts its rows, so this catches a row that
    // still draws a line already taken out.
    EXPECT_THAT(DrawnTexts(), testing::ElementsAre("hello"));
}

TEST_F(UIChatDetailPanelLiveTest, AListScrolledBackStaysThereAndCountsTheNewLines) {
    ASSERT_TRUE(panel->IsOpen());
    for (int line = 0; line < 20; ++line) {
        Hear(BLOCKED_ID, "Gore6742", "line " + std::to_string(line));
    }
    // Position 1 is the end away from the newest line; the twenty lines above give the list
    // something to scroll.
    List().SetVerticalNormalizedPosition(1);
    Step();
    ASSERT_TRUE(panel->GetNode().FindDescendant("_recentButton")->ActiveSelf());

    for (int line = 0; line < 3; ++line) {
        Hear(BLOCKED_ID + 1, "Bobbin7", "new " + std::to_string(line));
    }
    // A position is a share of the scrollable length, which new rows can change, so the test asks
    // only that the list stays in the older half.
    EXPECT_GT(List().VerticalNormalizedPosition(), 0.5f);
    EXPECT_TRUE(panel->GetNode().FindDescendant("_recentButton")->ActiveSelf());
    // Counts the three lines heard since the list was scrolled back, not the twenty before.
    EXPECT_EQ(panel->NewMessageAmountDuringOverFirstMessage(), 3);
}

}  // namespace
}  // namespace ember
