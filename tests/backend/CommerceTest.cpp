/*
 * Plays a two-sided market through the cloud requests of the players and checks what seller and
 * buyer see after each step. The fixture signs up two players, publishes small data tables and
 * grants both a VIP level; a test then hands out tickets or orbs, lists them, moves the wall clock
 * past a release, wait or close, and asks again. The order of requests and clock moves matters,
 * because releases, closes and password waits are all measured on that clock. A second fixture
 * runs the same market with generated traders, whose purchases and listings come as the clock
 * advances.
 */
#include <gmock/gmock.h>

#include "backend/routes/Commerce.h"
#include "backend/routes/Orbs.h"
#include "backend/routes/Vips.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "sdk/cloud/commerce/CommerceRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/orb/OrbRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::IsEmpty;
using testing::SizeIs;

// Matches the orbType of the published orb, so that ORB_TYPE + 1 is a type no listed orb has.
constexpr int ORB_TYPE = 0;
// Has to agree with the key in currencyData and the objectId in commerceData, which spell the
// number out.
constexpr int TICKET = 20203;
// Serves twice: as the data id of the orb to grant and as the objectType of orb listings. Both are
// 0 in the published tables; if one changes, the other uses need a constant of their own.
constexpr int ORB = 0;
// The objectType of the ticket's row in commerceData.
constexpr int CURRENCY = 1;
/// The first VIP level whose buffs grant private trades.
constexpr int PRIVATE_TRADES_VIP = 4;

