/*
 * Checks what a received mail turns into and how long the mailbox keeps it. ReceiveMailItem is
 * called directly to test how an item's type decides where it goes: equipment, skill stones,
 * passes, boxes or plain counted items. The mailbox tests go through AddMail and ReceiveMailAll,
 * which depend on the server clock that the fixture sets to a fixed noon. Some of them also reload
 * the player, to see that the mailbox was saved and not only changed in memory.
 */
#include "core/time/TimeManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/mail/MailRules.h"
#include "player/rules/mail/MailServices.h"
#include "player/rules/passes/PassRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/values/DropItemData.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

// The items numbered from 5901 get their rows in the fixture. STONE is not an item but the skill
// stone that STONE_ITEM links to.
constexpr int64_t GEM = GameVariables::BlueGemItemId;
constexpr int64_t SWORD = 5901;
constexpr int64_t STONE_ITEM = 5902;
constexpr int64_t STONE = 71;
constexpr int64_t SERVER_BOX = 5903;
constexpr int64_t POTION = 5904;
const DateTime NOON(2030, 1, 25, 12, 0, 0);

// Gives the same answer for whatever item is asked about, so a test sets the field just before the
// call. It is empty until then.
class ServerCurrencies : public MailServices {
public:
    std::optional<vantel::ObtainType> ObtainTypeOf(int64_t) const override { return obtainType; }

    std::optional<vantel::ObtainType> obtainType;
};

// Sets up one item row for each route that a mail can take, and a clock that stands still unless a
// test moves it.
class MailRulesTest : public PlayerTest {
protected:
    MailRulesTest() {
        TimeManager::SetServerTickByDateTime(NOON);
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = SWORD, .Type = ItemType::WEAPON},
                 {.Id = STONE_ITEM, .Type = ItemType::SKILL_STONE, .LinkId = STONE},
                 {.Id = SERVER_BOX, .Type = ItemType::SERVER_RANDOM_BOX},
                 {.Id = POTION, .Type = ItemType::MATERIAL}});
    }

    // One day past noon, so a mail with this expiry is valid until a test moves the clock beyond
    // it.
    int64_t Later() const { return (NOON + TimeSpan::FromDays(1)).Ticks(); }

    MailRules& mail = state.Mail();
};

// Three pieces become three entries with keys of their own, not one entry with a count, and each
// carries the mail's upgrade of 5.
TEST_F(MailRulesTest, EachPieceOfEquipmentIsGranted) {
    ExpectChangesMarked([&] { EXPECT_TRUE(mail.ReceiveMailItem(SWORD, 3, 5)); });
    ASSERT_EQ(records.equipmentMap.size(), 3u);
    for (const auto& [key, piece] : records.equipmentMap) {
        EXPECT_EQ(piece.ItemId, SWORD);
        EXPECT_EQ(piece.Upgrade, 5);
    }
}

TEST_F(MailRulesTest, EachSkillStoneIsGranted) {
    EXPECT_TRUE(mail.ReceiveMailItem(STONE_ITEM, 2, 0));
    ASSERT_EQ(records.skillStoneMap.size(), 2u);
    // The stone that is stored bears the linked id 71 and not the item id 5902 that the mail
    // named.
    EXPECT_EQ(records.skillStoneMap.Values().front().StoneId, STONE);
}

// Half a piece grants nothing, yet the call still answers true, so a caller cannot take true as
// proof that something was added.
TEST_F(MailRulesTest, AMailOfOnePieceOrStoneGrantsOneAndLessThanOneNone) {
    for (const Decimal count : {Decimal(1), Decimal(0.5)}) {
        records.equipmentMap.Clear();
        records.skillStoneMap.Clear();
        EXPECT_TRUE(mail.ReceiveMailItem(SWORD, count, 0));
        EXPECT_TRUE(mail.ReceiveMailItem(STONE_ITEM, count, 0));
        const size_t expected = count >= 1 ? 1 : 0;
        EXPECT_EQ(records.equipmentMap.size(), expected);
        EXPECT_EQ(records.skillStoneMap.size(), expected);
    }
}

// The count is cut to the bag's limit and the call still succeeds. The largest int64 stands beside
// a count just 5 over the limit, because a loop or a cast that trusted the number would never
// finish or would overflow.
TEST_F(MailRulesTest, NoMailGrantsMorePiecesOrStonesThanTheLargestBagHolds) {
    const struct {
        int64_t itemId;
        int64_t largest;
        // A plain function pointer is enough because the lambdas below capture nothing. It lets
        // one loop count two different maps.
        size_t (*granted)(const PlayerRecords&);
    } cases[] = {
        {SWORD, GameVariables::ExpanedMaxEquipmentCount, [](const auto& r) { return r.equipmentMap.size(); }},
        {STONE_ITEM, GameVariables::MaxSkillStoneCount, [](const auto& r) { return r.skillStoneMap.size(); }},
    };
    for (const auto& c : cases) {
        for (const Decimal count : {Decimal(c.largest + 5), Decimal(std::numeric_limits<int64_t>::max())}) {
            records.equipmentMap.Clear();
            records.skillStoneMap.Clear();
            EXPECT_TRUE(mail.ReceiveMailItem(c.itemId, count, 0));
            EXPECT_EQ(c.granted(records), static_cast<size_t>(c.largest)) << c.itemId;
        }
    }
}

