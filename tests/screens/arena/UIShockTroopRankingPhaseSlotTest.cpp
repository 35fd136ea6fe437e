/*
 * Checks one place of the shock troop podium and the colour lookup that its mark draws on. The
 * fixture installs a three-row mark table, then instantiates the slot from its template and steps
 * once, so the tests start with a live slot. They bind it through SetUI, in two of the tests twice
 * on the same slot, to show that a second binding leaves nothing of the first behind. Clicks are
 * emitted on the button directly, without pointer input.
 */
#include <gtest/gtest.h>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "screens/arena/UIShockTroopRankingPhaseSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

/// A podium place of shock troops, over a mark table of two colours.
class UIShockTroopRankingPhaseSlotTest : public EngineTest {
protected:
    UIShockTroopRankingPhaseSlotTest() {
        // The two colours have markType 3 and are split by a row of another type, so a colour's
        // position in its own list differs from its row in the table: markIndex 1 is the third
        // row.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"shockTroopMarkData", R"([{"id": 1, "markType": 3, "markIndex": 0, "valueKey": "#FF0000"},
                                      {"id": 2, "markType": 0, "markIndex": 0, "valueKey": ""},
                                      {"id": 3, "markType": 3, "markIndex": 1, "valueKey": "#00FF00"}])"},
        }));
        Make<ResourceManager>();
        slot = Templates::Instantiate<UIShockTroopRankingPhaseSlot>("UIShockTroopRankingPhaseSlot");
        Step();
    }

    std::string TextOf(std::string_view name) const {
        for (const Text* text : slot->GetNode().GetComponentsInChildren<Text>(Inactive::INCLUDE)) {
            if (text->GetNode().Name() == name) {
                return text->GetText();
            }
        }
        // A missing text gives a word of its own, so it cannot pass for the empty text that a
        // cleared place must show.
        return "(none)";
    }

    bool IsMarkShown() const {
        const Node* mark = slot->GetNode().FindDescendant("_goMark");
        // A slot without the mark node counts as showing no mark.
        return mark && mark->ActiveSelf();
    }

    void Tap() const { slot->GetNode().GetComponent<Button>()->clicked.Emit(); }

    UIShockTroopRankingPhaseSlot* slot = nullptr;
};

TEST_F(UIShockTroopRankingPhaseSlotTest, TheColoursOfTheMarkTableArePlacedByTheirPositionInTheColourList) {
    Player::ShockTroop::SetShockTroopMarkData();
    EXPECT_EQ(Player::ShockTroop::ShockTroopMarkMap->at(GuildMarkType::Color).size(), 2U);
    EXPECT_EQ(Player::ShockTroop::ShockTroopMarkMap->at(GuildMarkType::Background).size(), 1U);
    ASSERT_TRUE(Player::ShockTroop::ColorAt(1));
    EXPECT_EQ(Player::ShockTroop::ColorAt(1)->valueKey, "#00FF00");
    // With two colours the valid positions are 0 and 1; one past the end and a negative one both
    // give an empty result.
    EXPECT_FALSE(Player::ShockTroop::ColorAt(2));
    EXPECT_FALSE(Player::ShockTroop::ColorAt(-1));
}

TEST_F(UIShockTroopRankingPhaseSlotTest, AnEmptyPlaceShowsNoMarkNoTextsAndATapDoesNothing) {
    int taps = 0;
    slot->SetUI(true, {{.markId = 1}, {.markId = 2}, {.markId = 3, .colorId = 1}}, 1, "Wolves", "1,200",
                [&taps] { ++taps; });
    EXPECT_TRUE(IsMarkShown());
    EXPECT_EQ(TextOf("_textRank"), "1");
    EXPECT_EQ(TextOf("_textShockTropname"), "Wolves");
    EXPECT_EQ(TextOf("_textScore"), "1,200");
    Tap();
    EXPECT_EQ(taps, 1);

    // The same slot is bound again as empty. The rank 2 and the score "0" passed here must still
    // come out blank, and the null action must drop the earlier one, so the tap count stays at 1.
    slot->SetUI(false, {}, 2, "", "0", nullptr);
    EXPECT_FALSE(IsMarkShown());
    for (const char* text : {"_textRank", "_textShockTropname", "_textScore"}) {
        EXPECT_EQ(TextOf(text), "") << text;
    }
    Tap();
    EXPECT_EQ(taps, 1);
}

TEST_F(UIShockTroopRankingPhaseSlotTest, APlaceBoundTwiceRunsOnlyTheSecondAction) {
    std::vector<int> opened;
    slot->SetUI(true, {}, 1, "Wolves", "10", [&opened] { opened.push_back(1); });
    slot->SetUI(true, {}, 1, "Bears", "9", [&opened] { opened.push_back(2); });
    Tap();
    // If SetUI added its action to the earlier one, this would hold 1 and 2.
    EXPECT_EQ(opened, std::vector<int>{2});
}

}  // namespace
}  // namespace ember
