/*
 * Opens the info popup of one special appearance over scripted tables and checks which effect rows
 * it shows. Each test hands Load its own upgrade rows; Load installs the tables, gives the player
 * an empty list of appearances, opens the popup and steps once so that its texts can be read. The
 * look is therefore unowned in each case, and its effects are expected as a rise from zero.
 */
#include "engine/json/Json.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/ports/AppearanceScreens.h"
#include "screens/appearance/UISpecialAppearanceInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int LOOK = 1;

class UISpecialAppearanceInfoPopupTest : public UITest {
protected:
    void Load(std::string_view upgradeRows) {
        // The tables must be in place before the popup opens. MOD_STR is the only effect that
        // soulEffectData knows, and the tests read its lmk as "Strength".
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"specialAppearanceData", R"([{"id": 1, "grade": 1, "obtainedLmk": -1, "appearanceType": 1}])"},
            {"specialAppearanceUpgradeData", std::string(upgradeRows)},
            {"soulEffectData", R"([{"effectType": "MOD_STR", "format": "#,0.##%", "lmk": 944031}])"},
        }));
        // An empty list means that the player owns no look, so there is no current level to
        // compare from.
        Player::SpecialAppearance::Init(
            Json::Parse<vantel::ResponseGetSpecialAppearanceList>(R"({"specialAppearances":[]})"));
        AppearanceScreens::OpenSpecialAppearanceInfoPopup(LOOK);
        Step();
    }

    UserInfoManager* user = Make<UserInfoManager>();
};

TEST_F(UISpecialAppearanceInfoPopupTest, ALookWithoutObtainTextOrEffectsShowsOnlyTheEmptyMark) {
    Load(R"([{"id": 1, "appearanceId": 1, "level": 0, "upgradeCount": 1}])");
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_EQ(WordsOf("_textObtained"), "");
    EXPECT_TRUE(Shown("_goHoldingEffectEmptyText").ActiveInHierarchy());
}

TEST_F(UISpecialAppearanceInfoPopupTest, TheFirstLevelsEffectsShowAsAGainFromNothing) {
    // The unowned look compares nothing with level 0: "0%" and "5%". The 9 of level 1 is not part
    // of that comparison.
    Load(R"([{"id": 1, "appearanceId": 1, "level": 0, "holdingEffecttTypes": ["MOD_STR"],
              "holdingEffecttValues": [5]},
             {"id": 2, "appearanceId": 1, "level": 1, "holdingEffecttTypes": ["MOD_STR"],
              "holdingEffecttValues": [9]}])");
    EXPECT_FALSE(IsTextShown("None"));
    EXPECT_TRUE(IsTextShown("Strength"));
    EXPECT_TRUE(IsTextShown("0%"));
    EXPECT_TRUE(IsTextShown("5%"));
}

TEST_F(UISpecialAppearanceInfoPopupTest, AnEffectThatTheTableNoLongerKnowsIsLeftOut) {
    // MOD_DEX has no row in soulEffectData. It stands first, so the test also shows that skipping
    // it keeps MOD_STR paired with its own value, 5 and not 3.
    Load(R"([{"id": 1, "appearanceId": 1, "level": 0, "holdingEffecttTypes": ["MOD_DEX", "MOD_STR"],
              "holdingEffecttValues": [3, 5]}])");
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_TRUE(IsTextShown("Strength"));
    EXPECT_TRUE(IsTextShown("0%"));
    EXPECT_TRUE(IsTextShown("5%"));
}

}  // namespace
}  // namespace ember