TEST_F(MailRulesTest, OtherItemsAreCountedAndMarkedNew) {
    EXPECT_TRUE(mail.ReceiveMailItem(POTION, 4, 0));
    EXPECT_EQ(CountOf(POTION), 4);
    EXPECT_TRUE(state.Items().GetUserItemInfo(POTION)->IsNew);
    // Item id 1 cannot be granted: the call answers false and must leave the records as they were.
    ExpectNoChange([&] { EXPECT_FALSE(mail.ReceiveMailItem(1, 4, 0)); });
}

TEST_F(MailRulesTest, APassIsActivatedAtOnce) {
    constexpr int64_t MONTHLY_PASS = GameVariables::TorchPassId;
    EXPECT_TRUE(mail.ReceiveMailItem(MONTHLY_PASS, 1, 0));
    // The pass never enters the bag. It takes effect on receipt, so its item count stays at zero.
    EXPECT_EQ(CountOf(MONTHLY_PASS), 0);
    EXPECT_TRUE(state.Passes().HasPass(MONTHLY_PASS));
}

TEST_F(MailRulesTest, ABoxThatTheServerHoldsGrantsNothingHere) {
    // Install hands back a reference to the service in use, so changing the field later changes
    // the answer that the rules get.
    auto& currencies = services.Install<MailServices, ServerCurrencies>();
    currencies.obtainType = vantel::ObtainType::RandomBox;
    // The answer is true because the server keeps this box, but nothing may be added on this side.
    // An owned box, by contrast, is counted like an ordinary item.
    ExpectNoChange([&] { EXPECT_TRUE(mail.ReceiveMailItem(SERVER_BOX, 1, 0)); });

    currencies.obtainType = vantel::ObtainType::OwnedRandomBox;
    EXPECT_TRUE(mail.ReceiveMailItem(SERVER_BOX, 1, 0));
    EXPECT_EQ(CountOf(SERVER_BOX), 1);
}

TEST_F(MailRulesTest, TheMailboxKeepsWhatHasNotExpired) {
    mail.AddMail(GEM, 10, 0, "welcome", Later());
    // Expired by a single tick, which is enough to keep it out of the list.
    mail.AddMail(GEM, 99, 0, "late", NOON.Ticks() - 1);
    ASSERT_EQ(mail.GetUserMailList().size(), 1u);
    EXPECT_EQ(Reloaded()->Mail().GetUserMailList().front().Message, "welcome");

    std::vector<DropItemData> received;
    ExpectChangesMarked([&] { EXPECT_TRUE(mail.ReceiveMailAll(received)); });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.front().ItemCount, 10);
    EXPECT_EQ(CountOf(GEM), 10);

    // Two days after noon is past the one day that Later() gives.
    TimeManager::SetServerTickByDateTime(NOON + TimeSpan::FromDays(2));
    EXPECT_FALSE(mail.ReceiveMailAll(received));
    mail.RemoveExpireMailList();
    EXPECT_TRUE(mail.GetUserMailList().empty());
}

// The list still holds the first call's item when it is passed in again. The second call must
// empty it, or a caller would show the same reward twice.
TEST_F(MailRulesTest, AMailIsReceivedOnce) {
    mail.AddMail(GEM, 10, 0, "welcome", Later());
    std::vector<DropItemData> received;
    EXPECT_TRUE(mail.ReceiveMailAll(received));

    EXPECT_FALSE(mail.ReceiveMailAll(received));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(CountOf(GEM), 10);
    EXPECT_TRUE(Reloaded()->Mail().GetUserMailList().empty());
}

// Id 0 is asked about as well, and it does not count as received. Recording an id must mark the
// change so that it gets saved.
TEST_F(MailRulesTest, APublicMailIsTakenOverOnce) {
    EXPECT_FALSE(mail.IsReceivedPublicMail(0));
    EXPECT_FALSE(mail.IsReceivedPublicMail(77));
    ExpectChangesMarked([&] { mail.AddReceivedPublicMailId(77); });
    EXPECT_TRUE(mail.IsReceivedPublicMail(77));
}

}  // namespace
}  // namespace ember
