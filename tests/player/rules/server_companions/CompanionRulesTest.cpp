#include "player/records/PlayerRecords.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An id that no table of the companions holds, as a reward from a server ahead of the client's tables.
constexpr int UNKNOWN_ID = 987'654;

class CompanionRulesTest : public PlayerTest {
protected:
    CompanionRules& companions = state.Companions();
};

TEST_F(CompanionRulesTest, ACompanionUnknownToTheTablesIsMarkedNewWithoutAnAnnouncement) {
    companions.AddNewSoulList(UNKNOWN_ID, true);
    companions.AddNewWingList(UNKNOWN_ID, true);
    companions.AddNewEgoList(UNKNOWN_ID, true);
    EXPECT_THAT(companions.NewSoulList(), ElementsAre(UNKNOWN_ID));
    EXPECT_THAT(companions.NewWingList(), ElementsAre(UNKNOWN_ID));
    EXPECT_THAT(companions.NewEgoList(), ElementsAre(UNKNOWN_ID));

    ExpectNoChange([&] {
        companions.AddNewCarriageList(UNKNOWN_ID, true);
        companions.AddNewBeastDemonList(UNKNOWN_ID, true);
    });
    EXPECT_THAT(companions.NewCarriageList(), IsEmpty());
    EXPECT_THAT(companions.NewBeastDemonList(), IsEmpty());
}

}  // namespace
}  // namespace ember
