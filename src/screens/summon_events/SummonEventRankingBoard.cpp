/*
 * Turns one ranking answer into the whole board. Fill stores the answer or keeps the former one,
 * then redraws podium, own row, tabs and both lists from that cached state and restarts the
 * countdown. The scroll views fetch their rows through the count and update callbacks, so the
 * vectors behind them have to agree with the cached answer. Bind comes first, then WireOnce for
 * the buttons; ShowPodium and ShowOwnRow read the cached answer without a check and rely on Fill
 * having set it.
 */
#include "screens/summon_events/SummonEventRankingBoard.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/ListSource.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using vantel::MissionRankingDto;
using vantel::SummonEventRankingRewardData;

constexpr TextId MATCHED_SERVERS_TEXT{13781};
constexpr TextId NOT_RANKED_TEXT{12265};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId EVENT_OVER_TEXT{9470};
constexpr const char* SERVER_SEPARATOR = ", ";
constexpr const char* EMPTY_SCORE = "0";
// Index of the tab that each Fill opens, whichever tab was open before.
constexpr int RANKING_CONTENT = 0;
constexpr double COUNTDOWN_SECONDS = 1;

std::string ScoreText(int64_t score) {
    return Format("{0:N0}", score);
}

}  // namespace

void SummonEventRankingBoard::Bind(Bindings& b) {
    b("_buttonClose", _buttonClose);
    b("_buttonMatchedServer", _buttonMatchedServer);
    b("_rankingSlotMine", _rankingSlotMine);
    b("_rankingSlotsScrollView", _rankingSlotsScrollView);
    b("_rankingRewardSlotsScrollView", _rankingRewardSlotsScrollView);
    b("_textEndRankingTime", _textEndRankingTime);
    b("top3PhaseSlots", top3PhaseSlots);
    b("_buttonTabs", _buttonTabs);
    // The same name is bound a second time, now as plain buttons, so index i means the same tab in
    // both lists: _buttonTabs shows the chosen state and _buttonContents takes the click.
    b("_buttonTabs", _buttonContents);
    b("_goContents", _goContents);
}

void SummonEventRankingBoard::WireOnce(std::function<void()> onClose) {
    // A later call changes nothing, so the onClose of the first call stays and any other is
    // dropped.
    if (InitOnce) {
        return;
    }
    InitOnce = true;
    // The server list is put together at the click and not here, so the popup reflects the latest
    // answer although the button is wired before one may exist.
    _buttonMatchedServer->SetOnClick(&owner, [this] {
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(MATCHED_SERVERS_TEXT, GetServerListString()), BtnType::ONE_BTN);
    });
    for (size_t index = 0; index < _buttonContents.size(); ++index) {
        _buttonContents[index]->SetOnClick(&owner, [this, index] { OnClickTab(static_cast<int>(index)); });
    }
    _buttonClose->SetOnClick(&owner, std::move(onClose));
}

