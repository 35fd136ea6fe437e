/*
 * Shows the labyrinth rankings as three tabs that share one loading path. Opening the popup or
 * tapping a tab goes through SetTabType, which marks the tab and starts RankingInit. That waits
 * for the server's answer, drops it if the player has moved on, and otherwise stores it in
 * _rankingData, from which the season info, podium, rows and own row are drawn. curTabType is the
 * tab asked for, while _shownTab is the one last drawn in this opening, so a refused tab can give
 * way to it. The countdown runs as its own task and is stopped through _timerCts.
 */
#include "screens/labyrinth/UIDemonTownLabyrinthServerRankingListPopup.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/account/AccountRules.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/labyrinth/UIServerRankingPhaseSlot.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {

namespace {

using namespace ranking_list;

using RankingRows::OpenSheet;

constexpr TextId COIN_TITLE_TEXT{15488};
constexpr TextId ATTACKER_TITLE_TEXT{15778};
constexpr TextId DEFENDER_TITLE_TEXT{15779};
constexpr TextId NO_SEASON_TEXT{15492};
constexpr TextId SEASON_LEFT_TEXT{15493};
constexpr TextId REFUSED_TEXT{11375};
constexpr int NO_CHARACTER = -1;
constexpr int NO_SERVER = -1;

// The one place that tells the two kinds of ranking apart: coins rank servers, the other tabs rank
// players. Podium, names, ids and sheets all follow from it.
bool RanksServers(LabyrinthRankingType tab) {
    return tab == LabyrinthRankingType::Coin;
}

std::string PlayerName(const vantel::DemonTownLabyrinthRankinData& entry) {
    return KvUtill::GetNicknameWithServerId(entry.nickname, entry.languageDivisionServerId);
}

std::string EntryName(LabyrinthRankingType tab, const vantel::DemonTownLabyrinthRankinData& entry) {
    return RanksServers(tab) ? ServerName(entry.languageDivisionServerId) : PlayerName(entry);
}

TextId TitleOf(LabyrinthRankingType tab) {
    switch (tab) {
        case LabyrinthRankingType::Coin:
            return COIN_TITLE_TEXT;
        case LabyrinthRankingType::Attacker:
            return ATTACKER_TITLE_TEXT;
        case LabyrinthRankingType::Defender:
            return DEFENDER_TITLE_TEXT;
    }
    // Reached only by a value that is no enumerator. It falls back to coins, as LoadRanking does,
    // so title and data still agree.
    return COIN_TITLE_TEXT;
}

// Hands back the request's task without waiting for it; RankingInit awaits it. Coin breaks out of
// the switch to share the last return with values that are no enumerator.
Task<vantel::DemonTownLabyrinthRankingDto> LoadRanking(LabyrinthRankingType tab) {
    switch (tab) {
        case LabyrinthRankingType::Attacker:
            return Player::Labyrinth::AsyncGetDemonTownLabyrinthAttackerRank(WHOLE_RANKING_START,
                                                                             WHOLE_RANKING_STOP);
        case LabyrinthRankingType::Defender:
            return Player::Labyrinth::AsyncGetDemonTownLabyrinthDefenderRank(WHOLE_RANKING_START,
                                                                             WHOLE_RANKING_STOP);
        case LabyrinthRankingType::Coin:
            break;
    }
    return Player::Labyrinth::AsyncGetDemonTownLabyrinthCoinRank(WHOLE_RANKING_START, WHOLE_RANKING_STOP);
}

}  // namespace

REGISTER_COMPONENT(UIDemonTownLabyrinthServerRankingListPopup);

void UIDemonTownLabyrinthServerRankingListPopup::Bind(Bindings& b) {
    RankingListPanel::Bind(b);
    b("serverTop3PhaseSlots", serverTop3PhaseSlots);
    b("_goDefaultTop3Wrap", _goDefaultTop3Wrap);
    b("_goServerTop3Wrap", _goServerTop3Wrap);
    b("TabBtnList", TabBtnList);
    b("_imageRewardItem", _imageRewardItem);
    b("_goEmptyServer", _goEmptyServer);
    b.Handler("OnTabBtnClick", &UIDemonTownLabyrinthServerRankingListPopup::OnTabBtnClick);
}