/// The trading market between two players on one server, with the world's traders kept out unless a test
/// lets them in.
class BackendCommerceTest : public BackendTest {
protected:
    // With the default world size of 0 the tests can count listings exactly, since what they find
    // is what ann and bob listed.
    explicit BackendCommerceTest(int worldSize = 0) : BackendTest(worldSize) {
        Publish("orbData", R"([{"id": 0, "grade": 1, "orbType": 0, "maxEnchantLevel": 4}])");
        Publish("bagExpansionData", R"([{"id": 0, "bagCount": 2}])");
        Publish("currencyData", R"([{"key": 20203, "isSync": true}])");
        // The tests' numbers follow from these. Equal release bounds fix the release at one
        // minute, so a wait of two is past it; 49 hours is past the 48-hour close; the first
        // password wait is 10 seconds, so 11 is past it. The commission of 0.1, the 100 units a
        // listing, the ten listings and the two password tries are checked by number below.
        Publish("commerceConstData", R"({"commission": 0.1, "closeOffSetHour": 48, "releaseMinMinute": 1,
            "releaseMaxMinute": 1, "secretCloseOffSetHour": 24, "maxSalesAmount": 100, "maxRegisterCount": 10,
            "maxPasswordValidationLimit": 2, "passwordInputCoolTimeSeconds": [10, 60]})");
        Publish("commerceData", R"([{"id": 1, "enable": true, "objectId": 0, "objectType": 0},
                                    {"id": 2, "enable": true, "objectId": 20203, "objectType": 1}])");
        GrantVip(ann);
        GrantVip(bob);
    }

    // Grants the level on the server through a context, not by a request of the player's. Players
    // signed up inside a test go without it unless the test calls this.
    void GrantVip(const TestPlayer& player) {
        backend->Operate(
            [&](Context& context) { Vips::GrantBought(context, player.characterId, PRIVATE_TRADES_VIP); });
    }

    static CommerceRequests Market(const TestPlayer& player) {
        return CloudOf(player).Of<CommerceRequests>();
    }

    // Returns the key of the granted orb itself, which a listing needs, and not its data id. It
    // takes the last orb of the list, so it relies on the newest one standing there; the tests
    // call it for a player without other orbs.
    int GiveOrb(const TestPlayer& player) {
        backend->Operate([&](Context& context) { Orbs::Grant(context, player.characterId, ORB); });
        const ResponseGetOrbList orbs = Await(CloudOf(player).Of<OrbRequests>().GetOrbList({}));
        return orbs.orbList.back().orbPkId;
    }

    // Asks for page 1 with 20 to a page. With more than 20 listings, totalCount is larger than the
    // number of objects returned.
    ResponseGetCommerceProductList Search(const TestPlayer& player, std::vector<int> objectTypes = {},
                                          std::string order = "ASC") {
        return Await(Market(player).RequestGetCommerceProductList(objectTypes, {}, {}, {}, order, 1, 20, {},
                                                                  {}, {}, {}));
    }

    // The price is for the whole lot: 300 for 10 tickets is 30 a unit. The 0 after the amount
    // makes the listing public, where private ones pass 1 and a password. Success is left for the
    // caller to check.
    ResponseCommercePurchase ListTickets(const TestPlayer& player, int price, int amount) {
        return Await(
            Market(player).RequestCommerceRegisterProduct(CURRENCY, TICKET, price, amount, 0, "", {}));
    }

    /// Past the release of a new listing.
    void WaitForRelease() { WallClock().Advance(TimeSpan::FromMinutes(2)); }

    // Member initializers run before the constructor's body, so both accounts exist when it grants
    // them their VIP level.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendCommerceTest, AnOrbLeavesItsSellerWhenListedAndReachesItsBuyerWithOneTradeLess) {
    const int orbPkId = GiveOrb(ann);
    const ResponseCommercePurchase listed =
        Await(Market(ann).RequestCommerceRegisterProduct(ORB, orbPkId, 500, 1, 0, "", {}));
    ASSERT_TRUE(listed.IsSuccess());
    // The orb is gone at the listing, before there is a buyer, so it can't be used or listed again
    // meanwhile.
    EXPECT_THAT(Await(CloudOf(ann).Of<OrbRequests>().GetOrbList({})).orbList, IsEmpty());
    EXPECT_THAT(Search(bob).objects, IsEmpty()) << "waits for its release";

    WaitForRelease();
    const ResponseGetCommerceProductList found = Search(bob, {ORB});
    ASSERT_THAT(found.objects, SizeIs(1));
    EXPECT_EQ(found.objects[0].currencyKey, -1);
    EXPECT_FALSE(found.objects[0].releaseTime.empty());
    EXPECT_TRUE(found.objects[0].buyTime.empty()) << "unsold";
    EXPECT_THAT(Search(ann).objects, SizeIs(1)) << "the seller sees its own listing in the search";
    // Tried while the listing is still open, so the refusal is about the seller buying from itself
    // and not about a sold listing.
    EXPECT_FALSE(Await(Market(ann).RequestCommercePurchase(listed.exchangeUuid, {})).IsSuccess());

    const ResponseCommercePurchase bought =
        Await(Market(bob).RequestCommercePurchase(listed.exchangeUuid, {}));
    ASSERT_TRUE(bought.IsSuccess());
    // Asserted, not expected, because the next line dereferences it.
    ASSERT_TRUE(bought.purchasedOrb);
    EXPECT_EQ(bought.purchasedOrb->exchangeableCount, 2);
    EXPECT_THAT(Await(CloudOf(bob).Of<OrbRequests>().GetOrbList({})).orbList, SizeIs(1));
    EXPECT_FALSE(Await(Market(bob).RequestCommercePurchase(listed.exchangeUuid, {})).IsSuccess())
        << "sold once";

    // The seller collects the price less the commission, once; the buyer's history holds the trade too.
    const ResponseCommerceSettle settled =
        Await(Market(ann).RequestCommerceSettle({listed.exchangeUuid}, {}));
    ASSERT_TRUE(settled.IsSuccess());
    // 500 at a commission of 0.1 is 500 - 50 = 450.
    EXPECT_EQ(settled.totalReward, 450);
    EXPECT_FALSE(Await(Market(ann).RequestCommerceSettle({listed.exchangeUuid}, {})).IsSuccess());
    // Settling takes the listing off the seller's own list; until then a sold one stays there.
    EXPECT_THAT(Await(Market(ann).RequestGetCommerceMyRegisteredProduct({})).objects, IsEmpty());
    const auto history = Await(Market(bob).RequestGetMyCommerceTransactionDetail({}));
    ASSERT_THAT(history.objects, SizeIs(1));
    EXPECT_FALSE(history.objects[0].buyTime.empty());
}