void SummonEventRankingBoard::Fill(int eventId, vantel::ResponseGetSummonEventRank answer,
                                   const vantel::Table<SummonEventRankingRewardData>& rewards) {
    // Has to be compared before the next line overwrites the id; afterwards it would be true for
    // every event.
    const bool isReload = eventId == _targetSummonEventId;
    _targetSummonEventId = eventId;
    if (!_uIEnemyCharacterInfoPopup) {
        _uIEnemyCharacterInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    }
    // A refused reload keeps the whole ranking that it showed, podium and own row with the list; an answer,
    // even an empty one, is the ranking, and another event's players never stay.
    const bool keepsShown = isReload && answer.successCode != 0 && CachedResponseGetSummonEventRank;
    // With event 7 on show, a refused answer for 7 leaves cache and rows alone. The same refusal
    // for event 8 replaces both, so the players of 7 disappear. A refused first answer is stored
    // as well, which gives the calls below a cached answer to read in every case.
    if (!keepsShown) {
        CachedResponseGetSummonEventRank = std::move(answer);
        _rankingUserDatas.clear();
        for (const MissionRankingDto& entry : CachedResponseGetSummonEventRank->rankList) {
            _rankingUserDatas.push_back(RowOf(entry, true));
        }
    }
    ShowPodium();
    ShowOwnRow();
    OnClickTab(RANKING_CONTENT);
    _rankingEventRewardDatas.clear();
    for (const SummonEventRankingRewardData& reward : rewards) {
        if (reward.eventId == _targetSummonEventId) {
            _rankingEventRewardDatas.push_back(reward);
        }
    }
    // The rewards are listed by id whatever order the table has; rows with equal ids keep their
    // table order.
    std::ranges::stable_sort(_rankingEventRewardDatas, {}, &SummonEventRankingRewardData::id);
    // Both lists get their sources before Refresh asks for rows. The callbacks read the vectors
    // when they are called, not when they are made, so a later Fill shows its new rows through
    // them too.
    _rankingRewardSlotsScrollView->Init(ListSource::Of<UIRankingEventSeasonRewardSlot>(
        &owner,
        [this](int index, UIRankingEventSeasonRewardSlot& slot) { OnUpdateRankingRewardSlot(index, slot); },
        [this] { return OnGetRankingEventSeasonRewardCount(); }));
    _rankingSlotsScrollView->Init(ListSource::Of<UIRankingEventRankingSlot>(
        &owner, [this](int index, UIRankingEventRankingSlot& slot) { OnUpdateRankingSlot(index, slot); },
        [this] { return OnGetRankingCount(); }));
    _rankingRewardSlotsScrollView->Refresh(true);
    _rankingSlotsScrollView->Refresh(true);
    // One slot holds the countdown, so a second Fill replaces the running routine instead of
    // leaving two to write the same text. It also starts the countdown anew if the former one had
    // already ended.
    owner.RestartRoutine(timerRoutine, TimerRoutine());
}

// UpdateTime is the moment at which the row is built, taken from the clock and not from the entry.
// The score becomes a double, which is exact for whole numbers up to 2^53.
UserRaidRankingData SummonEventRankingBoard::RowOf(const MissionRankingDto& entry, bool withServer) const {
    return {.UserName = withServer
                            ? KvUtill::GetNicknameWithServerId(entry.nickname, entry.languageDivisionServerId)
                            : entry.nickname,
            .Value = static_cast<double>(entry.score),
            .UpdateTime = TimeManager::ServerTimeKstNow().Ticks(),
            .CharacterId = entry.characterId,
            .ServerId = entry.languageDivisionServerId};
}

void SummonEventRankingBoard::OpenSheet(int64_t characterId, int serverId) const {
    if (_uIEnemyCharacterInfoPopup) {
        _uIEnemyCharacterInfoPopup->OnClickUserInfo(characterId, serverId, false);
    }
}

void SummonEventRankingBoard::ShowPodium() {
    const std::vector<MissionRankingDto>& entries = CachedResponseGetSummonEventRank->rankList;
    for (size_t place = 0; place < top3PhaseSlots.size(); ++place) {
        if (place >= entries.size()) {
            // An unfilled step still shows its number: with two entries and three slots, place 2
            // has no entry and is drawn empty as number 3.
            top3PhaseSlots[place]->SetUI(false, -1, static_cast<int>(place) + 1, "", EMPTY_SCORE, {});
            continue;
        }
        const MissionRankingDto& entry = entries[place];
        // Ranks count from zero, so rank 0 is shown as 1. The callback copies the entry because a
        // later Fill replaces the list that the reference points into.
        top3PhaseSlots[place]->SetUI(
            true, entry.appearanceType, entry.rank + 1,
            KvUtill::GetNicknameWithServerId(entry.nickname, entry.languageDivisionServerId),
            ScoreText(entry.score), Callback(&owner, [this, entry] {
                OpenSheet(entry.characterId, entry.languageDivisionServerId);
            }));
    }
}

void SummonEventRankingBoard::ShowOwnRow() {
    const MissionRankingDto& mine = CachedResponseGetSummonEventRank->myRank;
    // The player's own sheet is not the other player's that the rows open.
    _rankingSlotMine->OnClickDetail({});
    if (mine.IsRanked()) {
        // The name goes without its server here, unlike in the list and on the podium.
        _rankingSlotMine->SetUI(mine.rank + 1, RowOf(mine, false));
    } else {
        _rankingSlotMine->SetEmpty(NOT_RANKED_TEXT);
    }
}