void UIDemonTownLabyrinthServerRankingListPopup::Open() {
    UIPanelStackManager::Instance().PushPanel(this);
}

void UIDemonTownLabyrinthServerRankingListPopup::OnOpen() {
    Init();
    // Forgets the tab drawn in an earlier opening. Without this, a refusal now would bring back
    // that old answer instead of closing the popup.
    _shownTab.reset();
    SetTabType(curTabType);
}

void UIDemonTownLabyrinthServerRankingListPopup::OnClose() {
    // The row refresh is skipped when there are no rows, but the countdown is stopped either way,
    // or it would go on writing to a closed popup.
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
    StopSeasonTimer();
}

void UIDemonTownLabyrinthServerRankingListPopup::Init() {
    // OnOpen runs this on each opening; the flag keeps the close button from being hooked up
    // again.
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UIDemonTownLabyrinthServerRankingListPopup::OnClickClose);
}

void UIDemonTownLabyrinthServerRankingListPopup::OnTabBtnClick(int index) {
    // The cast below would accept any number, so the range is checked first. The check relies on
    // Coin being the lowest enumerator and Defender the highest.
    if (index < static_cast<int>(LabyrinthRankingType::Coin) ||
        index > static_cast<int>(LabyrinthRankingType::Defender)) {
        return;
    }
    SetTabType(static_cast<LabyrinthRankingType>(index));
}

void UIDemonTownLabyrinthServerRankingListPopup::SetTabType(LabyrinthRankingType tab) {
    // Must be set before the calls below: RankingInit compares it with its own tab after the wait,
    // and SetRewardImage reads it. The no-season look set here stands until SetSeasonInfo has an
    // answer to show.
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
    _goEmptyServer->SetActive(true);
    _textSeasonRemainTime->SetText(Localization::Dev(NO_SEASON_TEXT));
    (void)RankingInit(tab);
    SetRewardImage();
}

Task<> UIDemonTownLabyrinthServerRankingListPopup::CoinRankingInit() {
    return RankingInit(LabyrinthRankingType::Coin);
}

Task<> UIDemonTownLabyrinthServerRankingListPopup::FlagBattleAttackerRankingInit() {
    return RankingInit(LabyrinthRankingType::Attacker);
}

Task<> UIDemonTownLabyrinthServerRankingListPopup::FlagBattleDefenderRankingInit() {
    return RankingInit(LabyrinthRankingType::Defender);
}

Task<> UIDemonTownLabyrinthServerRankingListPopup::RankingInit(LabyrinthRankingType tab) {
    SetLoading(true);
    ShowTabLook(tab);

    vantel::DemonTownLabyrinthRankingDto answer = co_await LoadRanking(tab);
    // The popup may have closed or the tab changed during the wait. If Coin is tapped and then
    // Attacker, the Coin answer finds curTabType at Attacker and is dropped. The loading state is
    // left on, since the newer request will end it.
    if (!ActiveInHierarchy() || curTabType != tab) {
        co_return;
    }
    // Any code but 0 is a refusal. It is handled before _rankingData is touched, so the last good
    // answer is still there for OnTabRefused.
    if (answer.successCode != 0) {
        OnTabRefused();
        co_return;
    }
    // The tab and its answer are stored together, so _shownTab names the ranking held in
    // _rankingData. Both come before the drawing calls, which read the stored answer.
    _shownTab = tab;
    _rankingData = std::move(answer);
    SetSeasonInfo();
    ShowPodium(tab);
    ShowRows(tab);
    ShowOwnRow(tab);
    SetLoading(false);
}

void UIDemonTownLabyrinthServerRankingListPopup::ShowTabLook(LabyrinthRankingType tab) {
    _goServerTop3Wrap->SetActive(RanksServers(tab));
    _goDefaultTop3Wrap->SetActive(!RanksServers(tab));
    _textTitle->SetText(Localization::Dev(TitleOf(tab)));
}

