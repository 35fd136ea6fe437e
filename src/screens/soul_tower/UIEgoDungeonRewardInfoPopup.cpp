/*
 * Shows the clear and daily rewards of the ego dungeon, collects the daily ones and draws the rows
 * of its levels. Each refresh reads the ego model anew and stores the daily row, the takes left
 * and whether any remain. A tap on collect works from those stored values, so a refresh must come
 * before it. The free path sends the request at once, the other goes through `DungeonAds` first,
 * and both end in a new refresh. Counting and choosing the takes are free functions that depend on
 * their arguments alone.
 */
#include "screens/soul_tower/UIEgoDungeonRewardInfoPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/soul_tower/DungeonAds.h"
#include "screens/widgets/CountGauge.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId NOTHING_TO_COLLECT_TEXT{15704};
constexpr TextId EGO_DUNGEON_TEXT{15693};
constexpr TextId LEVEL_TEXT{12721};
constexpr TextId LOCK_TEXT{10175};
constexpr const char* COUNT_WITH_BONUS_FORMAT = "{0} (<color=#61D78A>+{1:N0}</color>)";
constexpr const char* ROW_NAME_FORMAT = "● {0} {1}";

const vantel::EgoConstData& Constants() {
    return *SharedData().egoConstData;
}

/// The row of that level, counted from 1; the first or last row beyond the table.
const vantel::EgoDungeonData& RowOfLevel(int64_t level) {
    const auto& rows = SharedData().egoDungeonData;
    if (rows.empty()) {
        throw KeyNotFoundError("The ego dungeon has no levels.");
    }
    // Levels count from 1 and rows from 0. With 10 rows, level 3 gives index 2, level 0 gives
    // index 0 and level 11 gives index 9. The check for an empty table has to come first, since
    // the upper bound would then be -1, below the lower one, which `std::clamp` does not allow.
    const int64_t index = std::clamp<int64_t>(level - 1, 0, static_cast<int64_t>(rows.size()) - 1);
    return rows[static_cast<size_t>(index)];
}

/// Hides every slot but the first, which shows that many of the dungeon's reward item.
void ShowRewardSlot(const std::vector<Ref<UIItemSlot>>& slots, int amount) {
    // Hidden first on every drawing, so that no slot stays visible from an earlier one.
    for (const Ref<UIItemSlot>& slot : slots) {
        slot->GetNode().SetActive(false);
    }
    if (slots.empty()) {
        return;
    }
    const int64_t itemId = Constants().rewardCostKey;
    const Decimal count = amount;
    UIItemSlot& first = *slots.front();
    // The id and the count are captured by value, because the click comes after this function has
    // returned and its locals are gone.
    first.SetUI(itemId, count, [itemId, count](UIItemSlot&) {
        GameExtensions::SetOnClickItemSlot(itemId, MailType::Normal, count, 0);
    });
    first.GetNode().SetActive(true);
}

bool HasAdPass() {
    return UserInfoManager::Instance().Buffs().IsAdPassActivated();
}

}  // namespace

EgoDungeonRewardCounts CountEgoDungeonRewards(const vantel::EgoConstData& limits, float passBuff,
                                              float vipBuff, int freeTaken, int adTaken) {
    // Each buff loses its fraction before the sum: 1.6 and 1.6 give a bonus of 2, not 3. The bonus
    // raises only the ad total.
    EgoDungeonRewardCounts counts{.freeTotal = limits.freeRewardCount,
                                  .bonus = static_cast<int>(passBuff) + static_cast<int>(vipBuff)};
    counts.adTotal = limits.adRewardCount + counts.bonus;
    // The server's used counts may pass a total that has since fallen, as when a pass ends during the day.
    counts.freeLeft = std::max(counts.freeTotal - freeTaken, 0);
    // An ad limit of 3 with a bonus of 2 gives 5, so 4 taken leave 1. If the bonus drops to 0
    // after those 4, the result is 0 and not -1.
    counts.adLeft = std::max(counts.adTotal - adTaken, 0);
    return counts;
}

