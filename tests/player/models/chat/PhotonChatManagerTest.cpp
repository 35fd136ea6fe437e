/*
 * Runs the chat manager against the test backend as ann, while bob and eve post lines through
 * their own requests. A test loads its chat table, awaits Start, asks for the connection and then
 * pumps the main thread until the callback or a line arrives. Lines sent before connecting come
 * with the history and later ones come live, and both end up in the queue that Queued reads. To
 * show that a line does not come, a test sends a marker line after it and waits for the marker.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "backend/framework/Context.h"
#include "backend/framework/Database.h"
#include "engine/async/MainThread.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/PhotonChatManager.h"
#include "player/rules/account/AccountRules.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "sdk/cloud/guild/GuildRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "tests/support/BackendTest.h"
#include "tests/support/Notices.h"
#include "tests/support/Tables.h"

namespace ember::backend {
namespace {

constexpr int RED_GEM = 102;
constexpr int FUNDS = 1000;  // for founding a guild

using namespace vantel;

/// Bounds only a failure: a line that comes is taken at once, however slow the build.
constexpr auto PATIENCE = std::chrono::seconds(60);
// Fills the numeric arguments of PostSendChatMessage that Say has no use for; a whisper names its
// receiver by text instead.
constexpr int NO_ONE = -1;
/// A time that another player's client may have written in place of the server's.
constexpr const char* UNREADABLE_TIME = "soon";
// The limit of three lines is what makes a fourth push out the oldest in the first test.
constexpr const char* CHAT_ON = R"({"isChattingSystemService": 1, "isItemSummonNoticeService": 1,
                                    "maxChatSlotAmount": 3, "minLvelForChatting": 1})";

/// The game's chat manager against the backend, as one of three players.
class PhotonChatManagerTest : public BackendTest {
protected:
    PhotonChatManagerTest() : ann(SignUp("ann")), bob(SignUp("bob")), eve(SignUp("eve")) {
        GiveItem(bob, RED_GEM, FUNDS);
        Publish("chatConstData", CHAT_ON);
        Await(vantel::VantelStaticData::Get().LoadSharedStaticDataAsync({}, StaticDataUrl(), 10));
        session.SetAccessToken(ann.accessToken);
        session.SetCharacterId(ann.characterId);
        session.SetCharacterServer(1);
        session.TakeCloud();
        // Called for its effect alone: requests go out as ann again after those made for the
        // others.
        CloudOf(ann);
    }

    // Posts a line as the given player and waits until the backend has answered. It ends by
    // switching back to ann, since otherwise the chat manager's next request would go out as the
    // sender.
    void Say(const TestPlayer& player, ChatType type, const std::string& text, const std::string& to = "") {
        Await(CloudOf(player).Of<ChatRequests>().PostSendChatMessage(
            static_cast<int>(type), Json::Write(ChatDto{.msg = text, .chatType = type}), NO_ONE, to, NO_ONE,
            NO_ONE, {}));
        CloudOf(ann);
    }

    // Polls the condition, running the main thread's posted work between tries, because callbacks
    // and live lines are delivered there and would never come if the test just slept. The
    // condition is asked once more after the loop, so the result is right even when the deadline
    // passes during the last try, and a timeout gives false.
    static bool WaitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            MainThread::RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // The texts in the queue, oldest first. A queue that does not exist yet and one without lines
    // both give an empty list.
    std::vector<std::string> Queued() const {
        std::vector<std::string> texts;
        if (const auto* queue = chat.ChatDtoQueue()) {
            for (const ChatDto& line : queue->ToArray()) {
                texts.push_back(line.msg);
            }
        }
        return texts;
    }

    // Rewrites only the send time inside the stored JSON of the line with the highest id, so call
    // it right after the Say whose line is to be spoiled.
    void SpoilNewestTime() {
        backend->Operate([](Context& context) {
            const Row newest = context.db.One("SELECT id, line FROM chat_lines ORDER BY id DESC LIMIT 1");
            ChatDto line = Json::Parse<ChatDto>(newest.Text("line"));
            line.sendTimeIsoString = UNREADABLE_TIME;
            context.db.Run("UPDATE chat_lines SET line = ? WHERE id = ?",
                           {Json::Write(line), newest.Int("id")});
        });
    }

    void Connect() {
        Await(chat.Start());
        bool isConnected = false;
        chat.TryConnect([&] { isConnected = true; });
        ASSERT_TRUE(WaitFor([&] { return isConnected; }));
    }

    /// Waits for another player's line, so that any line sent before it has come too.
    void AwaitLast() {
        Say(eve, ChatType::Server, "last");
        // The check for an empty queue must come first, as back() on an empty list is undefined.
        ASSERT_TRUE(WaitFor([&] { return !Queued().empty() && Queued().back() == "last"; }));
    }

    // Replaces the chat table of the constructor. Publishing changes only the backend, and the
    // load brings the new values to the client, so call this before connecting.
    void PublishChat(const std::string& json) {
        Publish("chatConstData", json);
        Await(vantel::VantelStaticData::Get().LoadSharedStaticDataAsync({}, StaticDataUrl(), 10));
    }

    QXVantelManager& session = *Make<QXVantelManager>();
    UserInfoManager& user = *Make<UserInfoManager>();
    // Fields are initialized in this order, so ann signs up first and eve third. The whispers rely
    // on it when they address ann as Demon0001 and eve as Demon0003.
    TestPlayer ann;
    TestPlayer bob;
    TestPlayer eve;
    PhotonChatManager& chat = PhotonChatManager::Instance();
};

// The line sent before the connection can reach the queue only through the history, and the later
// ones arrive over the stream.
TEST_F(PhotonChatManagerTest, ConnectsWithTheHistoryAndHearsOnlyWhatItsPlayerMayRead) {
    Say(bob, ChatType::Server, "before");
    Await(chat.Start());
    bool isConnected = false;
    chat.TryConnect([&] { isConnected = true; });
    ASSERT_TRUE(WaitFor([&] { return isConnected; }));
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Connected);
    EXPECT_THAT(Queued(), testing::ElementsAre("before"));

    int recent = 0;
    [[maybe_unused]] const Subscription counting =
        chat.OnGetMessageRecent.Subscribe([&](const ChatDto&) { ++recent; });
    Say(bob, ChatType::Whisper, "to eve", "Demon0003");
    Say(bob, ChatType::Whisper, "to ann", "Demon0001");
    Say(eve, ChatType::Server, "last");
    // Two of the three lines count: the whisper to ann and the last one. The whisper to eve was
    // sent before both, so it would have been counted by now had it been delivered to ann.
    ASSERT_TRUE(WaitFor([&] { return recent == 2; }));
    EXPECT_THAT(Queued(), testing::ElementsAre("before", "to ann", "last"));

    // The list keeps as many lines as the chat's limits say.
    Say(eve, ChatType::Server, "newest");
    ASSERT_TRUE(WaitFor([&] { return recent == 3; }));
    EXPECT_THAT(Queued(), testing::ElementsAre("to ann", "last", "newest"));

    chat.TryDisconnect({});
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Disconnected);
}

// A limit of 0 is not taken literally, which would leave no room for the line; the limit loaded by
// the constructor stays in force.
TEST_F(PhotonChatManagerTest, ATableWithoutASlotLimitKeepsTheOneBefore) {
    Publish("chatConstData", R"({"isChattingSystemService": 1, "isItemSummonNoticeService": 1,
                                 "maxChatSlotAmount": 0, "minLvelForChatting": 1})");
    Await(vantel::VantelStaticData::Get().LoadSharedStaticDataAsync({}, StaticDataUrl(), 10));
    Say(bob, ChatType::Server, "before");
    Await(chat.Start());
    bool isConnected = false;
    chat.TryConnect([&] { isConnected = true; });
    ASSERT_TRUE(WaitFor([&] { return isConnected; }));
    EXPECT_THAT(Queued(), testing::ElementsAre("before"));
}

// A refused history is not a failed connection: the callback still runs and the state becomes
// Connected, with an empty queue.
TEST_F(PhotonChatManagerTest, AHistoryThatFailsStillLetsTheWindowConnect) {
    Await(chat.Start());
    bool isConnected = false;
    chat.TryConnect([&] { isConnected = true; });
    // The stream is already asked for; the history after it is refused.
    session.SetAccessToken("expired");
    ASSERT_TRUE(WaitFor([&] { return isConnected; }));
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Connected);
    EXPECT_THAT(Queued(), testing::IsEmpty());
}

TEST_F(PhotonChatManagerTest, TheStartLearnsThePlayersGuildAndItsMembersLinesArrive) {
    ASSERT_TRUE(
        Await(CloudOf(bob).Of<GuildRequests>().CreateGuild("Ashfall", {0, 0, 0}, {0, 0, 0}, {})).IsSuccess());
    const int guildId = Await(CloudOf(bob).Of<GuildRequests>().GetMyGuild({})).info->id;
    // The join is the last request before Start, so ann is the current player when Start asks for
    // her guild.
    ASSERT_TRUE(Await(CloudOf(ann).Of<GuildRequests>().JoinGuild(guildId, {})).IsSuccess());

    Await(chat.Start());
    EXPECT_EQ(session.GuildId(), guildId);
    bool isConnected = false;
    chat.TryConnect([&] { isConnected = true; });
    ASSERT_TRUE(WaitFor([&] { return isConnected; }));

    Say(bob, ChatType::Guild, "to the guild");
    Say(eve, ChatType::Server, "last");
    ASSERT_TRUE(WaitFor([&] { return Queued().size() == 2; }));
    EXPECT_THAT(Queued(), testing::ElementsAre("to the guild", "last"));
    chat.TryDisconnect({});
}

TEST_F(PhotonChatManagerTest, ALineWhoseTimeCannotBeReadIsDroppedAloneLiveAndFromTheHistory) {
    Say(bob, ChatType::Server, "first");
    Say(bob, ChatType::Server, "second");
    Say(bob, ChatType::Server, "spoiled");
    SpoilNewestTime();
    Await(chat.Start());
    std::vector<std::string> recent;
    [[maybe_unused]] const Subscription listening =
        chat.OnGetMessageRecent.Subscribe([&](const ChatDto& line) { recent.push_back(line.msg); });

    // The mini chat announces one line, the newest that can be read, so it passes over the spoiled
    // third line and gives the second.
    Await(chat.UpdateMiniChattingMessage());
    EXPECT_THAT(recent, testing::ElementsAre("second"));

    bool isConnected = false;
    chat.TryConnect([&] { isConnected = true; });
    ASSERT_TRUE(WaitFor([&] { return isConnected; }));
    EXPECT_THAT(Queued(), testing::ElementsAre("first", "second"));

    // Hands the line over directly, as the stream would. Server 1 is the one set for the session,
    // which leaves the unreadable time as the reason for dropping it.
    chat.OnMessage(Json::Write(ChatDto{
        .toServerId = 1, .msg = "live", .chatType = ChatType::Server, .sendTimeIsoString = UNREADABLE_TIME}));
    EXPECT_THAT(Queued(), testing::ElementsAre("first", "second"));
    chat.TryDisconnect({});
}

// The smallest limit that holds anything: of two lines in the history, the second pushes out the
// first.
TEST_F(PhotonChatManagerTest, ALimitOfOneLineKeepsOnlyTheNewest) {
    PublishChat(R"({"isChattingSystemService": 1, "isItemSummonNoticeService": 1,
                    "maxChatSlotAmount": 1, "minLvelForChatting": 1})");
    Say(bob, ChatType::Server, "first");
    Say(bob, ChatType::Server, "second");
    Connect();
    EXPECT_THAT(Queued(), testing::ElementsAre("second"));
    chat.TryDisconnect({});
}

// A line sent too early is dropped, not kept for later, so it shows up neither in the history nor
// after connecting.
TEST_F(PhotonChatManagerTest, ALineIsSentOnlyOnceConnected) {
    Await(chat.Start());
    chat.SendMessage(ChatDto{.msg = "too early", .chatType = ChatType::Server});
    // Start runs a second time here, so it has to bear being repeated.
    Connect();
    chat.SendMessage(ChatDto{.msg = "sent", .chatType = ChatType::Server});
    AwaitLast();
    EXPECT_THAT(Queued(), testing::ElementsAre("sent", "last"));
    chat.TryDisconnect({});
}

TEST_F(PhotonChatManagerTest, AClosedChatSendsNothingAndConnectsAgainWhenReopened) {
    Connect();
    bool isDisconnected = false;
    chat.TryDisconnect([&] { isDisconnected = true; });
    // The callback has to run before TryDisconnect returns, as nothing is pumped in between.
    EXPECT_TRUE(isDisconnected);
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Disconnected);
    chat.SendMessage(ChatDto{.msg = "while closed", .chatType = ChatType::Server});

    bool isConnected = false;
    // Reopening needs no second Start; what the first one learned still serves.
    chat.TryConnect([&] { isConnected = true; });
    ASSERT_TRUE(WaitFor([&] { return isConnected; }));
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Connected);
    chat.SendMessage(ChatDto{.msg = "reopened", .chatType = ChatType::Server});
    AwaitLast();
    EXPECT_THAT(Queued(), testing::ElementsAre("reopened", "last"));
    chat.TryDisconnect({});
}

// Switching the service off stops only sending. The chat still connects and still receives what
// others say.
TEST_F(PhotonChatManagerTest, AChatWhoseServiceIsOffSendsNothing) {
    PublishChat(R"({"isChattingSystemService": 0, "isItemSummonNoticeService": 1,
                    "maxChatSlotAmount": 3, "minLvelForChatting": 1})");
    Connect();
    chat.SendMessage(ChatDto{.msg = "muted", .chatType = ChatType::Server});
    AwaitLast();
    EXPECT_THAT(Queued(), testing::ElementsAre("last"));
    chat.TryDisconnect({});
}

TEST_F(PhotonChatManagerTest, OnlyANoticeLineIsAlsoShownAsANotice) {
    struct Case {
        ChatType type;
        bool isShown;
    };
    const Case cases[] = {
        {ChatType::ServerNotice, true}, {ChatType::WorldNotice, true}, {ChatType::Server, false}};
    LoadShippedTexts();
    for (const char* name : {"CoreManagers", "UIManagers", "UICanvas"}) {
        Templates::Instantiate(name);
    }
    Connect();
    for (const Case& c : cases) {
        // Each type gets its own text, because the notice of the case before may still be the last
        // one shown when the plain line is checked.
        const std::string text = "line " + std::to_string(static_cast<int>(c.type));
        // The time has to be readable, or the line would be dropped before the choice between
        // notice and plain line is made.
        chat.OnMessage(Json::Write(ChatDto{.toServerId = 1,
                                           .msg = text,
                                           .chatType = c.type,
                                           .sendTimeIsoString = Clock::UtcNow().ToString("o")}));
        EXPECT_EQ(LastNotice() == text, c.isShown) << text;
    }
    chat.TryDisconnect({});
}

}  // namespace
}  // namespace ember::backend