TEST_F(BackendCommerceTest, ARegistrationKeepsThePriceAmountAndListingsWithinTheirBounds) {
    // Far more than the accepted listings take, 102 in the cases and 7 in the loop, so that no
    // refusal comes from a lack of tickets.
    GiveItem(ann, TICKET, 1000);
    struct Case {
        int price;
        int amount;
        bool listed;
    };
    // Each bound is tried on both sides: prices from 10 to 999,999 and amounts from 1 to the
    // table's maxSalesAmount of 100 are accepted.
    for (const Case& c :
         {Case{9, 1, false}, Case{10, 1, true}, Case{999'999, 1, true}, Case{1'000'000, 1, false},
          Case{10, 0, false}, Case{10, 100, true}, Case{10, 101, false}}) {
        EXPECT_EQ(ListTickets(ann, c.price, c.amount).IsSuccess(), c.listed)
            << c.price << " for " << c.amount;
    }
    // Starts at 3 because three of the cases above were listed; seven more make the table's
    // maxRegisterCount of ten. Another accepted case would have to raise the start.
    for (int listing = 3; listing < 10; ++listing) {
        ASSERT_TRUE(ListTickets(ann, 10, 1).IsSuccess());
    }
    EXPECT_FALSE(ListTickets(ann, 10, 1).IsSuccess()) << "ten listings at most";
    EXPECT_FALSE(Await(Market(ann).RequestCommerceSettle({}, {})).IsSuccess()) << "nothing to settle";
}

TEST_F(BackendCommerceTest, ACurrencyIsHeldByTheServerAndComesBackOnCancelOrAtTheClose) {
    GiveItem(ann, TICKET, 30);
    EXPECT_FALSE(ListTickets(ann, 100, 31).IsSuccess()) << "more than held";
    EXPECT_FALSE(ListTickets(ann, 9, 1).IsSuccess()) << "below the lowest price";
    const ResponseCommercePurchase listed = ListTickets(ann, 100, 10);
    ASSERT_TRUE(listed.IsSuccess());
    // The answer carries the seller's balance after the listing, 30 - 10 = 20, and the server's
    // own balance agrees.
    EXPECT_EQ(listed.currentAmount, 20);
    EXPECT_EQ(Balance(ann, TICKET), 20);

    // No time has passed since the listing, so this cancels one that still waits for its release.
    const ResponseCommercePurchase cancelled =
        Await(Market(ann).RequestCommerceCancelProductRegister(listed.exchangeUuid, {}));
    ASSERT_TRUE(cancelled.IsSuccess());
    EXPECT_EQ(Balance(ann, TICKET), 30);
    // Leaves 25 held. Bob's refused cancel must leave the listing in place, since ann takes this
    // same one back after its close.
    const std::string another = ListTickets(ann, 100, 5).exchangeUuid;
    EXPECT_FALSE(Await(Market(bob).RequestCommerceCancelProductRegister(another, {})).IsSuccess())
        << "only the seller cancels";

    // Unsold at its close, a listing waits to be taken back; one left a week longer goes back by mail.
    WallClock().Advance(TimeSpan::FromHours(49));
    const auto closed = Await(Market(ann).RequestGetCommerceMyRegisteredProduct({}));
    ASSERT_THAT(closed.objects, SizeIs(1));
    // A closed listing still shows in the seller's list, but can no longer be bought.
    EXPECT_FALSE(Await(Market(bob).RequestCommercePurchase(closed.objects[0].exchangeUuid, {})).IsSuccess());
    ASSERT_TRUE(Await(Market(ann).RequestCommerceCancelProductRegister(closed.objects[0].exchangeUuid, {}))
                    .IsSuccess());
    // The 25 held and the 5 taken back.
    EXPECT_EQ(Balance(ann, TICKET), 30);

    ListTickets(ann, 100, 5);
    // The close after two days and the week after it make nine days, so ten are past both.
    WallClock().Advance(TimeSpan::FromDays(10));
    EXPECT_THAT(Await(Market(ann).RequestGetCommerceMyRegisteredProduct({})).objects, IsEmpty());
    // The welcome mails have run out by now, so the one left is the listing's.
    const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(10, {}));
    ASSERT_TRUE(mails);
    EXPECT_THAT(mails->receivableMails, SizeIs(1));
    // The 5 tickets are in the mail, not in the balance: 30 - 5 = 25.
    EXPECT_EQ(Balance(ann, TICKET), 25) << "until the mail is received";
}

