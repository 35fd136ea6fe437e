/*
 * Checks the flying bird that brings gifts and the two popups about running buffs. The fixture
 * makes a player who holds the ad pass and has the training behind them, and sets the server
 * clock, from which gift days and waits are read. A test then changes the player's records, starts
 * the bird or pushes a popup, and compares what is shown with what the rules report. Where a
 * player without the pass is needed, the pass is switched off before the popup is pushed.
 */
#include <functional>

#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/vip/Vip.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/ad_bird/AdBirdRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/ad_buffs/UIADbird.h"
#include "screens/ad_buffs/UIAdBuffEffectPopup.h"
#include "screens/ad_buffs/UIBuffEffectInfoPopup.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using enum BuffEffectType;

constexpr int REWARDS_A_DAY = 5;
constexpr int64_t LAST_TRAINING = 36000;

class AdBuffScreensTest : public UITest {
protected:
    AdBuffScreensTest() {
        UseShippedTables();
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
        user->Records().userSubDataInfo.IsAdPassActivated = true;
        // The bird flies once the training is over.
        user->Records().hasTrainingMission = true;
        user->Records().curTrainingMission.MissionId = LAST_TRAINING;
    }

    // The reference points into the scene that Show built, so it must not be kept beyond the test.
    UIADbird& Bird() {
        Show(R"(<UIADbird name="bird"/>)");
        return *Node::FindComponents<UIADbird>().front();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(AdBuffScreensTest, TheBirdOffersTheFirstGiftNotYetTaken) {
    UIADbird& bird = Bird();
    // Gift 0 is marked as taken, so the search must pass over it and stop at gift 1.
    user->Offers().SetADbirdReward(UIADbird::TodayNumber(), 0);
    bird.StartBird();
    ASSERT_TRUE(bird.IsRunning());
    EXPECT_EQ(bird.RewardIdx(), 1);

    bird.StopBird();
    EXPECT_FALSE(bird.IsRunning());
    // Gifts 1 to 4 join gift 0, which makes the day's five: with nothing left to give, the bird
    // must not start.
    for (int index = 1; index < REWARDS_A_DAY; ++index) {
        user->Offers().SetADbirdReward(UIADbird::TodayNumber(), index);
    }
    bird.StartBird();
    EXPECT_FALSE(bird.IsRunning());
}

TEST_F(AdBuffScreensTest, WithTheAdPassTheGiftComesAtOnceAndOnlyOnce) {
    UIADbird& bird = Bird();
    bird.StartBird();
    ASSERT_TRUE(bird.IsRunning());
    bird.ShowAD();
    EXPECT_FALSE(bird.IsRunning());
    EXPECT_TRUE(user->Offers().GetADbirdReward(bird.RewardDay(), bird.RewardIdx()));
    // The next flight must lie in the future; a time already past would let the bird return at
    // once.
    const DateTime spawn = user->AdBird().GetADbirdSpawnTime();
    EXPECT_GT(spawn, TimeManager::ServerTimeKstNow());

    // A second grant of the same gift changes nothing.
    const auto etc = user->Records().userEtcInfo.ADbirdRewardSet.size();
    bird.GetReward();
    EXPECT_EQ(user->Records().userEtcInfo.ADbirdRewardSet.size(), etc);
}

TEST_F(AdBuffScreensTest, AnUntouchedFlightEndsAndTheBirdWaits) {
    UIADbird& bird = Bird();
    bird.StartBird();
    ASSERT_TRUE(bird.IsRunning());
    StepSeconds(13);
    EXPECT_FALSE(bird.IsRunning());
    // The no-click cool time of 120 seconds runs from the flight's end, about a second ago.
    const TimeSpan wait = user->AdBird().GetADbirdSpawnTime() - TimeManager::ServerTimeKstNow();
    // Thirteen seconds were stepped, and the wait began when the flight ended within them. The
    // clock has moved on a little since, so anything above 118 and up to 120 seconds passes.
    EXPECT_GT(wait, TimeSpan::FromSeconds(118));
    EXPECT_LE(wait, TimeSpan::FromSeconds(120));
}

TEST_F(AdBuffScreensTest, TheEaseStartsAndEndsAtRest) {
    EXPECT_FLOAT_EQ(UIADbird::EaseInOutSine(0), 0);
    EXPECT_FLOAT_EQ(UIADbird::EaseInOutSine(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(UIADbird::EaseInOutSine(1), 1);
}

TEST_F(AdBuffScreensTest, TheAdBonusStartsBothBuffsAndRefusesWhileItRuns) {
    Ref<UIAdBuffEffectPopup> popup = PushPanel<UIAdBuffEffectPopup>();
    EXPECT_EQ(WordsOf("WatchAdBtn"), "Watch an ad");
    popup->OnWatchBtnClick();
    EXPECT_TRUE(user->Buffs().HasBuffEffect(AD_EXP_UP));
    EXPECT_TRUE(user->Buffs().HasBuffEffect(AD_GOLD_AMOUNT_UP));
    EXPECT_FALSE(popup->ActiveInHierarchy());

    // The first popup closed itself on the grant, so a new one is pushed to see the button while
    // the buff runs: it then shows the time left instead of the offer.
    PushPanel<UIAdBuffEffectPopup>();
    EXPECT_TRUE(WordsOf("WatchAdBtn").ends_with(" left"));
    // No frame is stepped between the two readings, so a difference would mean that the click
    // extended the buff.
    const int64_t remain = user->Buffs().GetBuffEffectRemainTime(AD_EXP_UP);
    popup->OnWatchBtnClick();
    EXPECT_EQ(user->Buffs().GetBuffEffectRemainTime(AD_EXP_UP), remain);
}

TEST_F(AdBuffScreensTest, TheBuffListShowsWhatRunsInItsOrder) {
    user->Records().userSubDataInfo.IsAdPassActivated = false;
    Ref<UIBuffEffectInfoPopup> popup = PushPanel<UIBuffEffectInfoPopup>();
    EXPECT_TRUE(popup->Entries().empty());
    // Shown throws for a node that is not on view, which is how presence is tested here and
    // absence for slot4 below.
    EXPECT_NO_THROW(Shown("_goEmpty"));
    PopPanel();

    user->Records().userSubDataInfo.IsAdPassActivated = true;
    user->Buffs().AddBuffEffect(AD_EXP_UP);
    user->Buffs().AddBuffEffect(AD_GOLD_AMOUNT_UP);
    PushPanel<UIBuffEffectInfoPopup>();
    // The experience buff was added first but is listed last: the order is the list's own, not
    // that of the additions.
    EXPECT_EQ(popup->Entries(), (std::vector{EventAlarmType::AD_PASS, EventAlarmType::AD_GOLD_BUFF,
                                             EventAlarmType::AD_EXP_BUFF}));
    EXPECT_EQ(WordsOf("RemainTimeText", &Shown("slot1")), "Active") << "a pass has no time to count down";
    EXPECT_TRUE(WordsOf("RemainTimeText", &Shown("slot2")).ends_with(" left"));
    EXPECT_EQ(WordsOf("TitleText", &Shown("slot2")), "Ad Bonus");
    EXPECT_EQ(WordsOf("TitleText", &Shown("slot3")), "Ad Bonus");
    EXPECT_THROW(Shown("slot4"), std::exception);
}

// Both passes, a VIP level and all nine timed buffs are more rows than the template prepares.
TEST_F(AdBuffScreensTest, EveryRunningBonusHasItsRow) {
    user->Store().SetMonthlyPassBuyTime(TimeManager::ServerTimeTick());
    Player::Vip::SetVipLevel(1);
    for (const BuffEffectType buff : EnumValues<BuffEffectType>()) {
        if (buff != NONE) {
            user->Buffs().AddBuffEffect(buff);
        }
    }
    Ref<UIBuffEffectInfoPopup> popup = PushPanel<UIBuffEffectInfoPopup>();
    const std::vector<EventAlarmType>& entries = popup->Entries();
    // The ad pass, the monthly pass and the VIP level give 3 rows, the nine timed buffs the rest:
    // 3 + 9 = 12.
    ASSERT_EQ(entries.size(), 12U);
    EXPECT_EQ(entries.back(), EventAlarmType::NEW_SERVER_EXP_BUFF);

    const std::vector<UIBuffEffectInfoPopupSlot*> rows = Node::FindComponents<UIBuffEffectInfoPopupSlot>();
    std::vector<EventAlarmType> shown;
    for (const UIBuffEffectInfoPopupSlot* row : rows) {
        shown.push_back(row->AlarmType());
    }
    // Compares the rows really built with the popup's own list, in order, so a missing or doubled
    // row fails as well as a misplaced one.
    EXPECT_EQ(shown, entries);
}

// The third VIP level has five buffs, one of which waits for level 60: a line each that the level reaches.
TEST_F(AdBuffScreensTest, TheVipEntryListsTheBuffsThatThePlayersLevelReaches) {
    constexpr int VIP_LEVEL = 3;
    constexpr int LATE_BUFF_LEVEL = 60;
    user->Records().userSubDataInfo.IsAdPassActivated = false;
    Player::Vip::SetVipLevel(VIP_LEVEL);
    // One level below the limit 4 of the five buffs are listed, at the limit all 5. A text of n
    // lines holds n - 1 line breaks, so 3 and then 4 are expected, with none at the end.
    for (const auto [level, lines] : {std::pair{LATE_BUFF_LEVEL - 1, 4}, std::pair{LATE_BUFF_LEVEL, 5}}) {
        user->Character().SetUserLevel(level);
        PushPanel<UIBuffEffectInfoPopup>();
        const std::string desc = WordsOf("DescText", &Shown("slot1"));
        EXPECT_EQ(std::ranges::count(desc, '\n'), lines - 1) << level << ": " << desc;
        EXPECT_FALSE(desc.ends_with('\n')) << level;
        PopPanel();
    }
}

TEST_F(AdBuffScreensTest, TheBonusPopupsShowWhatAFreshOpeningWouldOnceABuffStartsElsewhere) {
    struct Case {
        const char* what;
        std::function<UIManagedPanel&()> open;
        BuffEffectType started;
    };
    const std::vector<Case> cases = {
        {"the ad bonus", []() -> UIManagedPanel& { return *PushPanel<UIAdBuffEffectPopup>(); }, AD_EXP_UP},
        {"the list of bonuses", []() -> UIManagedPanel& { return *PushPanel<UIBuffEffectInfoPopup>(); },
         AD_GOLD_AMOUNT_UP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The buff started in the first case is still running in the second, which therefore
        // starts a different one.
        ExpectFollowsTheState(c.open, [&] { user->Buffs().AddBuffEffect(c.started); });
    }
}

}  // namespace
}  // namespace ember
