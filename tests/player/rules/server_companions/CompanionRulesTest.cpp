/*
 * Feeds new companions and server records into a player's companion rules and checks which look is
 * shown, what is added to the stats and who hears of it. Tests about looks and stats pass records
 * through the Update calls, then read the look caches or the state's stats. Where exact numbers
 * matter, the shared table rows are replaced before the update, because the effects are taken from
 * them at that point. Announcements and pop-ups are caught by a recording service that is
 * installed before the companions are added.
 */
#include <limits>

#include "player/records/PlayerRecords.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/server_companions/CompanionServices.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/SharedTables.h"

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
    // Refers to the rules inside the fixture's own state, so an update made through it shows up in
    // state.StatsOf.
    CompanionRules& companions = state.Companions();
};

// Souls, wings and egos are marked new by id alone, so a missing table row does not stop them.
// Carriages and beast demons need their row: without one the call leaves both the list and the
// player's records as they were.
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
    // The look is set while companion 1 is equipped. The second round of updates changes just the
    // equipped companion, so a look of 2 afterwards proves that the mark is resolved again on each
    // equip and not once when it was saved.
    companions.UpdateLookSoulData(vantel::SoulDto{.soulId = OWN_LOOK_ID});
    companions.UpdateLookWingData(vantel::WingDto{.wingId = OWN_LOOK_ID});
    companions.UpdateLookEgoData(vantel::EgoDto{.egoId = OWN_LOOK_ID});

    companions.UpdateSoulData(souls, souls[1], std::nullopt);
    companions.UpdateWingData(wings, wings[1], std::nullopt);
    companions.UpdateEgoData(egos, egos[1], std::nullopt);
    EXPECT_THAT(companions.EquipLookSoulCache(), Pointee(Field(&vantel::SoulData::id, 2)));
    EXPECT_THAT(companions.EquipLookWingCache(), Pointee(Field(&vantel::WingData::id, 2)));
    EXPECT_THAT(companions.EquipLookEgoCache(), Pointee(Field(&vantel::EgoData::id, 2)));

    // With no ego equipped, the own look has nothing to follow, and the cache must become null
    // instead of keeping ego 2.
    companions.UpdateEgoData(egos, std::nullopt, std::nullopt);
    EXPECT_THAT(companions.EquipLookEgoCache(), IsNull());
}

/// A chosen look stays on whatever is equipped, and without a look record none is shown.
TEST_F(CompanionRulesTest, AChosenLookOrNoLookRecordStaysAsItWas) {
    const std::vector<vantel::EgoDto> egos{{.egoId = 1}, {.egoId = 2}, {.egoId = 3}};
    companions.UpdateEgoData(egos, egos[0], std::nullopt);
    // Ego 3 is never equipped in this test, so seeing it after the change from ego 1 to ego 2 can
    // come from the look record alone.
    companions.UpdateLookEgoData(vantel::EgoDto{.egoId = 3});
    companions.UpdateEgoData(egos, egos[1], std::nullopt);
    EXPECT_THAT(companions.EquipLookEgoCache(), Pointee(Field(&vantel::EgoData::id, 3)));

    // Clearing the look record must also hold through the next equip: ego 1 is equipped again, yet
    // no look appears.
    companions.UpdateLookEgoData(std::optional<vantel::EgoDto>());
    companions.UpdateEgoData(egos, egos[0], std::nullopt);
    EXPECT_THAT(companions.EquipLookEgoCache(), IsNull());
}

// Reads the HP that the SOUL source gives, where the demon level and the expedition level both end
// up. Each test below gives just one of the two, so the number belongs to it alone.
double SoulStat(PlayerState& state) {
    return state.StatsOf(StatSource::SOUL)[StatType::ADD_HP];
}

/// Each row of these tables gives ten times one more than its position.
template <class Row, class Types, class Values>
void TwoRowsOfHp(vantel::Table<Row>& table, Types types, Values values) {
    // The old rows are dropped, leaving position 0 with 10 HP and position 1 with 20 HP. The
    // member pointers let one helper fill two row types whose effect columns have different names.
    Edit(table, [&](std::vector<Row>& rows) {
        rows.assign(2, {});
        for (size_t level = 0; level < rows.size(); ++level) {
            rows[level].*types = {vantel::SoulEffectType::ADD_HP};
            rows[level].*values = {10.0f * static_cast<float>(level + 1)};
        }
    });
}

// Grade 1 has levels 0 and 1. A level above them reads the last row and a negative one the first:
// 2 and the largest int both give 20, and -4 gives 10.
TEST_F(CompanionRulesTest, ADemonLevelFromTheServerIsHeldWithinItsGradesRows) {
    TwoRowsOfHp(shared.demonDealData, &vantel::DemonDealData::mainEffectTypes,
                &vantel::DemonDealData::mainEffectValues);
    Edit(shared.demonDealData, [](auto& rows) {
        for (size_t level = 0; level < rows.size(); ++level) {
            rows[level].grade = 1;
            rows[level].level = static_cast<int>(level);
        }
    });
    const struct {
        int level;
        double hp;
    } cases[] = {{0, 10}, {1, 20}, {2, 20}, {std::numeric_limits<int>::max(), 20}, {-4, 10}};

    for (const auto& c : cases) {
        // The soul list is empty and no soul is equipped, so the demon record is the one thing
        // that can give HP.
        companions.UpdateSoulData({}, std::nullopt, vantel::DemonDealDto(1, c.level));
        EXPECT_DOUBLE_EQ(SoulStat(state), c.hp) << c.level;
    }
}