TEST_F(BackendCommerceTest, TheSearchFiltersPagesAndOrdersByTotalOrUnitPrice) {
    GiveItem(ann, TICKET, 100);
    // The prices are chosen so that the two orders disagree: by the lot 200 comes before 300, by
    // the unit 30 comes before 200. The orb at 250 falls between the two lots.
    ListTickets(ann, 300, 10);  // 30 a unit
    ListTickets(ann, 200, 1);   // 200 a unit
    Await(Market(ann).RequestCommerceRegisterProduct(ORB, GiveOrb(ann), 250, 1, 0, "", {}));
    WaitForRelease();

    // Keeps the order of the answer, which ElementsAre then compares position by position.
    const auto prices = [](const ResponseGetCommerceProductList& list) {
        std::vector<int> found;
        for (const CommerceProductDto& product : list.objects) {
            found.push_back(product.objectRegisteredPrice);
        }
        return found;
    };
    EXPECT_THAT(prices(Search(bob)), testing::ElementsAre(200, 250, 300));
    EXPECT_THAT(prices(Search(bob, {}, "DESC")), testing::ElementsAre(300, 250, 200));
    EXPECT_THAT(prices(Search(bob, {CURRENCY}, "ASC_EACH")), testing::ElementsAre(300, 200));
    EXPECT_THAT(prices(Search(bob, {ORB})), testing::ElementsAre(250));
    // Page 2 with 2 to a page: 200 and 250 fill the first page and 300 is left for the second. The
    // total still counts all three.
    const auto page =
        Await(Market(bob).RequestGetCommerceProductList({}, {}, {}, {}, "ASC", 2, 2, {}, {}, {}, {}));
    EXPECT_EQ(page.totalCount, 3);
    EXPECT_THAT(prices(page), testing::ElementsAre(300));
    EXPECT_THAT(Await(Market(bob).RequestGetCommerceProductList({}, {ORB_TYPE + 1}, {}, {}, "ASC", 1, 9, {},
                                                                {}, {}, {}))
                    .objects,
                IsEmpty());

    // The price figures of the currency are by the unit.
    const CommercePriceInformationDto info =
        Await(Market(bob).RequestGetCommercePriceInformation(CURRENCY, -1, -1, TICKET, {}));
    // The lots cost 300 and 200, but by the unit the lowest is 300 / 10 = 30.
    EXPECT_FLOAT_EQ(info.minPrice, 30);
    const auto currencies = Await(Market(bob).RequestGetCommerceCurrencyProductList({TICKET}, {}));
    ASSERT_THAT(currencies.objects, SizeIs(1));
    // Counts the listings, not the 11 tickets in them.
    EXPECT_EQ(currencies.objects[0].totalCount, 2);
}

