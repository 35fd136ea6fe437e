/*
 * Checks the text of equipment stat lines and which lines a piece lists. A slot that records its
 * text stands in for the widget, so the tests read the value, the kind of change and the
 * difference as one string.
 */
#include "player/rules/skills/SkillRules.h"
#include "player/wording/StatLines.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/PlayerTest.h"

namespace ember::CommonGame {
namespace {

using enum StatType;

/// Notes what it is told to show.
struct NotingSlot : StatSlot {
    // Holds the latest text only, since each value or title replaces the one before; font size and
    // weight leave no trace.
    std::string shown;

    void SetUI(StatType, double value) override { shown = Format("{0}", value); }
    void SetUI(StatType, double left, double right) override { shown = Format("{0} to {1}", left, right); }
    void SetUI(StatType, double value, StatChangeType change, double difference) override {
        shown = Format("{0} {1} {2}", value, EnumName(change), difference);
    }
    void SetCenterTitleText(const std::string& title, Color) override { shown = title; }
    void SetFontSize(int) override {}
    void SetBold(bool) override {}
};

class StatLinesTest : public PlayerTest {
protected:
    NotingSlot slot;
};

TEST_F(StatLinesTest, ALineShowsItsNextValueOrItsDifferenceFromTheWornPiece) {
    const EquipmentStatDesc desc{.sortedNextStatList = {{ADD_STR, 12}}, .statMap = {{ADD_STR, 10}}};
    SetEquipmentStatSlot(state, 0, 0, slot, desc);
    EXPECT_EQ(slot.shown, "10 to 12");

    // A worn value of 0 counts as new. The difference is shown without a sign: 10 against 14 gives
    // DECREASE 4. The next value of 12 in `desc` plays no part here.
    for (const auto& [worn, shown] : {std::pair{0.0, "10 NEW 10"},
                                      {7.0, "10 INCREASE 3"},
                                      {10.0, "10 NONE 0"},
                                      {14.0, "10 DECREASE 4"}}) {
        SetEquipmentStatCompareSlot(state, 0, 0, slot, desc, {{ADD_STR, worn}});
        EXPECT_EQ(slot.shown, shown);
    }
}

TEST_F(StatLinesTest, OnlyThePlayersOwnPieceListsASkillThatTheyHave) {
    constexpr int64_t SWORD = 900001;
    constexpr int64_t SKILL = 11;
    // The row sets no stats, so a line in the list can only come from the skill.
    PutRows(TableManager::ItemInfoTable(), {{.Id = SWORD, .Type = ItemType::WEAPON, .SkillId = SKILL}});
    const auto linesFor = [&](EquipmentOwnerType owner) {
        return GetEquipmentStatDesc(state, SWORD, 0, 0, owner).sortedStatList;
    };

    EXPECT_THAT(linesFor(EquipmentOwnerType::PLAYER), testing::IsEmpty());
    state.Skills().AddSkill(SKILL);
    EXPECT_THAT(linesFor(EquipmentOwnerType::PLAYER),
                testing::ElementsAre(testing::Field(&EquipmentStat::Type, NOT_USED)));
    // The player has the skill by now, yet a soldier's piece still lists nothing.
    EXPECT_THAT(linesFor(EquipmentOwnerType::SOLDIER), testing::IsEmpty());
}

}  // namespace
}  // namespace ember::CommonGame