EgoDungeonTake ChooseEgoDungeonTake(int freeLeft, int adLeft, bool hasAdPass) {
    if (freeLeft > 0) {
        // With 2 free and 3 ad takes left, the pass gives 2 and 3, and without it the tap takes 2
        // and 0. No ad is needed in either case.
        return {.freeCount = freeLeft, .adCount = hasAdPass ? std::max(adLeft, 0) : 0};
    }
    // The caller must make sure that an ad take is left, since without the pass this answers 1
    // whatever `adLeft` is. `watchesAd` is set under the pass too, and `DungeonAds` then skips the
    // ad.
    return {.adCount = hasAdPass ? adLeft : 1, .watchesAd = true};
}

REGISTER_COMPONENT(UIEgoDungeonRewardInfoPopup);

void UIEgoDungeonRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonReceive", _buttonReceive);
    b("_uiButtonReceive", _uiButtonReceive);
    b("_textFreeCost", _textFreeCost);
    b("_textAdCost", _textAdCost);
    b("_goRewardOn", _goRewardOn);
    b("_goRewardOff", _goRewardOff);
    b("ClearRewardItemSlotList", ClearRewardItemSlotList);
    b("DailyRewardItemSlotList", DailyRewardItemSlotList);
    b.Handler("OnClickReceive", &UIEgoDungeonRewardInfoPopup::OnClickReceive);
}

void UIEgoDungeonRewardInfoPopup::OnOpen() {
    if (!isInitialized) {
        // The close button is wired on the first opening only; later openings just refresh.
        isInitialized = true;
        _buttonClose->SetOnClick(this, &UIEgoDungeonRewardInfoPopup::OnBackBtnClick);
    }
    RefreshUI();
}

void UIEgoDungeonRewardInfoPopup::Redraw() {
    RefreshUI();
}

void UIEgoDungeonRewardInfoPopup::RefreshUI() {
    const Player::EgoDungeonCache& dungeon = *Player::Ego::egoDungeonCache;
    // Kept as a copy because `ShowRewards` reads it next and `ReceiveRoutine` later sends its
    // level. Before the first clear the level is 0 and the first row is shown, although nothing
    // can be collected yet.
    _dailyEgoDungeonData = RowOfLevel(dungeon.LastClearLevel());
    // The clear reward of the level to challenge, which its clear pays; the last one once all are cleared.
    ShowRewards(RowOfLevel(int64_t{dungeon.MaxClearLevel()} + 1));
    ShowCounts();
}

void UIEgoDungeonRewardInfoPopup::ShowRewards(const vantel::EgoDungeonData& clearRow) {
    ShowRewardSlot(ClearRewardItemSlotList, clearRow.clearRewardAmount);
    ShowRewardSlot(DailyRewardItemSlotList, _dailyEgoDungeonData.dailyRewardAmount);
}

void UIEgoDungeonRewardInfoPopup::ShowCounts() {
    const Player::EgoDungeonCache& dungeon = *Player::Ego::egoDungeonCache;
    const PassBuffServices& buffs = UserInfoManager::Instance().Services().Of<PassBuffServices>();
    const EgoDungeonRewardCounts counts =
        CountEgoDungeonRewards(Constants(),
                               buffs.GetSeasonPassBuffValue(vantel::SeasonPassType::EgoDungeon,
                                                            vantel::BuffType::EGODUNGEON_AD_COUNT_UP),
                               buffs.GetVipBuffValue(vantel::BuffType::EGODUNGEON_AD_COUNT_UP),
                               dungeon.FreeRewardedCount(), dungeon.AdRewardedCount());
    _leftFreeRewardCount = counts.freeLeft;
    _leftAdRewardCount = counts.adLeft;
    // True exactly when the free takes left are above 0, and the ad flag below follows the same
    // rule, so a set flag always comes with a count of at least 1.
    _isFree = dungeon.FreeRewardedCount() < counts.freeTotal;
    _isAd = dungeon.AdRewardedCount() < counts.adTotal;

    const bool cleared = dungeon.LastClearLevel() > 0;
    _goRewardOn->SetActive(cleared);
    _goRewardOff->SetActive(!cleared);
    _textFreeCost->SetText(CountGauge::Pair(counts.freeLeft, counts.freeTotal));
    // The total already includes the bonus, which is repeated in colour behind it: 4 left of 5
    // with a bonus of 2 is the pair of 4 and 5 followed by +2.
    _textAdCost->SetText(
        counts.bonus < 1
            ? CountGauge::Pair(counts.adLeft, counts.adTotal)
            : Format(COUNT_WITH_BONUS_FORMAT, CountGauge::Pair(counts.adLeft, counts.adTotal), counts.bonus));
    _uiButtonReceive->DoClick(cleared && (_isFree || _isAd));
}

