#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "player/UserInfoManager.h"
#include "player/models/chat/PhotonChatManager.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/chat/ChatService.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

constexpr const char* CHAT_ON = R"({"isChattingSystemService": 1, "isItemSummonNoticeService": 1,
                                    "maxChatSlotAmount": 3, "minLvelForChatting": 1})";
constexpr const char* HISTORY_URL = "/chat/7/get/previousList/";
constexpr const char* MY_GUILD_URL = "/guild/7/";
constexpr double ANSWER_SECONDS = 1.0;

/// A stream that opens and drops when the test says.
class ScriptedChatService : public ChatService {
public:
    void Connect(ChatStreamAddress /*address*/, ChatListener opened) override {
        listener = std::move(opened);
        ++connects;
    }

    void Disconnect() override {
        ++disconnects;
        Drop();
    }

    void Open() const { listener.onConnected(); }

    /// As the service does when the connection ends; the listener hears no more.
    void Drop() {
        if (const ChatListener ended = std::exchange(listener, {}); ended.onDisconnected) {
            ended.onDisconnected();
        }
    }

    /// As the service does when the stream ends by itself: it opens again later, for the same listener.
    void Break() const { listener.onDisconnected(); }

    ChatListener listener;
    int connects = 0;
    int disconnects = 0;
};

/// The chat manager over a stream that the test scripts, with the history served.
class PhotonChatManagerStreamTest : public SessionTest {
protected:
    PhotonChatManagerStreamTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({{"chatConstData", CHAT_ON}}));
        network->Answer(MY_GUILD_URL, R"({"successCode": 0})");
        network->Answer(HISTORY_URL, R"({"successCode": 0, "messages": []})");
        Await(chat.Start());
    }

    ~PhotonChatManagerStreamTest() override { chat.TryDisconnect({}); }

    UserInfoManager& user = *Make<UserInfoManager>();
    ScriptedChatService& stream =
        static_cast<ScriptedChatService&>(ChatService::Install(std::make_unique<ScriptedChatService>()));
    PhotonChatManager& chat = PhotonChatManager::Instance();
};

TEST_F(PhotonChatManagerStreamTest, AStreamDroppedWhileTheHistoryLoadsLeavesTheChatFreeToConnectAgain) {
    bool isConnected = false;
    chat.TryConnect([&] { isConnected = true; });
    stream.Open();
    stream.Drop();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Disconnected);
    EXPECT_FALSE(isConnected);

    chat.TryConnect([&] { isConnected = true; });
    ASSERT_EQ(stream.connects, 2);
    stream.Open();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(isConnected);
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Connected);
}

// The stream that the service opens again after a drop brings its history anew, and a window closed while it
// waits to open again ends it.
TEST_F(PhotonChatManagerStreamTest, AStreamThatReopensByItselfConnectsTheChatAgainUntilTheWindowCloses) {
    chat.TryConnect([] {});
    stream.Open();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(chat.ChatState(), ChatConnectState::Connected);

    stream.Break();
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Disconnected);
    const size_t historyLoads = SentTo(HISTORY_URL);
    stream.Open();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(chat.ChatState(), ChatConnectState::Connected);
    EXPECT_EQ(SentTo(HISTORY_URL), historyLoads + 1);

    stream.Break();
    chat.TryDisconnect({});
    EXPECT_EQ(stream.disconnects, 1);
    EXPECT_EQ(stream.connects, 1);
}

}  // namespace
}  // namespace ember
