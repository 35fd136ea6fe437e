/*
 * Feeds the summon chance popup small scripted tables and reads back its grade groups and their
 * texts. The fixture puts both tables in place before anything opens, so every expected sum can be
 * worked out from the rows here. The test opens the popup, lets the opening run, then reads grades
 * and texts from that same instance.
 */
#include <gmock/gmock.h>

#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/UIBeastDemonSummonChancePopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using testing::ElementsAre;

/// Whole beast demons of grades 1 and 3, pieces of grade 2, and a locked kind that the summon still names.
constexpr const char* BEAST_DEMONS = R"([{"id": 0, "grade": 1, "beastDemonType": 1},
    {"id": 1, "grade": 3, "beastDemonType": 1}, {"id": 2, "grade": 2, "beastDemonType": 0},
    {"id": 3, "grade": 1, "beastDemonType": 1}, {"id": 4, "grade": 4, "beastDemonType": 1, "isLock": true}])";
constexpr const char* SUMMONS = R"([{"beastDemonId": 0, "rate": 0.5}, {"beastDemonId": 2, "rate": 10},
    {"beastDemonId": 1, "rate": 3}, {"beastDemonId": 3, "rate": 1.25}, {"beastDemonId": 4, "rate": 7}])";

class UIBeastDemonSummonChancePopupTest : public SessionTest {
protected:
    UIBeastDemonSummonChancePopupTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"beastDemonData", BEAST_DEMONS}, {"beastDemonSummonData", SUMMONS}}));
        LoadShippedTables();
        MakePopupManagers();
        Player::BeastDemon::Init({}, {});
        Step();
    }
};

TEST_F(UIBeastDemonSummonChancePopupTest, WholeGradesComeFirstFromTheHighestAndEachGroupSumsItsRates) {
    Ref<UIBeastDemonSummonChancePopup> popup = UIManagedPanel::Get<UIBeastDemonSummonChancePopup>();
    popup->Open();
    StepSeconds(0.3);
    // The locked kind's row is left out.
    EXPECT_THAT(popup->CompleteGrades(), ElementsAre(3, 1));
    EXPECT_THAT(popup->PieceGrades(), ElementsAre(2));
    // Text indexes run through the whole groups and on into the pieces, so index 2 is the first
    // piece group. Grade 1 joins two rows, 0.5 + 1.25 = 1.75; the locked kind's 7 is in no sum.
    EXPECT_EQ(popup->ChanceText(0), "Rare beast demons : 3%");
    EXPECT_EQ(popup->ChanceText(1), "Normal beast demons : 1.75%");
    EXPECT_EQ(popup->ChanceText(2), "Uncommon pieces : 10%");
}

}  // namespace
}  // namespace ember