// Undoes what SetTabType and RankingInit changed before the answer came. If Attacker is in view
// and Defender is refused, the choice, title, season info and reward go back to Attacker. Podium
// and rows need no redraw, as they change only after a good answer.
void UIDemonTownLabyrinthServerRankingListPopup::OnTabRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    if (!_shownTab) {
        CloseUnopened();
        return;
    }
    curTabType = *_shownTab;
    UITabButton::Choose(TabBtnList, static_cast<int>(curTabType));
    ShowTabLook(curTabType);
    SetSeasonInfo();
    SetRewardImage();
    SetLoading(false);
}

// Nothing of this opening came: the popup closes unopened, leaving the labyrinth as it was.
void UIDemonTownLabyrinthServerRankingListPopup::CloseUnopened() {
    SetLoading(false);
    UIPanelStackManager::Instance().ClosePanel(*this);
}

void UIDemonTownLabyrinthServerRankingListPopup::ShowPodium(LabyrinthRankingType tab) {
    const std::vector<vantel::DemonTownLabyrinthRankinData>& entries = _rankingData->rankings;
    // The count comes from the slots, not the entries, so leftover places are blanked. With three
    // slots and two entries, the third is drawn empty with rank 3 and score 0.
    const size_t places = RanksServers(tab) ? serverTop3PhaseSlots.size() : top3PhaseSlots.size();
    for (size_t place = 0; place < places; ++place) {
        const int emptyRank = static_cast<int>(place) + 1;
        const vantel::DemonTownLabyrinthRankinData* entry =
            place < entries.size() ? &entries[place] : nullptr;
        if (RanksServers(tab)) {
            UIServerRankingPhaseSlot& slot = *serverTop3PhaseSlots[place];
            // The entry's rank is shown one higher, so rank 0 reads as 1, in line with emptyRank
            // for the first place. A server has no sheet, so its slot gets no click action.
            entry ? slot.SetUI(true, entry->guildMarks, entry->rank + 1, EntryName(tab, *entry),
                               ToString(entry->score, SCORE_FORMAT), nullptr)
                  : slot.SetUI(false, {}, emptyRank, "", "0", nullptr);
            continue;
        }
        UIRankingEventPhaseSlot& slot = *top3PhaseSlots[place];
        entry ? slot.SetUI(true, entry->appearanceType, entry->rank + 1, EntryName(tab, *entry),
                           ToString(entry->score, SCORE_FORMAT),
                           OpenSheet(entry->characterId, entry->languageDivisionServerId))
              : slot.SetUI(false, NO_AVATAR, emptyRank, "", "0", nullptr);
    }
}

void UIDemonTownLabyrinthServerRankingListPopup::ShowRows(LabyrinthRankingType tab) {
    // The rows are rebuilt before the list is refreshed, because the scroll view gets its count
    // and contents from _rankingUserDatas through the two callbacks given to Init.
    _rankingUserDatas.clear();
    for (const vantel::DemonTownLabyrinthRankinData& entry : _rankingData->rankings) {
        _rankingUserDatas.push_back(RankingRows::Row(EntryName(tab, entry), entry.score,
                                                     RanksServers(tab) ? NO_CHARACTER : entry.characterId,
                                                     entry.languageDivisionServerId));
    }
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &UIDemonTownLabyrinthServerRankingListPopup::OnUpdateRankingSlot,
        &UIDemonTownLabyrinthServerRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
}

void UIDemonTownLabyrinthServerRankingListPopup::ShowOwnRow(LabyrinthRankingType tab) {
    const vantel::DemonTownLabyrinthRankinData& own = _rankingData->myRanking;
    // A score of 0 or less counts as not ranked, whatever rank came with it.
    if (own.score <= 0) {
        RankingRows::ShowNotRanked(*_myRankingSlot);
        return;
    }
    // The own row's name is built from the session's server and the account's user name, not from
    // the answer's entry.
    const int ownServer = QXVantelManager::Instance().CharacterServer();
    const std::string ownName = RanksServers(tab)
                                    ? ServerName(ownServer)
                                    : KvUtill::GetNicknameWithServerId(
                                          UserInfoManager::Instance().Account().GetUserName(), ownServer);
    RankingRows::ShowOwnRow(
        *_myRankingSlot, own.rank,
        RankingRows::Row(ownName, own.score, RanksServers(tab) ? NO_CHARACTER : own.characterId,
                         RanksServers(tab) ? ownServer : NO_SERVER));
}

