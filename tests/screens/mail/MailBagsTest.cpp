#include <gmock/gmock.h>

#include "screens/mail/MailBags.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr int FREE_ORB_PLACES = 6;
constexpr int FREE_BEAST_DEMON_PLACES = 1;
constexpr int64_t BAG_FILTER_ITEM = 777;
constexpr int64_t WHOLE_BEAST_DEMON = 10;
constexpr int64_t BEAST_DEMON_PIECE = 11;

UserMailInfo Mail(int64_t id, MailType type, int64_t itemId, int count) {
    return {.PublicMailId = id, .MailType = type, .ItemId = itemId, .ItemCount = Decimal(count)};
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
    const ReceiveAllPick pick =
        PickReceiveAll({Mail(1, MailType::Orb, 5, 3), Mail(2, MailType::Orb, 5, 5),
                        Mail(3, MailType::Normal, 100, 9), Mail(4, MailType::Orb, 5, 2)},
                       Bags());
    EXPECT_THAT(pick.ids, ElementsAre(1, 3));
    EXPECT_TRUE(pick.isOrbBagOverflowing);
    EXPECT_FALSE(pick.isBeastDemonBagOverflowing);
}

TEST(MailBagsTest, BagFilterItemsFillTheOrbBagAndBeastDemonPiecesFillNothing) {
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

}  // namespace
}  // namespace ember
