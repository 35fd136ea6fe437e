/*
 * Answers the chat history request with prepared groups and checks what PhotonChatManager keeps of
 * them. A full refresh fills the chat queue, while a mini refresh reports lines through
 * OnGetMessageRecent. Both also take the ban window from the answer. The manager is a shared
 * instance whose ban times carry over between refreshes, so the order of answers within a test
 * matters.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/PhotonChatManager.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace vantel;

constexpr const char* HISTORY_PATH = "/get/previousList/";
// No answer below carries this time, so a ban start that still equals it was not overwritten.
const DateTime EARLIER_START{2024, 1, 1};

/// The chat's history as the server answers it, with its ban window.
class ChatBanWindowTest : public SessionTest {
protected:
    ChatBanWindowTest() {
        VantelStaticData::Get().SetShared(
            SharedTables({{"chatConstData", R"({"isChattingSystemService": 1})"}}));
        chat.banStartTime = EARLIER_START;
    }

    // Each line is written to JSON first and then stored as a string inside the group, which is
    // itself written to JSON. The reader therefore has to parse twice.
    void AnswerHistory(const std::string& start, const std::string& end) {
        ResponsePreviousChatMessageDtoGroup group{.startTime = start, .endTime = end};
        const ChatDto line{
            .msg = "hello", .chatType = ChatType::ServerNotice, .sendTimeIsoString = READABLE_TIME};
        group.messages.push_back({Json::Write(line)});
        network->Answer(HISTORY_PATH, Json::Write(group));
    }

    static constexpr const char* READABLE_TIME = "2024-02-01T00:00:00Z";

    UserInfoManager& user = *Make<UserInfoManager>();
    PhotonChatManager& chat = PhotonChatManager::Instance();
};

TEST_F(ChatBanWindowTest, AnUnreadableBanTimeKeepsTheOldOneAndTheHistoryStillLoads) {
    // Only the start is unreadable here. The end must still be taken, which shows that each bound
    // is read on its own.
    AnswerHistory("soon", READABLE_TIME);

    Await(chat.RefreshChattingMessage());

    ASSERT_NE(chat.ChatDtoQueue(), nullptr);
    EXPECT_THAT(chat.ChatDtoQueue()->ToArray(), testing::ElementsAre(testing::Field(&ChatDto::msg, "hello")));
    EXPECT_EQ(chat.banStartTime, EARLIER_START);
    // READABLE_TIME is midnight UTC and is kept as 09:00 of the same day, nine hours later.
    EXPECT_EQ(chat.banEndTime, DateTime(2024, 2, 1, 9, 0, 0));

    // Declared before the subscription, so that it outlives the handle whose callback writes to it
    // by reference.
    std::vector<std::string> recent;
    [[maybe_unused]] const Subscription listening =
        chat.OnGetMessageRecent.Subscribe([&](const ChatDto& line) { recent.push_back(line.msg); });
    // Now the end is the unreadable bound: the value left by the first refresh has to survive the
    // second.
    AnswerHistory(READABLE_TIME, "later");
    Await(chat.UpdateMiniChattingMessage());
    EXPECT_THAT(recent, testing::ElementsAre("hello"));
    EXPECT_EQ(chat.banEndTime, DateTime(2024, 2, 1, 9, 0, 0));
}

TEST_F(ChatBanWindowTest, AnUnreadableHistoryLineHidesNoLineBesideIt) {
    const auto lineOf = [](const char* text) {
        return Json::Write(
            ChatDto{.msg = text, .chatType = ChatType::ServerNotice, .sendTimeIsoString = READABLE_TIME});
    };
    // Newest first, as the server lists them.
    const ResponsePreviousChatMessageDtoGroup group{
        .messages = {{lineOf("newest")}, {"not a chat line"}, {lineOf("oldest")}}};
    network->Answer(HISTORY_PATH, Json::Write(group));

    Await(chat.RefreshChattingMessage());
    // The queue runs oldest first, the reverse of the answer, and the broken middle entry leaves
    // no gap.
    EXPECT_THAT(chat.ChatDtoQueue()->ToArray(),
                testing::ElementsAre(testing::Field(&ChatDto::msg, "oldest"),
                                     testing::Field(&ChatDto::msg, "newest")));

    std::vector<std::string> recent;
    [[maybe_unused]] const Subscription listening =
        chat.OnGetMessageRecent.Subscribe([&](const ChatDto& line) { recent.push_back(line.msg); });
    // The broken entry comes first this time, so a reader that stopped at the first failure would
    // report nothing.
    network->Answer(HISTORY_PATH, Json::Write(ResponsePreviousChatMessageDtoGroup{
                                      .messages = {{"not a chat line"}, {lineOf("older")}}}));
    Await(chat.UpdateMiniChattingMessage());
    EXPECT_THAT(recent, testing::ElementsAre("older"));
}

}  // namespace
}  // namespace ember