int UIDemonTownLabyrinthServerRankingListPopup::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

void UIDemonTownLabyrinthServerRankingListPopup::OnUpdateRankingSlot(int index,
                                                                     UIRankingEventRankingSlot& row) {
    // A server's row has no sheet to open.
    const bool opensSheets = !RanksServers(curTabType);
    RankingRows::ShowRow(row, index, _rankingUserDatas,
                         [opensSheets](const UserRaidRankingData& data) -> std::function<void()> {
                             return opensSheets ? OpenSheet(data.CharacterId, data.ServerId) : nullptr;
                         });
}

void UIDemonTownLabyrinthServerRankingListPopup::SetSeasonInfo() {
    // All labels are hidden first, so a group with fewer servers than the last leaves no old
    // names. With four labels and three servers, the fourth stays hidden.
    for (const Ref<Text>& text : _textServers) {
        text->GetNode().SetActive(false);
    }
    const vantel::DemonTownLabyrinthSeasonDto& season = _rankingData->seasonStatus;
    // The last answer's countdown goes with it, whether or not this one has a group.
    StopSeasonTimer();
    _textSeasonRemainTime->SetText(Localization::Dev(NO_SEASON_TEXT));
    // A negative group id means no group: the empty sign shows and no countdown starts.
    if (season.groupId < 0) {
        _goEmptyServer->SetActive(true);
        return;
    }
    _goEmptyServer->SetActive(false);
    for (size_t index = 0; index < _textServers.size() && index < season.groupServers.size(); ++index) {
        _textServers[index]->SetText(ServerName(season.groupServers[index]));
        _textServers[index]->GetNode().SetActive(true);
    }
    // Both times are in Korean time, nine hours ahead of UTC, so the end is converted before they
    // are compared. An empty end time counts as now, which leaves nothing to count down.
    const DateTime now = TimeManager::ServerTimeKstNow();
    const DateTime end = season.endTime.empty()
                             ? now
                             : GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(season.endTime));
    if ((end - now).TotalSeconds() > 0) {
        // Each countdown gets its own source, so cancelling it leaves a later one running.
        _timerCts = CancellationSource::Linked({_token});
        (void)SeasonTimer(end, _timerCts->Token());
    }
}

Task<> UIDemonTownLabyrinthServerRankingListPopup::SeasonTimer(DateTime end, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Worked out anew from the server clock on each tick, so late ticks do not add up to a
        // drift.
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        // Exactly zero is still drawn; the loop ends only once the end has passed.
        if (left < TimeSpan::Zero()) {
            break;
        }
        _textSeasonRemainTime->SetText(
            Localization::Dev(SEASON_LEFT_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await DelayRealtime(TICK_SECONDS, token);
    }
    // A cancelled countdown must not write here, because the label may already belong to a newer
    // answer.
    if (!token.IsCancellationRequested()) {
        _textSeasonRemainTime->SetText(Localization::Dev(NO_SEASON_TEXT));
    }
}

void UIDemonTownLabyrinthServerRankingListPopup::StopSeasonTimer() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    // An optional that was moved from still counts as holding a value, so the reset is what
    // empties it.
    _timerCts.reset();
}

void UIDemonTownLabyrinthServerRankingListPopup::SetRewardImage() {
    // Hidden first, so that a ranking without a first-place reward shows no picture from the tab
    // before.
    _goRewardItem->SetActive(false);
    const std::optional<vantel::MailBundleDto> reward = RankingRows::TopRankReward(RewardTableOf(curTabType));
    if (!reward) {
        return;
    }
    _goRewardItem->SetActive(true);
    // The picture is the button: it opens the whole table of this ranking.
    _imageRewardItem->SetUI(
        reward->itemId, Decimal(reward->itemCount),
        [tab = curTabType](UIItemSlot&) {
            // The tab was copied when the picture was set, so the table opened belongs to the
            // reward shown.
            if (const Ref<UIBattleFieldRewardInfoPopup> table =
                    UIManagedPanel::Get<UIBattleFieldRewardInfoPopup>()) {
                table->Open(tab);
            }
        },
        static_cast<MailType>(reward->mailType));
}

}  // namespace ember
