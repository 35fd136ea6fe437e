/*
 * These tests block and unblock chat senders by id and nickname, with room for two blocks. Blocks
 * live in records.chatBlockData, while the lookups and the ordered list are caches that
 * InitChatBlock builds from those records and that AddChatBlock and RemoveChatBlock keep in step.
 * Calling InitChatBlock again therefore stands for a new start of the game, and a reloaded or
 * copied state answers from its caches only after that call. The notices collected by services
 * show which rule refused a request.
 */
#include "player/rules/chat/ChatBlockRules.h"
#include "player/rules/chat/ChatBlockServices.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int OWN_ID = 7;

// Two slots let a test fill the list with two calls.
struct Player : ChatBlockServices {
    int OwnCharacterId() const override { return OWN_ID; }
    std::string OwnUserName() const override { return "Me"; }
    int MaxChatBlockSlotAmount() const override { return 2; }
};

class ChatBlockRulesTest : public PlayerTest {
protected:
    // The member initializers below run before this body, so the Player service is already
    // installed and blocks is bound when InitChatBlock is called.
    ChatBlockRulesTest() {
        records.userSubDataInfo.UserName = "Me";
        blocks.InitChatBlock();
    }

    Player& player = services.Install<ChatBlockServices, Player>();
    ChatBlockRules& blocks = state.ChatBlocks();
};

TEST_F(ChatBlockRulesTest, ABlockIsToldAndKept) {
    ExpectChangesMarked([&] { EXPECT_TRUE(blocks.AddChatBlock(11, "Ash", true)); });
    EXPECT_TRUE(blocks.IsBlockChatUser(11));
    EXPECT_TRUE(blocks.IsBlockChatUser("Ash"));
    EXPECT_EQ(blocks.GetChatBlockLength(), 1);
    EXPECT_THAT(services.notices, ElementsAre(Localization::Dev(TextId{11815}, "Ash")));

    auto reloaded = Reloaded();
    reloaded->ChatBlocks().InitChatBlock();
    // The id 0 matches no block, so the answer has to come from the nickname, which shows that the
    // name lookup was rebuilt from the saved record too.
    EXPECT_TRUE(reloaded->ChatBlocks().IsBlockChatUser(0, "Ash"));
}

TEST_F(ChatBlockRulesTest, TheListReadsInTheOrderOfBlockingAndHoldsNothingOutsideIt) {
    blocks.AddChatBlock(11, "Ash", false);
    blocks.AddChatBlock(12, "Bo", false);
    const struct {
        int index;
        const char* nickname;
    } cases[] = {{-1, nullptr}, {0, "Ash"}, {1, "Bo"}, {2, nullptr}};
    for (const auto& c : cases) {
        const UserChatBlockData* entry = blocks.ChatBlockAt(c.index);
        if (c.nickname) {
            ASSERT_NE(entry, nullptr) << c.index;
            EXPECT_EQ(entry->Nickname, c.nickname);
        } else {
            EXPECT_EQ(entry, nullptr) << c.index;
        }
    }
}

TEST_F(ChatBlockRulesTest, ABlockWhoseTimeCannotBeReadIsKeptFirst) {
    // The records are written behind the rules' back, so InitChatBlock must run again to sort them
    // by creation time. Bo has the higher key and would come second by id; the unreadable time
    // puts it at index 0.
    records.chatBlockData.dataMap.Set(
        11, {.CharacterId = 11, .Nickname = "Ash", .CreateTimeIsoString = "2030-03-01T09:00:00"});
    records.chatBlockData.dataMap.Set(12,
                                      {.CharacterId = 12, .Nickname = "Bo", .CreateTimeIsoString = "lately"});
    blocks.InitChatBlock();
    ASSERT_EQ(blocks.GetChatBlockLength(), 2);
    EXPECT_EQ(blocks.ChatBlockAt(0)->Nickname, "Bo");
    EXPECT_TRUE(blocks.IsBlockChatUser(11));
}

TEST_F(ChatBlockRulesTest, AFullListRefusesBeforeAnythingElse) {
    blocks.AddChatBlock(11, "Ash", false);
    blocks.AddChatBlock(12, "Bo", false);
    services.Forget();

    // Id 11 is already blocked, so both the full list and the duplicate could refuse it. The
    // notice is 11818 and not the duplicate's 11816, which fixes the order of the two checks.
    ExpectNoChange([&] { EXPECT_FALSE(blocks.AddChatBlock(11, "Ash", true)); });
    EXPECT_THAT(services.notices, ElementsAre(Localization::Dev(TextId{11818})));
}