TEST_F(BackendCommerceTest, AFoundListingCarriesItsKindsLowestPriceWhichIsItsOwnWhenAlone) {
    GiveItem(ann, TICKET, 100);
    ListTickets(ann, 300, 10);  // 30 a unit
    WaitForRelease();
    const ResponseGetCommerceProductList alone = Search(bob, {CURRENCY});
    ASSERT_THAT(alone.objects, SizeIs(1));
    EXPECT_FLOAT_EQ(alone.objects[0].minPrice, 30) << "the only one on sale is the lowest";
    EXPECT_FLOAT_EQ(alone.objects[0].lastPrice, 0) << "nothing sold yet";

    ListTickets(ann, 200, 10);  // 20 a unit
    WaitForRelease();
    // The older lot at 30 a unit must show 20 as well: the figure belongs to the kind and not to
    // the listing that carries it.
    for (const CommerceProductDto& product : Search(bob, {CURRENCY}).objects) {
        EXPECT_FLOAT_EQ(product.minPrice, 20) << product.objectRegisteredPrice;
    }

    // A private listing is left out of the public figures, but is itself on sale at its own price.
    const ResponseCommercePurchase secret =
        Await(Market(ann).RequestCommerceRegisterProduct(CURRENCY, TICKET, 500, 1, 1, "190909", {}));
    ASSERT_TRUE(secret.IsSuccess());
    WaitForRelease();
    // The private listing is the third that ann registered, so the index relies on the list
    // keeping that order. A listing added before it would shift the index.
    const std::string code = Await(Market(ann).RequestGetCommerceMyRegisteredProduct({})).objects[2].stringId;
    const auto found = Await(Market(bob).RequestGetCommercePriceInformationById(code, {}));
    ASSERT_THAT(found.objects, SizeIs(1));
    // The private lot costs 500 a unit, yet carries the lowest public price.
    EXPECT_FLOAT_EQ(found.objects[0].minPrice, 20);
}

TEST_F(BackendCommerceTest, APrivateListingIsFoundByItsCodeAndBoughtOnlyWithItsPassword) {
    GiveItem(ann, TICKET, 10);
    // The password has six characters, so it is the letter that gets it refused.
    ASSERT_TRUE(Await(Market(ann).RequestCommerceRegisterProduct(CURRENCY, TICKET, 100, 1, 1, "12a456", {}))
                    .IsSuccess() == false)
        << "six digits";
    const ResponseCommercePurchase listed =
        Await(Market(ann).RequestCommerceRegisterProduct(CURRENCY, TICKET, 100, 1, 1, "190909", {}));
    ASSERT_TRUE(listed.IsSuccess());
    const auto mine = Await(Market(ann).RequestGetCommerceMyRegisteredProduct({}));
    ASSERT_THAT(mine.objects, SizeIs(1));
    EXPECT_EQ(mine.secretSellCount, 1);
    const std::string code = mine.objects[0].stringId;
    EXPECT_FALSE(code.empty());
    EXPECT_TRUE(mine.objects[0].password.empty()) << "the server keeps only a salted hash";
    EXPECT_THAT(Search(bob).objects, IsEmpty()) << "private listings stay out of the search";

    const auto found = Await(Market(bob).RequestGetCommercePriceInformationById(code, {}));
    ASSERT_THAT(found.objects, SizeIs(1));
    EXPECT_TRUE(found.objects[0].stringId.empty()) << "only the seller gets the code back";
    // Knowing the listing's id is not enough: the purchase without a password is refused for a
    // private listing.
    EXPECT_FALSE(Await(Market(bob).RequestCommercePurchase(listed.exchangeUuid, {})).IsSuccess());

    // A wrong password counts, and the next try waits by the table's steps.
    const ResponseValidationInfo wrong =
        Await(Market(bob).RequestGetCommerceValidatePassword(listed.exchangeUuid, "000000", {}));
    EXPECT_EQ(wrong.successCode, 8);
    // The first failure starts the first step of passwordInputCoolTimeSeconds, 10 seconds.
    EXPECT_EQ(wrong.validationFailCount, 1);
    EXPECT_FALSE(wrong.nextCanValidationTime.empty());
    // The password is the right one, so the wait is checked before the password is.
    EXPECT_EQ(
        Await(Market(bob).RequestCommercePurchaseByPassword(listed.exchangeUuid, "190909", {})).successCode,
        13)
        << "too soon";
    WallClock().Advance(TimeSpan::FromSeconds(11));
    const ResponseCommercePurchase bought =
        Await(Market(bob).RequestCommercePurchaseByPassword(listed.exchangeUuid, "190909", {}));
    ASSERT_TRUE(bought.IsSuccess());
    // Here the balance is the buyer's: the one ticket just bought.
    EXPECT_EQ(bought.currentAmount, 1);
}