void UIEgoDungeonRewardInfoPopup::OnClickReceive() {
    // The same condition that `ShowCounts` gives the button, tested again here so that a tap with
    // nothing to take ends in a notice and sends no request.
    if ((!_isFree && !_isAd) || Player::Ego::egoDungeonCache->LastClearLevel() < 1) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COLLECT_TEXT);
        return;
    }
    // Runs the close button's handler before any ad or request starts. The stored counts are still
    // read afterwards, for the choice below.
    OnBackBtnClick();
    const EgoDungeonTake take =
        ChooseEgoDungeonTake(_isFree ? _leftFreeRewardCount : 0, _isAd ? _leftAdRewardCount : 0, HasAdPass());
    if (!take.watchesAd) {
        ReceiveRoutine(take.freeCount, take.adCount);
        return;
    }
    // The choice is captured by value, so the amounts asked for after the ad are those settled at
    // the tap.
    DungeonAds::WatchRewardedAd(this, LogAdType::egoDungeon,
                                [this, take] { ReceiveRoutine(take.freeCount, take.adCount); });
}

Task<> UIEgoDungeonRewardInfoPopup::ReceiveRoutine(int freeCount, int adCount) {
    // The refresh waits for the request to finish, so it reads the ego model as it stands after
    // the answer. It runs whether or not the request succeeded, since the result is not looked at.
    co_await Player::Ego::AsyncEgoDungeonDailyRewardReceive(_dailyEgoDungeonData.level, {freeCount, adCount});
    RefreshUI();
}

REGISTER_COMPONENT(ViewEgoDungeonSlot);

void ViewEgoDungeonSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_goLock", _goLock);
    b("_textLock", _textLock);
    b("_buttonEnter", _buttonEnter);
    b("UiItemSlots", UiItemSlots);
    b("_goReward", _goReward);
    b.Handler("OnEnterBtnClick", &ViewEgoDungeonSlot::OnEnterBtnClick);
}

void ViewEgoDungeonSlot::SetUI(int index, int64_t stageId, const vantel::EgoDungeonData& dungeonData,
                               OnEnter onEnter) {
    CurIndex = index;
    CurStageId = stageId;
    DungeonData = dungeonData;
    onEnterClick = std::move(onEnter);
    _textName->SetText(Format(ROW_NAME_FORMAT, Localization::Dev(EGO_DUNGEON_TEXT),
                              Localization::Dev(LEVEL_TEXT, index + 1)));
    // The index counts from 0, so the highest level cleared is also the index of the next row to
    // play. With 3 cleared, rows 0 to 3 are open, which are levels 1 to 4. Row 4, shown as level
    // 5, is locked and names level 4 as the one to clear. With nothing cleared, row 0 is open.
    const int maxClear = Player::Ego::egoDungeonCache->MaxClearLevel();
    _buttonEnter->DoClick(maxClear >= index);
    _goLock->SetActive(maxClear < index);
    SetActiveReward(maxClear >= index);
    // The level that must fall first.
    _textLock->SetText(Localization::Dev(
        LOCK_TEXT, Localization::Dev(EGO_DUNGEON_TEXT) + " " + Localization::Dev(LEVEL_TEXT, index)));
}

void ViewEgoDungeonSlot::OnEnterBtnClick() {
    // A row without a handler ignores the tap; calling an empty `std::function` would throw.
    if (onEnterClick) {
        onEnterClick(*this);
    }
}

void ViewEgoDungeonSlot::SetActiveReward(bool flag) {
    _goReward->SetActive(flag);
}

}  // namespace ember
