/*
 * Tests the sheet of a running expedition, the player's own or another player's. The own sheet
 * takes its figures from the server's answer, while another player's sheet is filled from the
 * record handed to it. From the ticks and the reward tables the sheet works out what was earned;
 * by the clock it moves the stamina on, reads the ticks again and closes when the expedition is
 * over. The tests also cover the row of sub-soul slots and the question asked before an expedition
 * is ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/Soul.h"
#include "screens/items/UIItemSlot.h"
#include "screens/labyrinth/ExpeditionSoulSlots.h"
#include "screens/labyrinth/UIExpeditionSoulEquipPopup.h"
#include "screens/labyrinth/UIExpeditionSoulInventoryPopup.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr const char* SOUL_URL = "/labyrinth/soul";
constexpr const char* FINISH_URL = "/labyrinth/gate/expedition/finish";
constexpr int MAIN_SOUL = 2;
constexpr const char* SOULS = R"({"souls":[{"soulId":2,"count":1},{"soulId":3,"count":1}]})";

/// A running expedition's sheet over a scripted server; a tick at full stamina pays a quarter less.
class UIExpeditionSoulEquipPopupTest : public PanelSessionTest<UIExpeditionSoulEquipPopup> {
protected:
    // A tick falls every 60 seconds and an expedition lasts 86400 seconds, which is 24 hours; the
    // expected numbers below rest on these values.
    UIExpeditionSoulEquipPopupTest()
        : PanelSessionTest({{"demonTownLabyrinthConstData",
                             R"({"maxStaminaRewardDecreaseRatio": 0.25, "gateExpeditionRewardSecond": 60,
                                 "gateExpeditionSecond": 86400})"}}) {
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        Step();
    }

    /// The player's own expedition as the server answers it.
    void OpenOwn(const std::string& entry) {
        network->Answer(SOUL_URL, R"({"souls": [)" + entry + "]}");
        vantel::DemonTownLabyrinthMainExpeditionsDto record;
        record.soulId = MAIN_SOUL;
        Popup().Open(nullptr, std::make_shared<Player::LabyrinthExpeditionCache>(record), true, nullptr);
        StepSeconds(0.5);
    }

    // Reads a soul's basic reward for one tick from the tables, so the expected sums follow the
    // data; without a reward row it gives 0.
    static float BasicOf(int soulId) {
        vantel::DemonTownLabyrinthMainExpeditionsDto record;
        record.soulId = soulId;
        const Player::LabyrinthExpeditionCache entry(record);
        return entry.RewardData() ? entry.RewardData()->BasicRewardCurrencyAmount() : 0.0F;
    }
};

TEST_F(UIExpeditionSoulEquipPopupTest, TicksAtFullStaminaPayLessByTheDecreaseRatio) {
    OpenOwn(
        R"({"soulId": 2, "expeditionUuid": "e1", "normalStaminaRewardCount": 2, "maxStaminaRewardCount": 4,
               "subExpeditions": [{"soulId": 3, "normalStaminaRewardCount": 1}]})");

    // The main soul has 2 normal ticks and 4 at full stamina, each of those worth 1 - 0.25 = 0.75,
    // so 2 + 3 = 5 ticks. The sub-soul adds one normal tick at its own rate.
    const float earned = 5 * BasicOf(MAIN_SOUL) + BasicOf(3);
    EXPECT_FLOAT_EQ(Popup().AccruedBasicReward(), earned);
    ASSERT_TRUE(IsShown("_uIItemSlotCoin"));
    // The sum is kept as a fraction, but the slot shows whole coins, cut off and not rounded.
    EXPECT_EQ(Below("_uIItemSlotCoin")->GetComponent<UIItemSlot>()->ItemCount(),
              Decimal(static_cast<int64_t>(earned)));
    EXPECT_FALSE(IsShown("_goEmptyReward"));
    EXPECT_FALSE(IsShown("_goUserWrap"));
    EXPECT_FALSE(Below("_viewSoulSlot/RedDot")->GetComponent<UIReddot>()->IsRedDotOn());

    // The reward box is no item, yet its slot shows the box with the ticks at normal stamina.
    ASSERT_TRUE(IsShown("_uIItemSlotBox"));
    EXPECT_EQ(TextOf("_uIItemSlotBox/CountText"), "2");
    ASSERT_TRUE(IsShown("_uIItemSlotBox/IconImage"));
    EXPECT_FALSE(Below("_uIItemSlotBox/IconImage")->GetComponent<Image>()->GetSprite().Name().empty());
}

TEST_F(UIExpeditionSoulEquipPopupTest, AJumpOfTheClockReadsTheTicksAgainFromTheServer) {
    OpenOwn(R"({"soulId": 2, "expeditionUuid": "e1", "normalStaminaRewardCount": 2})");
    ASSERT_EQ(TextOf("_uIItemSlotBox/CountText"), "2");

    // The new answer has to be in place before the clock jumps, or the sheet would read the old 2
    // again.
    network->Answer(SOUL_URL, R"({"souls": [{"soulId": 2, "expeditionUuid": "e1",
                                             "normalStaminaRewardCount": 62}]})");
    // An hour holds 60 ticks of 60 seconds, so 2 + 60 = 62 is what the server would answer by
    // then.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddHours(1));
    // Gives the sheet's check by the second time to notice the jump and the request time to
    // return.
    StepSeconds(1.5);
    EXPECT_EQ(TextOf("_uIItemSlotBox/CountText"), "62");
}

TEST_F(UIExpeditionSoulEquipPopupTest, AMainSoulWithoutTicksShowsNothingEarnedWhateverItsSubSoulsHold) {
    // The sub-soul holds 3 ticks and the main soul none; the main soul's count alone decides
    // whether there is anything to show.
    OpenOwn(R"({"soulId": 2, "expeditionUuid": "e1",
               "subExpeditions": [{"soulId": 3, "normalStaminaRewardCount": 3}]})");
    EXPECT_TRUE(IsShown("_goEmptyReward"));
    EXPECT_FALSE(IsShown("_uIItemSlotCoin"));
    EXPECT_FALSE(IsShown("_uIItemSlotBox"));
}

TEST_F(UIExpeditionSoulEquipPopupTest, SubSlotsAreFilledOpenOrLockedByTheOpenedCount) {
    *Player::Labyrinth::OpenedSubslotCount = 2;
    *Player::Labyrinth::MaxSubslotCount = 3;
    // With 2 slots open of 3, slot 0 holds soul 3, slot 1 is open and empty, slot 2 is locked, and
    // a fourth one stays hidden.
    OpenOwn(R"({"soulId": 2, "expeditionUuid": "e1", "subExpeditions": [{"soulId": 3}]})");

    const Node& row = *Below("subSouls");
    const auto shown = [&](int slot, std::string_view part) {
        // Looks at the part's own switch, so the result does not depend on whether its parents are
        // shown.
        return row.Child(slot)->FindDescendant(part)->ActiveSelf();
    };
    EXPECT_TRUE(row.Child(2)->ActiveSelf());
    EXPECT_FALSE(row.Child(3)->ActiveSelf());
    EXPECT_FALSE(shown(0, "_goPlus"));
    EXPECT_TRUE(shown(0, "_goUnEquip"));
    EXPECT_TRUE(shown(1, "_goPlus"));
    EXPECT_FALSE(shown(1, "_goLock"));
    EXPECT_FALSE(shown(1, "_goUnEquip"));
    EXPECT_TRUE(shown(2, "_goLock"));
    EXPECT_FALSE(shown(2, "_goPlus"));
    // An open, empty slot must not light a red dot on this sheet either.
    for (const UIReddot* dot : row.GetComponentsInChildren<UIReddot>()) {
        EXPECT_FALSE(dot->IsRedDotOn()) << dot->GetNode().Path();
    }
}

/// The sheet in view counts the sub-souls' stamina on by the second as the main soul's, so that it reads as
/// the server's next answer would; a full one stays full.
TEST_F(UIExpeditionSoulEquipPopupTest, SubSoulsGaugesCountOnByTheSecondAsTheMainSoulsDoes) {
    *Player::Labyrinth::OpenedSubslotCount = 2;
    *Player::Labyrinth::MaxSubslotCount = 3;
    // Three gauges at different points: the main soul at 10, the first sub-soul at 0 and the
    // second already at its maximum of 100 seconds.
    OpenOwn(R"({"soulId": 2, "expeditionUuid": "e1", "stamina": 10, "maxStamina": 100,
               "subExpeditions": [{"soulId": 3, "stamina": 0, "maxStamina": 100},
                                  {"soulId": 2, "stamina": 100, "maxStamina": 100}]})");
    StepSeconds(3);

    const Node& row = *Below("subSouls");
    const auto gauge = [&](int slot) {
        return row.Child(slot)->FindDescendant("_textGauge")->GetComponent<Text>()->GetText();
    };
    // 10 + 3 = 13 seconds. The maximum of 100 seconds reads as 1m, since the gauge writes the
    // largest unit and drops the rest.
    EXPECT_EQ(TextOf("_textStamina"), "13s/1m");
    EXPECT_EQ(gauge(0), "3s");
    // Full at the start, so the three seconds add nothing to it.
    EXPECT_EQ(gauge(1), "1m");
}

TEST_F(UIExpeditionSoulEquipPopupTest, AnyLockedSubSlotOffersThePriceOfTheNextSlotToOpen) {
    *Player::Labyrinth::OpenedSubslotCount = 1;
    *Player::Labyrinth::MaxSubslotCount = 3;
    // Only slot 0 is open, which leaves slots 1 and 2 locked.
    OpenOwn(R"({"soulId": 2, "expeditionUuid": "e1"})");
    const auto slots = Below("subSouls")->GetComponentsInChildren<ViewExpeditionSoulSlot>();
    // Guards the indexing below, which reaches slot 2.
    ASSERT_GE(slots.size(), 3U);

    // Slots open in order, so a click on the last one offers the same price of 600 as a click on
    // the next one.
    for (const size_t locked : {size_t{1}, size_t{2}}) {
        slots[locked]->OnClickDetail();
        Step();
        const Ref<UICostConfirmPopup> offer = UIConfirmPopupManager::GetNowCostConfirmPopup();
        ASSERT_TRUE(offer) << locked;
        const auto texts = offer->GetNode().GetComponentsInChildren<Text>();
        // The price is looked for among all the offer's texts, so the test does not depend on
        // which of them holds it.
        EXPECT_TRUE(std::ranges::any_of(texts, [](const Text* text) { return text->GetText() == "600"; }))
            << locked;
        // A locked slot must lead to the offer and not to the choice of a soul.
        EXPECT_FALSE(UIManagedPanel::Get<UIExpeditionSoulInventoryPopup>()->ActiveInHierarchy()) << locked;
        // Closes the offer, so that the next round finds its own and not this one.
        offer->OnBackBtnClick();
        Step();
    }
}

TEST_F(UIExpeditionSoulEquipPopupTest, AnotherPlayersSheetCountsTheOwnersCoinBonus) {
    vantel::DemonTownLabyrinthMainExpeditionsDto record;
    record.soulId = MAIN_SOUL;
    record.normalStaminaRewardCount = 4;
    // A bonus of 0.5 raises the pay to 1 + 0.5 = 1.5 times the basic reward, here over 4 ticks.
    // The bonus comes from the owner's profile in the record, not from the player looking at the
    // sheet.
    record.ownerProfile.coinRewardUpValue = 0.5F;
    Popup().Open(nullptr, std::make_shared<Player::LabyrinthExpeditionCache>(record), false, nullptr);
    Step();

    // The product is cut to whole coins, as on the player's own sheet.
    EXPECT_EQ(TextOf("_textCoin"), std::to_string(static_cast<int>(1.5F * 4 * BasicOf(MAIN_SOUL))));
}

TEST_F(UIExpeditionSoulEquipPopupTest, EndingWithNothingEarnedSaysSoAndClosesTheSheet) {
    OpenOwn(R"({"soulId": 2, "expeditionUuid": "e1"})");
    network->Answer(FINISH_URL, R"({"rewardedCurrency": []})");
    // Pressing the end button only brings up the question; the request waits for its answer.
    Below("_uiButtonExpeditionEnd")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    // The main soul's end is asked first.
    EXPECT_TRUE(network->Sent(FINISH_URL).empty());
    // The first button of the question confirms it.
    UIConfirmPopupManager::GetNowConfirmPopup()->BtnList.front()->TargetButton()->clicked.Emit();
    StepSeconds(0.5);

    // Exactly one request, so a confirmed end is not sent twice.
    EXPECT_EQ(network->Sent(FINISH_URL).size(), 1U);
    // The empty reward list gets a notice of its own, and the sheet closes as the expedition no
    // longer runs.
    EXPECT_EQ(LastNotice(), "The expedition ended before it earned anything.");
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

TEST_F(UIExpeditionSoulEquipPopupTest, AnotherPlayersSheetSaysWhichGroupTheOwnerLacks) {
    vantel::DemonTownLabyrinthMainExpeditionsDto record;
    record.soulId = MAIN_SOUL;
    record.ownerProfile.nickname = "Rival";
    // An id of -1 stands for no guild, and likewise for no troop in the line below; the sheet then
    // shows a text for each in place of a name.
    record.ownerProfile.guildId = -1;
    record.ownerProfile.shockTroopId = -1;
    Popup().Open(nullptr, std::make_shared<Player::LabyrinthExpeditionCache>(record), false, nullptr);
    Step();

    EXPECT_EQ(TextOf("_textGuildName"), "No guild");
    EXPECT_EQ(TextOf("_textShockTroopName"), "No troop");
}

TEST_F(UIExpeditionSoulEquipPopupTest, AnExpeditionThatEndsUnderAnotherPopupClosesItsSheetWithThatPopup) {
    // Shortens an expedition to two seconds. This has to happen before the sheet opens, so that
    // its end is worked out from the new length.
    Edit(vantel::VantelStaticData::Get().Shared().demonTownLabyrinthConstData,
         [](auto& rules) { rules.gateExpeditionSecond = 2; });
    vantel::DemonTownLabyrinthMainExpeditionsDto record;
    record.soulId = MAIN_SOUL;
    // The clock gives Korean time, nine hours ahead of UTC, and the record holds its start in UTC.
    // Taking off nine hours makes the expedition start now, so it ends two seconds later.
    record.expeditionStartTime =
        GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9));
    Popup().Open(nullptr, std::make_shared<Player::LabyrinthExpeditionCache>(record), false, nullptr);
    Step();
    // Puts a question on top, so the sheet is no longer the last panel when its expedition ends.
    UIConfirmPopupManager::CreateConfirmPopup("Over the sheet", BtnType::ONE_BTN, {});
    Step();
    // Confirms that the sheet really is covered; otherwise the test would only show a plain
    // closing.
    ASSERT_NE(UIPanelStackManager::Instance().GetLastPanel(), &Popup());

    // Goes well past the end at two seconds, which leaves time for both panels to close.
    StepSeconds(4);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    // The question must not be left standing alone once the sheet it belonged to has gone.
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty()) << "the question over the sheet goes with it";
}

}  // namespace
}  // namespace ember
