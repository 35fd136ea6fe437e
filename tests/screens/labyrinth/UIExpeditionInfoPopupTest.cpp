/*
 * Tests the sheet that describes one soul's expedition level, experience and stamina, opened
 * either for information or for a sub-soul. For a soul the player holds, the sheet asks the server
 * for the current figures; for one not held it shows blanks and sends nothing. The kind of sheet
 * and the soul's state then decide whether the recovery button offers a potion or answers with a
 * notice.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "player/models/currency/Currency.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/Soul.h"
#include "screens/demon_town/UIUseTimeItemPopup.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr const char* SOUL_URL = "/labyrinth/soul";
constexpr int HELD_SOUL = 2;
constexpr int UNOWNED_SOUL = 6;
// Soul 2 is held once and soul 1 is listed with a count of 0; soul 6 is not in the list at all.
constexpr const char* SOULS =
    R"({"souls":[{"soulId":2,"level":0,"count":1},{"soulId":1,"level":0,"count":0}]})";

/// A soul's expedition sheet over a scripted server and a season that is closing.
class UIExpeditionInfoPopupTest : public PanelSessionTest<UIExpeditionInfoPopup> {
protected:
    UIExpeditionInfoPopupTest()
        : PanelSessionTest({{"demonTownLabyrinthConstData", R"({"maxStaminaSecond": 7200})"}}) {
        // The held souls have to be known before a sheet opens, since they decide whether it asks
        // the server.
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        Player::Currency::Init();
        Step();
    }
};

TEST_F(UIExpeditionInfoPopupTest, ASoulNotHeldIsShownBlankWithoutAskingAndItsPotionIsRefused) {
    Popup().Open(UNOWNED_SOUL, SoulEquipType::Info);
    Step();

    // The check comes after a step, so a request sent late would be seen too.
    EXPECT_TRUE(network->Sent(SOUL_URL).empty());
    EXPECT_EQ(TextOf("_textExp"), "0/0");
    EXPECT_EQ(TextOf("about/_textLevel"), "Expedition Lv. <color=white>0</color>");
    EXPECT_TRUE(IsShown("_goRewardWrap"));
    EXPECT_FALSE(IsShown("_uiButtonExpedition"));
    EXPECT_EQ(Popup().CurrentSoulEquipType(), SoulEquipType::Info);
    // The card stands for the soul alone: nothing on this sheet waits for the player.
    EXPECT_FALSE(Below("_viewSoulSlot/RedDot")->GetComponent<UIReddot>()->IsRedDotOn());
    Popup().OnClickRecovery();
    Step();
    EXPECT_EQ(LastNotice(), "The soul has no stamina to restore.");
}

TEST_F(UIExpeditionInfoPopupTest, ASubSoulsSheetHidesTheRewardsAndRefusesTheRecovery) {
    network->Answer(SOUL_URL, R"({"souls": [{"soulId": 2, "stamina": 60, "maxStamina": 7200,
                                             "expeditionLevel": 3, "expeditionExp": 1500, "expeditionMaxExp": 2000}]})");
    Popup().Open(HELD_SOUL, SoulEquipType::SubExpeditionInfo);
    StepSeconds(0.5);

    EXPECT_EQ(TextOf("_textExp"), "1,500/2,000");
    EXPECT_FALSE(IsShown("_goRewardWrap"));
    EXPECT_FALSE(IsShown("_goEffectWrap"));
    // The soul is held and has 60 seconds of stamina filled, so the refusal comes from the kind of
    // sheet and not from the soul.
    Popup().OnClickRecovery();
    Step();
    EXPECT_EQ(LastNotice(), "The labyrinth does not allow that right now.");
}

TEST_F(UIExpeditionInfoPopupTest, APotionOffersToRestoreTheStaminaThatHasFilled) {
    // Stamina is counted in seconds, and 60 of 7200 have filled.
    network->Answer(SOUL_URL, R"({"souls": [{"soulId": 2, "stamina": 60, "maxStamina": 7200}]})");
    Popup().Open(HELD_SOUL, SoulEquipType::Info);
    StepSeconds(0.5);
    Popup().OnClickRecovery();
    Step();
    const Node& potion = UIManagedPanel::Get<UIUseTimeItemPopup>()->GetNode();
    ASSERT_TRUE(potion.ActiveInHierarchy());
    // The limit is what has filled, 60 seconds or 00:01:00, while the line below shows one
    // potion's full hour even though that is more.
    EXPECT_EQ(potion.FindDescendant("_textMaxTime")->GetComponent<Text>()->GetText(), "Up to 00:01:00");
    // A potion rests the soul by an hour, as the server counts it.
    EXPECT_EQ(potion.FindDescendant("_textTime")->GetComponent<Text>()->GetText(),
              "Stamina to restore: 01:00:00");
}

}  // namespace
}  // namespace ember
