/*
 * Checks which mails PickReceiveAll takes when two bags have little room left. The tests build
 * mails with Mail, pass them in order with the rules from Bags, and read the picked ids and the
 * two overflow flags. The rules are plain lambdas over fixed limits, so no tables or session are
 * needed.
 */
#include <gmock/gmock.h>

#include <limits>

#include "screens/mail/MailBags.h"

namespace ember {
namespace {

using testing::ElementsAre;

// A bag is full only when the total exceeds its free places: 6 orbs still fit, 7 do not.
constexpr int FREE_ORB_PLACES = 6;
constexpr int FREE_BEAST_DEMON_PLACES = 1;
constexpr int64_t BAG_FILTER_ITEM = 777;
constexpr int64_t WHOLE_BEAST_DEMON = 10;
constexpr int64_t BEAST_DEMON_PIECE = 11;

UserMailInfo Mail(int64_t id, MailType type, int64_t itemId, Decimal count) {
    return {.PublicMailId = id, .MailType = type, .ItemId = itemId, .ItemCount = count};
}

MailBags Bags() {
    return {
        .isOrbLike =
            [](const UserMailInfo& mail) {
                return mail.MailType == MailType::Orb || mail.ItemId == BAG_FILTER_ITEM;
            },
        .isCompleteBeastDemon =
            [](const UserMailInfo& mail) {
                return mail.MailType == MailType::BeastDemon && mail.ItemId == WHOLE_BEAST_DEMON;
            },
        .isOrbBagFull = [](int count) { return FREE_ORB_PLACES < count; },
        .isBeastDemonBagFull = [](int count) { return FREE_BEAST_DEMON_PLACES < count; },
    };
}

TEST(MailBagsTest, OnceAnOrbDoesNotFitNoLaterOrbIsTakenThoughItWouldFitAlone) {
    // The total runs 3, then 3 + 5 = 8, past 6. Mail 4 would make only 5 but stays behind, while
    // the normal mail 3 is still taken.
    const ReceiveAllPick pick =
        PickReceiveAll({Mail(1, MailType::Orb, 5, 3), Mail(2, MailType::Orb, 5, 5),
                        Mail(3, MailType::Normal, 100, 9), Mail(4, MailType::Orb, 5, 2)},
                       Bags());
    EXPECT_THAT(pick.ids, ElementsAre(1, 3));
    EXPECT_TRUE(pick.isOrbBagOverflowing);
    EXPECT_FALSE(pick.isBeastDemonBagOverflowing);
}

TEST(MailBagsTest, BagFilterItemsFillTheOrbBagAndBeastDemonPiecesFillNothing) {
    // Seven filter items exceed 6 places. The 50 pieces use none; the first whole beast takes the
    // single place and the second would make 2.
    const ReceiveAllPick pick = PickReceiveAll(
        {Mail(1, MailType::Normal, BAG_FILTER_ITEM, 7), Mail(2, MailType::BeastDemon, BEAST_DEMON_PIECE, 50),
         Mail(3, MailType::BeastDemon, WHOLE_BEAST_DEMON, 1),
         Mail(4, MailType::BeastDemon, WHOLE_BEAST_DEMON, 1)},
        Bags());
    EXPECT_THAT(pick.ids, ElementsAre(2, 3));
    EXPECT_TRUE(pick.isOrbBagOverflowing);
    EXPECT_TRUE(pick.isBeastDemonBagOverflowing);
}

TEST(MailBagsTest, MailsThatAllFitAreAllTaken) {
    const ReceiveAllPick pick =
        PickReceiveAll({Mail(1, MailType::Orb, 5, 6), Mail(2, MailType::Normal, 100, 1)}, Bags());
    EXPECT_THAT(pick.ids, ElementsAre(1, 2));
    EXPECT_FALSE(pick.isOrbBagOverflowing);
}

// The count of a mail is the server's word: beyond what a whole number holds it still fills the bag, and it
// never frees places for the mails after it.
TEST(MailBagsTest, ACountBeyondTheBagHoldsTheOrbsBackHoweverLarge) {
    constexpr int64_t MOST_INT = std::numeric_limits<int>::max();
    // The first count is 2^32 + 1, and the third case adds up to the same, as 2 * (2^31 - 1) + 3.
    // Cut to 32 bits, either would read 1 and seem to fit. In the last case a plain sum, -5 + 8 =
    // 3, would seem to fit too.
    const struct {
        const char* what;
        std::vector<Decimal> counts;
    } cases[] = {
        {"past 32 bits", {Decimal(int64_t{1} << 32) + 1}},
        {"past 64 bits", {Decimal(std::numeric_limits<int64_t>::max()) * 10}},
        {"a total past 32 bits", {Decimal(MOST_INT), Decimal(MOST_INT), Decimal(3)}},
        {"a negative count before", {Decimal(-5), Decimal(FREE_ORB_PLACES + 2)}},
    };
    for (const auto& [what, counts] : cases) {
        std::vector<UserMailInfo> mails;
        for (const Decimal& count : counts) {
            mails.push_back(Mail(std::ssize(mails) + 1, MailType::Orb, 5, count));
        }
        mails.push_back(Mail(99, MailType::Normal, 100, 1));
        ReceiveAllPick pick;
        ASSERT_NO_THROW(pick = PickReceiveAll(mails, Bags())) << what;
        EXPECT_EQ(pick.ids.back(), 99) << what;
        EXPECT_TRUE(pick.isOrbBagOverflowing) << what;
        // Ids start at 1, so the last orb's id equals the number of counts.
        const int lastOrb = static_cast<int>(counts.size());
        EXPECT_THAT(pick.ids, testing::Not(testing::Contains(lastOrb))) << what;
    }
}

}  // namespace
}  // namespace ember