// A guesser's wrong passwords close the listing to the guesser alone, for an hour, and never to the buyer who
// was given the password.
TEST_F(BackendCommerceTest, PasswordTriesCloseAListingOnlyToTheirTrier) {
    GiveItem(ann, TICKET, 10);
    const std::string uuid =
        Await(Market(ann).RequestCommerceRegisterProduct(CURRENCY, TICKET, 100, 1, 1, "190909", {}))
            .exchangeUuid;
    const TestPlayer carl = SignUp("carl");
    GrantVip(carl);
    EXPECT_EQ(Await(Market(bob).RequestGetCommerceValidatePassword(uuid, "654321", {})).successCode, 8);
    EXPECT_EQ(Await(Market(bob).RequestCommercePurchaseByPassword(uuid, "190909", {})).successCode, 13)
        << "the trier's wait";
    WallClock().Advance(TimeSpan::FromSeconds(11));
    // The second failure reaches the table's limit of 2. The answer is still that of a wrong
    // password, but the next try is an hour away instead of the table's second step of 60 seconds.
    const ResponseValidationInfo closing =
        Await(Market(bob).RequestGetCommerceValidatePassword(uuid, "123456", {}));
    EXPECT_EQ(closing.successCode, 8);
    EXPECT_EQ(closing.validationFailCount, 2);
    EXPECT_NEAR((DateTime::Parse(closing.nextCanValidationTime) - Clock::UtcNow()).TotalHours(), 1, 0.01);
    // The right password gets 11 and not the 13 of a short wait: the listing is now closed to bob.
    EXPECT_EQ(Await(Market(bob).RequestCommercePurchaseByPassword(uuid, "190909", {})).successCode, 11);

    const std::string code = Await(Market(ann).RequestGetCommerceMyRegisteredProduct({})).objects[0].stringId;
    const auto seen = Await(Market(carl).RequestGetCommercePriceInformationById(code, {}));
    ASSERT_THAT(seen.objects, SizeIs(1));
    EXPECT_EQ(seen.objects[0].validationFailCount, 0) << "another trier has tries of its own";
    const ResponseValidationInfo own =
        Await(Market(carl).RequestGetCommerceValidatePassword(uuid, "111111", {}));
    EXPECT_EQ(own.successCode, 8);
    EXPECT_EQ(own.validationFailCount, 1);

    // The two advances bracket the hour: after 59 minutes bob is still shut out, after one more he
    // is not.
    WallClock().Advance(TimeSpan::FromMinutes(59));
    EXPECT_EQ(Await(Market(bob).RequestCommercePurchaseByPassword(uuid, "190909", {})).successCode, 11);
    WallClock().Advance(TimeSpan::FromMinutes(1));
    const auto found = Await(Market(bob).RequestGetCommercePriceInformationById(code, {}));
    ASSERT_THAT(found.objects, SizeIs(1));
    EXPECT_EQ(found.objects[0].validationFailCount, 0) << "open to the guesser's tries afresh";
    // Carl's one failure cost him a 10-second wait, long over by now, and bob's hour did not touch
    // him.
    EXPECT_TRUE(Await(Market(carl).RequestCommercePurchaseByPassword(uuid, "190909", {})).IsSuccess());
    EXPECT_EQ(Balance(carl, TICKET), 1);
}

