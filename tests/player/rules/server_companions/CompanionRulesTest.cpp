#include "player/records/PlayerRecords.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsNull;
using testing::Pointee;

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

// The game's mark for a slot that wears its equipped companion's own look.
constexpr int OWN_LOOK_ID = -2;

/// A look that follows the equipped companion shows the newly equipped one, as a preset change brings it,
/// and what a rebuild from the server's records would show.
TEST_F(CompanionRulesTest, TheOwnLookFollowsTheEquippedCompanion) {
    const std::vector<vantel::SoulDto> souls{{.soulId = 1}, {.soulId = 2}};
    const std::vector<vantel::WingDto> wings{{.wingId = 1}, {.wingId = 2}};
    const std::vector<vantel::EgoDto> egos{{.egoId = 1}, {.egoId = 2}};
    companions.UpdateSoulData(souls, souls[0], std::nullopt);
    companions.UpdateWingData(wings, wings[0], std::nullopt);
    companions.UpdateEgoData(egos, egos[0], std::nullopt);
    companions.UpdateLookSoulData(vantel::SoulDto{.soulId = OWN_LOOK_ID});
    companions.UpdateLookWingData(vantel::WingDto{.wingId = OWN_LOOK_ID});
    companions.UpdateLookEgoData(vantel::EgoDto{.egoId = OWN_LOOK_ID});

    companions.UpdateSoulData(souls, souls[1], std::nullopt);
    companions.UpdateWingData(wings, wings[1], std::nullopt);
    companions.UpdateEgoData(egos, egos[1], std::nullopt);
    EXPECT_THAT(companions.EquipLookSoulCache(), Pointee(Field(&vantel::SoulData::id, 2)));
    EXPECT_THAT(companions.EquipLookWingCache(), Pointee(Field(&vantel::WingData::id, 2)));
    EXPECT_THAT(companions.EquipLookEgoCache(), Pointee(Field(&vantel::EgoData::id, 2)));

    companions.UpdateEgoData(egos, std::nullopt, std::nullopt);
    EXPECT_THAT(companions.EquipLookEgoCache(), IsNull());
}

/// A chosen look stays on whatever is equipped, and without a look record none is shown.
TEST_F(CompanionRulesTest, AChosenLookOrNoLookRecordStaysAsItWas) {
    const std::vector<vantel::EgoDto> egos{{.egoId = 1}, {.egoId = 2}, {.egoId = 3}};
    companions.UpdateEgoData(egos, egos[0], std::nullopt);
    companions.UpdateLookEgoData(vantel::EgoDto{.egoId = 3});
    companions.UpdateEgoData(egos, egos[1], std::nullopt);
    EXPECT_THAT(companions.EquipLookEgoCache(), Pointee(Field(&vantel::EgoData::id, 3)));

    companions.UpdateLookEgoData(std::optional<vantel::EgoDto>());
    companions.UpdateEgoData(egos, egos[0], std::nullopt);
    EXPECT_THAT(companions.EquipLookEgoCache(), IsNull());
}

}  // namespace
}  // namespace ember
