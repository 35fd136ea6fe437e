/*
 * Shows the ranking rewards of the server arena in a daily and a season tab, with the player's own
 * rank, the reward it earns and the time left. SetUI stores the rank and opens the daily tab;
 * SelectTab then refreshes the list, the own reward and the countdown, all of which depend on
 * nowTab. Ranks count from 0 throughout and gain 1 when written as text, with -1 standing for no
 * rank or, as the upper end of a band, for no limit.
 */
#include "screens/arena/UIServerArenaRewardInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/arena/Arena.h"
#include "screens/arena/ArenaCountdowns.h"
#include "screens/arena/ArenaRewardSlots.h"
#include "screens/items/UIItemSlot.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

constexpr TextId MY_RANK_TEXT{10643};
constexpr TextId OPEN_BAND_TEXT{12412};
constexpr TextId DAILY_REMAIN_TEXT{31830};
constexpr TextId SEASON_REMAIN_TEXT{31831};
constexpr const char* NO_RANK_TEXT = "-";
constexpr const char* PLACE_FORMAT = "{0:N0}";
constexpr int NO_RANK = -1;
constexpr int OPEN_END = -1;
constexpr int MEDAL_PLACES = 3;

using TabType = UIServerArenaRewardInfoPopup::TabType;

/// The rows of a tab's table; none for another tab.
std::vector<vantel::ServerArenaDailyRankingRewardData> BandsOf(TabType tab) {
    if (tab == TabType::Daily) {
        const auto& rows = SharedData().serverArenaDailyRankingRewardData;
        return {rows.begin(), rows.end()};
    }
    // Season rows are returned in the daily row type, so the callers handle both tabs with the
    // same code. The result is a fresh copy on each call.
    if (tab == TabType::Season) {
        const auto& rows = SharedData().serverArenaSeasonRankingRewardData;
        return {rows.begin(), rows.end()};
    }
    return {};
}

std::string PlaceText(int rank) {
    return Format(PLACE_FORMAT, rank + 1);
}

void HideAll(const std::vector<Ref<UIItemSlot>>& slots) {
    // The -1 is passed here as a bundle id, the same value that RewardBundleOf returns when no
    // reward is due.
    ArenaRewardSlots::ShowMailBundle(slots, NO_RANK);
}

}  // namespace

REGISTER_COMPONENT(UIServerArenaRewardInfoPopupSlot);
REGISTER_COMPONENT(UIServerArenaRewardInfoPopup);

void UIServerArenaRewardInfoPopupSlot::Bind(Bindings& b) {
    b("_textNormalRank", _textNormalRank);
    b.Optional("_grade", _grade);
    b("_goRankTop3", _goRankTop3);
    b("ItemSlotList", ItemSlotList);
}

UIServerArenaRewardInfoPopupSlot& UIServerArenaRewardInfoPopupSlot::SetRank(int minRank, int maxRank) {
    // Slots are reused, so each medal is set on or off rather than just the matching one switched
    // on.
    for (int place = 0; place < static_cast<int>(_goRankTop3.size()); ++place) {
        _goRankTop3[place]->SetActive(minRank == place);
    }
    // A band from 3 to 9 reads "4~10", one from 5 to 5 reads "6", and one with -1 as its upper end
    // gets the open band text.
    if (minRank == maxRank) {
        _textNormalRank->SetText(PlaceText(minRank));
    } else if (maxRank == OPEN_END) {
        _textNormalRank->SetText(Localization::Dev(OPEN_BAND_TEXT));
    } else {
        _textNormalRank->SetText(PlaceText(minRank) + "~" + PlaceText(maxRank));
    }
    // Bands that start at places 0 to 2 show a medal instead of the text. The starting place alone
    // decides: a band from 1 to 2 shows the second medal and no range.
    _textNormalRank->GetNode().SetActive(minRank >= MEDAL_PLACES);
    return *this;
}

UIServerArenaRewardInfoPopupSlot& UIServerArenaRewardInfoPopupSlot::SetReward(int mailBundleId) {
    ArenaRewardSlots::ShowMailBundle(ItemSlotList, mailBundleId);
    return *this;
}

void UIServerArenaRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_remainTime", _remainTime);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_myRank", _myRank);
    b("ItemSlotList", ItemSlotList);
    b("_uITabButtons", _uITabButtons);
    b.Handler("OnTabBtnClick", &UIServerArenaRewardInfoPopup::OnTabBtnClick);
}

void UIServerArenaRewardInfoPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _reuseScrollView->Init<UIServerArenaRewardInfoPopupSlot>(
        this, &UIServerArenaRewardInfoPopup::OnUpdateItem, &UIServerArenaRewardInfoPopup::OnGetItemCount);
    _buttonClose->SetOnClick(this, &UIServerArenaRewardInfoPopup::OnBackBtnClick);
}

void UIServerArenaRewardInfoPopup::SetUI(int pMyRank) {
    Init();
    // The rank has to be stored before SelectTab, which draws the player's own reward from it.
    myRank = pMyRank;
    SelectTab(TabType::Daily);
}

void UIServerArenaRewardInfoPopup::OnTabBtnClick(int tab) {
    SelectTab(static_cast<TabType>(tab));
}

void UIServerArenaRewardInfoPopup::SelectTab(TabType tab) {
    // nowTab is set first, because refreshing the list makes it ask OnGetItemCount and
    // OnUpdateItem, and both choose their table by nowTab.
    nowTab = tab;
    UITabButton::Choose(_uITabButtons, static_cast<int>(tab));
    _reuseScrollView->Refresh(true);
    ShowMyRank();
    StartCountdown();
}

void UIServerArenaRewardInfoPopup::ShowMyRank() {
    // Cleared first, so the reward of the tab shown before does not remain when this one has none
    // for the rank.
    HideAll(ItemSlotList);
    if (myRank == NO_RANK) {
        _myRank->SetText(NO_RANK_TEXT);
        return;
    }
    _myRank->SetText(Localization::Dev(MY_RANK_TEXT, myRank + 1));
    // Both the -1 for no band and a bundle id of 0 leave the slots cleared.
    if (const int bundle = RewardBundleOf(nowTab, myRank); bundle > 0) {
        ArenaRewardSlots::ShowMailBundle(ItemSlotList, bundle);
    }
}

int UIServerArenaRewardInfoPopup::RewardBundleOf(TabType tab, int rank) {
    if (rank == NO_RANK) {
        return NO_RANK;
    }
    // As the server pays it: the first band in table order that holds the place, an open band from its
    // first place on. A place that no band holds earns nothing, so none is shown.
    for (const vantel::ServerArenaDailyRankingRewardData& band : BandsOf(tab)) {
        // Both ends belong to the band. With bands 0 to 0, 1 to 2 and 3 to -1, rank 2 falls in the
        // second and rank 50 in the third.
        if (band.minRank <= rank && (band.maxRank == OPEN_END || rank <= band.maxRank)) {
            return band.mailBundleId;
        }
    }
    return NO_RANK;
}

void UIServerArenaRewardInfoPopup::Redraw() {
    // The countdown is restarted only when the end time has moved, for example once a new day has
    // begun; other redraws leave the running one alone.
    if (EndOfTab() != countingTo) {
        StartCountdown();
    }
}

DateTime UIServerArenaRewardInfoPopup::EndOfTab() const {
    return nowTab == TabType::Daily ? Player::Arena::DailyEndTime() : Player::Arena::SeasonEndTime();
}

void UIServerArenaRewardInfoPopup::StartCountdown() {
    // The target is remembered so that Redraw can compare it with the current end time.
    countingTo = EndOfTab();
    RestartRoutine(_timeCor, ArenaCountdowns::CountDownToZero(
                                 _remainTime, ArenaCountdowns::LeftUntil(countingTo),
                                 nowTab == TabType::Daily ? DAILY_REMAIN_TEXT : SEASON_REMAIN_TEXT,
                                 ArenaCountdowns::Clock::Realtime));
}

int UIServerArenaRewardInfoPopup::OnGetItemCount() const {
    return static_cast<int>(BandsOf(nowTab).size());
}

void UIServerArenaRewardInfoPopup::OnUpdateItem(int index, UIServerArenaRewardInfoPopupSlot& slot) {
    // The copy must outlive the reference to the band taken from it below.
    const std::vector<vantel::ServerArenaDailyRankingRewardData> bands = BandsOf(nowTab);
    if (index < 0 || index >= static_cast<int>(bands.size())) {
        slot.GetNode().SetActive(false);
        return;
    }
    const vantel::ServerArenaDailyRankingRewardData& band = bands[index];
    slot.GetNode().SetActive(true);
    slot.SetRank(band.minRank, band.maxRank).SetReward(band.mailBundleId);
}

}  // namespace ember