void SummonEventRankingBoard::Rewind() {
    // Before the first Fill the list has no source yet, so there is nothing to move.
    if (_rankingSlotsScrollView->IsInit()) {
        _rankingSlotsScrollView->MoveTo(0);
    }
}

void SummonEventRankingBoard::OnClickTab(int index) {
    CurrentFocusedContentIndex = index;
    // Runs over the longer of the two lists, so a surplus content group is still hidden when it
    // has no button. The index is compared before it is lowered: size 2 visits 1, then 0, and size
    // 0 visits nothing.
    for (size_t position = std::max(_buttonContents.size(), _goContents.size()); position-- > 0;) {
        const bool chosen = static_cast<int>(position) == index;
        if (position < _buttonContents.size() && position < _buttonTabs.size()) {
            _buttonTabs[position]->DoClick(chosen);
        }
        if (position < _goContents.size()) {
            _goContents[position]->SetActive(chosen);
        }
    }
}

std::string SummonEventRankingBoard::GetServerListString() const {
    // The servers share the ranking before anyone is ranked on it.
    if (!CachedResponseGetSummonEventRank || !CachedResponseGetSummonEventRank->serverList) {
        return {};
    }
    std::string list;
    for (const int server : *CachedResponseGetSummonEventRank->serverList) {
        // The separator goes before each label but the first, so three servers give two separators
        // and a single one gives none.
        list += (list.empty() ? "" : SERVER_SEPARATOR) + GameExtensions::ToServerFormString(server);
    }
    return list;
}

int SummonEventRankingBoard::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

void SummonEventRankingBoard::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot) {
    if (index < 0 || index >= OnGetRankingCount()) {
        slot.GetNode().SetActive(false);
        return;
    }
    const UserRaidRankingData& row = _rankingUserDatas[index];
    // The number shown is the row's position in the list, whereas the podium and the player's own
    // row use the rank in the entry.
    slot.SetUI(index + 1, row);
    // The row is copied into the callback, since Fill clears and rebuilds the vector while a slot
    // may still hold its old action.
    slot.OnClickDetail(Callback(&owner, [this, row] { OpenSheet(row.CharacterId, row.ServerId); }));
    slot.GetNode().SetActive(true);
}

int SummonEventRankingBoard::OnGetRankingEventSeasonRewardCount() const {
    return static_cast<int>(_rankingEventRewardDatas.size());
}

void SummonEventRankingBoard::OnUpdateRankingRewardSlot(int index, UIRankingEventSeasonRewardSlot& slot) {
    if (index < 0 || index >= OnGetRankingEventSeasonRewardCount()) {
        slot.SetActive(false);
        return;
    }
    const SummonEventRankingRewardData& reward = _rankingEventRewardDatas[index];
    slot.SetRankZeroBase(reward.minRank, reward.maxRank);
    slot.SetActive(true);
    const std::vector<vantel::MailBundleDto> items =
        GameExtensions::GetMailBundleDtoArrayById(reward.mailBundleIds);
    const std::vector<Ref<UIItemSlot>>& icons = slot.UIItemSlots();
    // Goes by the icons and not by the items, because a reused slot may still show the icons of
    // another reward. Three icons with two items hide the third; with five items only the first
    // three are shown.
    for (size_t icon = 0; icon < icons.size(); ++icon) {
        if (icon < items.size()) {
            GameExtensions::ShowMailBundle(*icons[icon], items[icon]);
        } else {
            icons[icon]->GetNode().SetActive(false);
        }
    }
}

// The time left is worked out from the clock in every round instead of being counted down, so a
// late wake-up adds no drift, and a changed finish time is picked up within a round. Exactly zero
// already counts as over. The routine then ends, and the text stays until the next Fill.
Routine SummonEventRankingBoard::TimerRoutine() {
    while (true) {
        const TimeSpan left = UISummonEventPanel::SummonEventFinishTime - UISummonEventPanel::Now();
        if (left <= TimeSpan{}) {
            _textEndRankingTime->SetText(Localization::Dev(EVENT_OVER_TEXT));
            co_return;
        }
        _textEndRankingTime->SetText(Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
        co_await WaitSecondsRealtime(COUNTDOWN_SECONDS);
    }
}

}  // namespace ember
