/*
 * Loads the player's integrated record from a canned server answer and checks what reaches the
 * live user: currency counts, the nickname and the session's server data. Each test sets an
 * answer, awaits Init and then reads the user manager or the session. The server's currency count
 * wins over the one held, and a load that fails leaves the user as it was.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "player/UserInfoManager.h"
#include "player/models/integrated/Integrated.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using namespace testing;

constexpr int CURRENCY_ID = 100;

class IntegratedTest : public SessionTest {
protected:
    // The user member is already built when this body runs, so the stored name can be set on it.
    // The item row makes the tested id a known currency.
    IntegratedTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        PutRows(TableManager::ItemInfoTable(), {{.Id = CURRENCY_ID, .Type = ItemType::COST}});
        user.Account().SetUserName("Stored");
    }

    // The doubled braces are Format's way of writing one literal brace; the character text goes in
    // at {0} unchanged.
    void AnswerLoad(const std::string& character, int status = 200) {
        network->Answer("/integrated/7", Format(R"({{"character":{0}}})", character), status);
    }

    Decimal Count() const { return user.Items().GetItemCount(CURRENCY_ID); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(IntegratedTest, TheServersCurrenciesAndNameReachTheUser) {
    // The tested currency is listed twice, with 3 and then 7, and the later entry wins. The entry
    // with key 0 must not disturb the rest of the load.
    AnswerLoad(Format(
        R"({{"currency":{{"list":[{{"key":0,"value":9}},{{"key":{0},"value":3}},{{"key":{0},"value":7}}]}},
                        "freeNicknameChangeLimit":2,"nickname":"Ash"}})",
        CURRENCY_ID));
    Await(Player::Integrated::Init());

    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(user.Account().GetUserName(), "Ash");
    ASSERT_TRUE(session.ServerData());
    EXPECT_EQ(session.ServerData()->freeNicknameChangeLimit, 2);
}

TEST_F(IntegratedTest, ASaveThatClaimsMoreThanTheServerCountedIsCorrectedWithALogLine) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so the former sink has to be put back before
    // this test returns.
    const Log::Sink before = Log::SetSink([&warnings](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    });
    // Sets the count held first and then loads the server's, so that each call compares a fresh
    // pair.
    const auto loadWith = [this](int held, int counted) {
        user.Items().SetItem(CURRENCY_ID, held);
        AnswerLoad(Format(R"({{"currency":{{"list":[{{"key":{0},"value":{1}}}]}}}})", CURRENCY_ID, counted));
        Await(Player::Integrated::Init());
    };

    loadWith(50, 30);
    EXPECT_EQ(Count(), 30);
    // Exactly one warning, and it names both the claimed and the counted amount.
    EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("50"), HasSubstr("30"))));
    loadWith(10, 30);
    EXPECT_EQ(Count(), 30) << "what the server counted is the player's";
    EXPECT_THAT(warnings, SizeIs(1)) << "a save that holds less is no claim";
    Log::SetSink(before);
}

TEST_F(IntegratedTest, AnEmptyNameKeepsTheStoredOne) {
    AnswerLoad(R"({"nickname":""})");
    Await(Player::Integrated::Init());
    EXPECT_EQ(user.Account().GetUserName(), "Stored");
}

TEST_F(IntegratedTest, AFailedLoadChangesNothing) {
    // The body is a valid record worth 3 coins, so a count of 0 at the end shows that a failed
    // status keeps the body from being applied.
    const std::string character =
        Format(R"({{"currency":{{"list":[{{"key":{0},"value":3}}]}}}})", CURRENCY_ID);
    for (const int status : {500, 404}) {
        AnswerLoad(character, status);
        EXPECT_ANY_THROW(Await(Player::Integrated::Init()));
    }
    // A dropped request must surface as an exception just as an error status does.
    network->Drop("/integrated/7");
    EXPECT_ANY_THROW(Await(Player::Integrated::Init()));
    TakeErrors();

    EXPECT_FALSE(session.ServerData());
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(user.Account().GetUserName(), "Stored");
}

}  // namespace
}  // namespace ember