// Level 0 means that the soul has not been on an expedition and gives 0, although the row at
// position 0 holds 10. Level 1 reads position 1 for 20, and level 5 is held to that last row.
TEST_F(CompanionRulesTest, OnlyASoulThatWentOnAnExpeditionGrowsFromIt) {
    TwoRowsOfHp(shared.demonTownLabyrinthSoulExpData, &vantel::DemonTownLabyrinthSoulExpData::effectTypes,
                &vantel::DemonTownLabyrinthSoulExpData::effectValues);
    const struct {
        int expeditionLevel;
        double hp;
    } cases[] = {{0, 0}, {1, 20}, {5, 20}};

    for (const auto& c : cases) {
        // The soul's id has no table row, so no effect of the soul itself mixes with the
        // expedition's.
        companions.UpdateSoulData({{.soulId = UNKNOWN_ID, .expeditionLevel = c.expeditionLevel}},
                                  std::nullopt, std::nullopt);
        EXPECT_DOUBLE_EQ(SoulStat(state), c.hp) << c.expeditionLevel;
    }

    // Holding a level to the last row needs a row to exist. With an empty table the soul must give
    // nothing instead of reading before the first row.
    Edit(shared.demonTownLabyrinthSoulExpData, [](auto& rows) { rows.clear(); });
    companions.UpdateSoulData({{.soulId = UNKNOWN_ID, .expeditionLevel = 1}}, std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(SoulStat(state), 0) << "without expedition rows";
}

/// Who heard of each new companion.
struct Heard : CompanionServices {
    // Ids are kept in the order of the calls and repeats are not merged, so a second announcement
    // or pop-up would show up in the comparison.
    std::vector<int> announced;
    std::vector<int> popups;

    void SendDemonPowerSystemMessage(SummonItemType /*kind*/, int id) override { announced.push_back(id); }
    void OpenItemAcquisition(MailType /*kind*/, int id) override { popups.push_back(id); }
};

// The rows give soul 0 grade 3 and soul 1 grade 4, which puts one soul on each side of the limit.
TEST_F(CompanionRulesTest, OnlyASoulAboveGradeThreeIsAnnouncedAndAGoodPopsUpOnlyWhenFirstNew) {
    Heard& heard = services.Install<CompanionServices, Heard>();
    Edit(shared.soulData, [](auto& rows) {
        rows.assign(2, {});
        for (const int id : {0, 1}) {
            rows[id].id = id;
            rows[id].grade = 3 + id;
        }
    });
    // Soul 1 is added twice but announced once, since the second time it is already marked new.
    for (const int id : {0, 1, 1}) {
        companions.AddNewSoulList(id, false);
    }
    EXPECT_THAT(heard.announced, ElementsAre(1));

    // The id is taken from the table because a carriage without a row is ignored and would never
    // open a pop-up.
    const int carriage = shared.carriageData[0].id;
    companions.AddNewCarriageList(carriage, true);
    companions.AddNewCarriageList(carriage, true);
    EXPECT_THAT(heard.popups, ElementsAre(carriage));
}

// The table row names the stat, while the slot's rolled value gives the amount.
TEST_F(CompanionRulesTest, AnAwakeningSlotLendsOnlyAPositiveRolledValue) {
    Edit(shared.beastDemonAwakeningEffectData, [](auto& rows) {
        // Another element's row comes first, so that only the ability's own element names the stat.
        rows.assign(2, {});
        rows[0].elementType = 1;
        rows[0].grade = 1;
        rows[0].effectTypes = {vantel::SoulEffectType::ADD_POWER};
        rows[1].grade = 1;
        rows[1].effectTypes = {vantel::SoulEffectType::ADD_HP};
    });
    const auto rolled = [](float value) {
        vantel::BeastDemonawAkeningAbilitySlotDto slot;
        slot.equippedAbility = vantel::BeastDemonawAkeningAbilityDto{.grade = 1, .effectValue = value};
        return slot;
    };
    vantel::BeastDemonDto equipped;
    // An empty slot, a negative roll and a zero roll come before the good one. Adding the negative
    // roll would give 2 instead of 7, and stopping at the empty slot would give 0.
    equipped.awakeningAbilitySlot = {{}, rolled(-5), rolled(0), rolled(7)};

    companions.UpdateBeastDemonData(equipped, std::nullopt);
    EXPECT_DOUBLE_EQ(state.StatsOf(StatSource::BEAST_DEMON)[StatType::ADD_HP], 7);
}

}  // namespace
}  // namespace ember