TEST_F(ChatBlockRulesTest, BlockingAgainOrOneselfIsRefused) {
    blocks.AddChatBlock(11, "Ash", false);
    services.Forget();
    // One of the two slots is still free, so the refusal comes from the duplicate id. The
    // different nickname does not make it a new block.
    EXPECT_FALSE(blocks.AddChatBlock(11, "Other", true));
    EXPECT_THAT(services.notices, ElementsAre(Localization::Dev(TextId{11816})));

    services.Forget();
    ExpectNoChange([&] {
        // Either the own id or the own name is enough to be refused, and no notice is given even
        // though the last argument asks for one.
        EXPECT_FALSE(blocks.AddChatBlock(OWN_ID, "Someone", true));
        EXPECT_FALSE(blocks.AddChatBlock(20, "Me", true));
    });
    EXPECT_THAT(services.notices, IsEmpty());
}

TEST_F(ChatBlockRulesTest, ASenderWithoutAnIdIsKeptUnderItsName) {
    EXPECT_TRUE(blocks.AddChatBlock(-1, "Ghost", false));
    // A sender with id -1 is stored under a hash of the nickname. Several such senders may share
    // -1, so the id alone must not match; the nickname has to be passed along.
    const int key = ChatBlockRules::HashOfNickname("Ghost");
    EXPECT_TRUE(records.chatBlockData.dataMap.Contains(key));
    EXPECT_FALSE(blocks.IsBlockChatUser(-1));
    EXPECT_TRUE(blocks.IsBlockChatUser(-1, "Ghost"));
}

TEST_F(ChatBlockRulesTest, TheLastUnblockedStaysMarkedUntilTheNextStart) {
    blocks.AddChatBlock(11, "Ash", false);
    blocks.AddChatBlock(12, "Bo", false);
    // Bo is still blocked at this point, so Ash's record is erased at once. Removing the final
    // entry takes the other path: the record stays, flagged IsRemoved, and lookups have to ignore
    // it until InitChatBlock drops it.
    EXPECT_TRUE(blocks.RemoveChatBlock(11));
    EXPECT_FALSE(records.chatBlockData.dataMap.Contains(11));

    ExpectChangesMarked([&] { EXPECT_TRUE(blocks.RemoveChatBlock(12)); });
    EXPECT_TRUE(records.chatBlockData.dataMap.At(12).IsRemoved);
    EXPECT_FALSE(blocks.IsBlockChatUser(12, "Bo"));
    EXPECT_FALSE(blocks.RemoveChatBlock(99));

    blocks.InitChatBlock();
    EXPECT_TRUE(records.chatBlockData.dataMap.empty());
}

TEST_F(ChatBlockRulesTest, TheLastUnblockedCanBeBlockedAgainBeforeTheNextStart) {
    blocks.AddChatBlock(11, "Ash", false);
    blocks.RemoveChatBlock(11);
    services.Forget();

    // The flagged record of id 11 is still in the map, yet it must not count as a duplicate: the
    // notice is 11815 for a new block, not 11816.
    ExpectChangesMarked([&] { EXPECT_TRUE(blocks.AddChatBlock(11, "Ash", true)); });
    EXPECT_TRUE(blocks.IsBlockChatUser(11, "Ash"));
    EXPECT_EQ(blocks.GetChatBlockLength(), 1);
    EXPECT_THAT(services.notices, ElementsAre(Localization::Dev(TextId{11815}, "Ash")));

    // If blocking again left IsRemoved set, this rebuild would drop the record and Ash would be
    // unblocked.
    blocks.InitChatBlock();
    EXPECT_TRUE(blocks.IsBlockChatUser(11, "Ash"));
}

TEST_F(ChatBlockRulesTest, ASnapshotHasNoCachesUntilBuilt) {
    blocks.AddChatBlock(11, "Ash", false);
    auto snapshot = Snapshot();
    // The block is in the records, but a snapshot starts with empty caches and so reports nothing.
    // Code that works on a snapshot must call InitChatBlock before asking.
    EXPECT_EQ(snapshot->ChatBlocks().GetChatBlockLength(), 0);
    EXPECT_FALSE(snapshot->ChatBlocks().IsBlockChatUser("Ash"));
}

}  // namespace
}  // namespace ember