// Accounts that cost nothing each have the limit's tries. The listing counts the failures of all its triers
// too, and past its own limit each account that typed a wrong password waits an hour after it, while an
// account that typed none, as the buyer who was given the password, tries at once.
TEST_F(BackendCommerceTest, AFloodOfGuessersHoldsBackOnlyThoseWhoGuessedWrong) {
    // Has to equal maxPasswordValidationLimit in the published table.
    constexpr int TABLE_LIMIT = 2;
    constexpr int LISTING_LIMIT = 10;
    // The guesses run from 100000 to 100009: six digits, as a password must have, and well away
    // from the real one.
    constexpr int FIRST_WRONG_PASSWORD = 100'000;
    GiveItem(ann, TICKET, 10);
    const std::string uuid =
        Await(Market(ann).RequestCommerceRegisterProduct(CURRENCY, TICKET, 100, 1, 1, "190909", {}))
            .exchangeUuid;
    const auto tryWith = [&](const TestPlayer& trier, const std::string& password) {
        return Await(Market(trier).RequestGetCommerceValidatePassword(uuid, password, {}));
    };
    const auto hoursUntil = [](const ResponseValidationInfo& answer) {
        return (DateTime::Parse(answer.nextCanValidationTime) - Clock::UtcNow()).TotalHours();
    };
    // Five accounts with two wrong tries each make the listing's ten failures, and no account goes
    // over its own limit.
    for (int guesser = 0; guesser < LISTING_LIMIT / TABLE_LIMIT; ++guesser) {
        const TestPlayer account = SignUp(Format("guesser {0}", guesser));
        for (int guess = 0; guess < TABLE_LIMIT; ++guess) {
            // Steps past the 10-second wait that an account's first failure starts, so that its
            // second guess is judged and not put off.
            WallClock().Advance(TimeSpan::FromSeconds(11));
            const int wrong = FIRST_WRONG_PASSWORD + guesser * TABLE_LIMIT + guess;
            ASSERT_EQ(tryWith(account, std::to_string(wrong)).successCode, 8);
        }
    }

    // Under the flood a fresh guesser has one try, and then waits an hour, short of the table's limit.
    const TestPlayer late = SignUp("late guesser");
    EXPECT_EQ(tryWith(late, "222222").successCode, 8);
    // Past the short wait, so that the refusal below comes from the listing's count of failures.
    WallClock().Advance(TimeSpan::FromSeconds(11));
    const ResponseValidationInfo heldBack = tryWith(late, "333333");
    EXPECT_EQ(heldBack.successCode, 11);
    // The held-back try is not counted as a failure.
    EXPECT_EQ(heldBack.validationFailCount, 1);
    // The hour runs from the wrong password 11 seconds ago, so 3,589 seconds are left, about 0.997
    // hours. The tolerance of 0.01 is 36 seconds.
    EXPECT_NEAR(hoursUntil(heldBack), 1, 0.01);

    // Another fresh guesser keeps the flood on; the first one's hour over, it has one try again.
    WallClock().Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(tryWith(SignUp("later guesser"), "444444").successCode, 8);
    // With the 11 seconds and the 30 minutes before it, this makes one hour since the late
    // guesser's first failure.
    WallClock().Advance(TimeSpan::FromMinutes(30) - TimeSpan::FromSeconds(11));
    EXPECT_EQ(tryWith(late, "555555").successCode, 8);
    WallClock().Advance(TimeSpan::FromSeconds(11));
    EXPECT_EQ(tryWith(late, "666666").successCode, 11);

    // Checking the password doesn't buy: the listing is still there for the purchase that follows.
    const ResponseValidationInfo buyer = tryWith(bob, "190909");
    EXPECT_EQ(buyer.successCode, 0) << "the buyer typed nothing wrong";
    EXPECT_EQ(buyer.validationFailCount, 0);
    EXPECT_TRUE(buyer.nextCanValidationTime.empty());
    EXPECT_TRUE(Await(Market(bob).RequestCommercePurchaseByPassword(uuid, "190909", {})).IsSuccess());
    EXPECT_EQ(Balance(bob, TICKET), 1);
}

TEST_F(BackendCommerceTest, PrivateTradesADayAreThoseOfTheHeldVipLevel) {
    // Ann holds PRIVATE_TRADES_VIP from the fixture, and the limits below are those of that level.
    const auto mine = Await(Market(ann).RequestGetCommerceMyRegisteredProduct({}));
    EXPECT_EQ(mine.secretSellCountLimit, 3);
    EXPECT_EQ(mine.secretBuyCountLimit, 5);

    const TestPlayer dan = SignUp("dan");
    GiveItem(dan, TICKET, 10);
    const auto none = Await(Market(dan).RequestGetCommerceMyRegisteredProduct({}));
    EXPECT_EQ(none.secretSellCountLimit, 0) << "no VIP level";
    EXPECT_EQ(none.secretBuyCountLimit, 0);
    EXPECT_FALSE(Await(Market(dan).RequestCommerceRegisterProduct(CURRENCY, TICKET, 100, 1, 1, "190909", {}))
                     .IsSuccess());
    // The refused listing took no tickets.
    EXPECT_EQ(Balance(dan, TICKET), 10);

    GiveItem(ann, TICKET, 10);
    const std::string uuid =
        Await(Market(ann).RequestCommerceRegisterProduct(CURRENCY, TICKET, 100, 1, 1, "190909", {}))
            .exchangeUuid;
    // Rules the release out as a reason for the refusal. Dan also has the right password and no
    // failed try, which leaves his missing level.
    WaitForRelease();
    EXPECT_FALSE(Await(Market(dan).RequestCommercePurchaseByPassword(uuid, "190909", {})).IsSuccess());
}

/// With a small world of generated traders.
class BackendCommerceWorldTest : public BackendCommerceTest {
protected:
    // Signs up and publishes just as the base fixture does; what differs is the world size passed
    // on.
    BackendCommerceWorldTest() : BackendCommerceTest(40) {}
};

TEST_F(BackendCommerceWorldTest, TheWorldStocksTheMarketAndBuysWhatIsFairlyPriced) {
    const ResponseGetCommerceProductList stocked = Search(ann);
    ASSERT_FALSE(stocked.objects.empty());
    // More than the 20 of one page, so the total is compared and not the number of objects.
    EXPECT_EQ(stocked.totalCount, 24) << "the listings that the world keeps on a server";
    for (const CommerceProductDto& product : stocked.objects) {
        if (product.orb) {
            EXPECT_GE(product.orb->exchangeableCount, 1);
        }
    }
    // Makes the gap that the loop below expects to be filled again.
    EXPECT_TRUE(Await(Market(ann).RequestCommercePurchase(stocked.objects[0].exchangeUuid, {})).IsSuccess());
    // The sold one is replaced at the next step of the clock, and no more are added.
    for (int step = 0; step < 3; ++step) {
        WallClock().Advance(TimeSpan::FromMinutes(10));
        // The same total after each step shows both that the sold listing was replaced and that
        // the stock doesn't grow.
        EXPECT_EQ(Search(ann).totalCount, 24);
    }

    GiveItem(bob, TICKET, 10);
    // The lowest price a listing may have, while the dear one stays just within the upper bound of
    // 999,999. Both are accepted, and the price alone sets them apart.
    const std::string cheap = ListTickets(bob, 10, 1).exchangeUuid;
    const std::string dear = ListTickets(bob, 900'000, 1).exchangeUuid;
    // Thirty steps of ten minutes are five hours, well short of the 48-hour close, so the dear
    // listing is still open at the end.
    for (int step = 0; step < 30; ++step) {
        WallClock().Advance(TimeSpan::FromMinutes(10));
        Search(bob);
    }
    const auto mine = Await(Market(bob).RequestGetCommerceMyRegisteredProduct({}));
    // A listing counts as sold once it names a buyer. Bob has settled nothing, so a sold one is
    // still in his list; an id that isn't in the list counts as unsold.
    const auto sold = [&](const std::string& uuid) {
        for (const CommerceProductDto& product : mine.objects) {
            if (product.exchangeUuid == uuid) {
                return product.buyerCharacterId != 0;
            }
        }
        return false;
    };
    EXPECT_TRUE(sold(cheap));
    EXPECT_FALSE(sold(dear));
}

}  // namespace
}  // namespace ember::backend
