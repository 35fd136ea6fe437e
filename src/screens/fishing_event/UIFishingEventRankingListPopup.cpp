/*
 * Loads and shows one of three rankings at a time: characters, shock troops, or one troop's
 * members. A load starts in BeginLoad, which hides the content and takes a number; AnswerOf drops
 * an answer whose number is no longer the latest; Show fills podium, rows and own row, then
 * reveals them. Show also keeps what it drew in _shown, from which a refused load is undone.
 * curTabType, _isDetail and _selectShockTroopId describe the wanted view and are set before its
 * load starts, since the member request, Show and the row callbacks read them.
 */
#include "screens/fishing_event/UIFishingEventRankingListPopup.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/TimeLeft.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/arena/UIShockTroopRankingPhaseSlot.h"
#include "screens/fishing_event/FishingEventPopups.h"
#include "screens/fishing_event/FishingEventRewards.h"
#include "screens/fishing_event/UIFishingEventRewardInfoPopup.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/SummonEventRows.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::FishingEvent;
using RankingRows::OpenSheet;

constexpr TextId CHARACTER_TITLE_TEXT{975030};
constexpr TextId SHOCK_TROOP_TITLE_TEXT{975031};
constexpr TextId MEMBER_TITLE_TEXT{13779};
constexpr TextId SEASON_ENDED_TEXT{975032};
constexpr TextId SEASON_ENDS_TEXT{15493};
constexpr const char* SCORE_FORMAT = "N0";
constexpr const char* EMPTY_SCORE = "0";
// Server 12 reads "S12".
constexpr const char* SERVER_FORMAT = "S{0}";
constexpr int NO_AVATAR = -1;
constexpr int NO_SERVER = -1;
/// The popup asks for every place.
constexpr int WHOLE_START = 0;
constexpr int WHOLE_STOP = -1;
constexpr double TICK_SECONDS = 1.0;

std::string ScoreText(int score) {
    return ToString(score, SCORE_FORMAT);
}

std::string NameWithServer(const std::string& name, int serverId) {
    return KvUtill::GetNicknameWithServerId(name, serverId);
}

// The table is picked by tab, not by view, so a troop's member list still goes with the troop
// rewards.
const vantel::Table<vantel::SummonEventRankingRewardData>& RewardsOf(FishingEventRankingType type) {
    const vantel::SharedStaticDataWrapper& shared = vantel::VantelStaticData::Get().Shared();
    return type == FishingEventRankingType::Character ? shared.fishingEventSoloRankRewardData
                                                      : shared.fishingEventShookTroopRankRewardData;
}

}  // namespace

REGISTER_COMPONENT(UIFishingEventRankingListPopup);

// The popup's opening loads the characters' ranking: a second load would drop the first one's answer, and
// with it a refusal that the player must hear.
void FishingEventPopups::OpenRankingPopup() {
    // Nothing is pushed when the panel cannot be had. SetTabType is not called here, since OnOpen
    // already does so.
    if (const Ref<UIFishingEventRankingListPopup> popup =
            UIManagedPanel::Get<UIFishingEventRankingListPopup>()) {
        PushPanel(*popup);
    }
}

void UIFishingEventRankingListPopup::Bind(Bindings& b) {
    RankingListPanel::Bind(b);
    b("shockTroopTop3PhaseSlots", shockTroopTop3PhaseSlots);
    b("_goTop3Wrap", _goTop3Wrap);
    b("_goShockTroopTop3Wrap", _goShockTroopTop3Wrap);
    b("_buttonBack", _buttonBack);
    b("TabList", TabList);
    b("TabBtnList", TabBtnList);
    b("_buttonRewardItem", _buttonRewardItem);
    b("_imageRewardItem", _imageRewardItem);
}

// Forgetting _shown makes this opening's first load count as having nothing to fall back on: if it
// is refused, the popup closes instead of bringing back a ranking from an earlier opening.
void UIFishingEventRankingListPopup::OnOpen() {
    Init();
    _shown.reset();
    SetTabType(FishingEventRankingType::Character);
}

// The handlers are bound on the first opening only; _init turns later calls into no-ops.
void UIFishingEventRankingListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _uIEnemyCharacterInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    _buttonClose->SetOnClick(this, &UIFishingEventRankingListPopup::OnClickClose);
    // The button order is fixed: index 0 is the characters' tab and index 1 the troops' tab,
    // matching the values of FishingEventRankingType. at() throws if fewer than two buttons are
    // bound.
    TabBtnList.at(0)->SetOnClick(this, [this] { SetTabType(FishingEventRankingType::Character); });
    TabBtnList.at(1)->SetOnClick(this, [this] { SetTabType(FishingEventRankingType::ShockTroop); });
}

// Changes only the chosen type and the look of the tabs, and starts no load, which is why
// OnRankingRefused can use it to go back. For ShockTroop, whose value is 1, the tab at index 1
// gets true and the other false.
void UIFishingEventRankingListPopup::ChooseTab(FishingEventRankingType type) {
    curTabType = type;
    for (size_t i = 0; i < TabBtnList.size() && i < TabList.size(); ++i) {
        TabList[i]->DoClick(static_cast<int>(i) == static_cast<int>(type));
    }
}

void UIFishingEventRankingListPopup::SetTabType(FishingEventRankingType type) {
    ChooseTab(type);
    // Choosing a tab, even the current one, drops the member view, so a troop id from before
    // cannot be stored with the new ranking.
    _isDetail = false;
    _selectShockTroopId = NO_SHOCK_TROOP;
    // The row callbacks read this vector, so emptying it makes the list's count zero until the new
    // answer fills it.
    _rankingUserDatas.clear();
    if (type == FishingEventRankingType::Character) {
        // The task is held only to the end of this block; the load goes on by itself, and its
        // number decides whether its answer is still wanted.
        Task<> load = GroupCharacterRankingInit();
    } else {
        Task<> load = GroupShockTroopRankingInit();
    }
    SetRewardImage();
    SetSeasonInfo();
}

// The tab stays on ShockTroop; _isDetail alone tells the members' list from the troops' list. The
// id has to be stored first, because the load sends _selectShockTroopId with its request.
void UIFishingEventRankingListPopup::OpenMembers(int shockTroopId) {
    _isDetail = true;
    _selectShockTroopId = shockTroopId;
    Task<> load = ShockTroopMemberRankingInit();
}

// Going back asks for the troops' ranking again, not for a kept copy, so it can be refused too;
// the members then return from _shown.
void UIFishingEventRankingListPopup::LeaveMembers() {
    _selectShockTroopId = NO_SHOCK_TROOP;
    _isDetail = false;
    Task<> load = GroupShockTroopRankingInit();
}

// Loading

int UIFishingEventRankingListPopup::BeginLoad(View view) {
    // From here to EndLoad the content is hidden and the close button is dead.
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    _buttonClose->SetInteractable(false);
    // Characters and members share one podium, as both rank players; the troops have their own,
    // with slots that draw troop marks.
    _goTop3Wrap->SetActive(view != View::ShockTroops);
    _goShockTroopTop3Wrap->SetActive(view == View::ShockTroops);
    _buttonBack->GetNode().SetActive(view == View::Members);
    if (view == View::Members) {
        _buttonBack->SetOnClick(this, &UIFishingEventRankingListPopup::LeaveMembers);
    }
    // Indexed by the value of View, so the titles must keep the order Characters, ShockTroops,
    // Members.
    constexpr TextId TITLES[] = {CHARACTER_TITLE_TEXT, SHOCK_TROOP_TITLE_TEXT, MEMBER_TITLE_TEXT};
    _textTitle->SetText(Localization::Dev(TITLES[static_cast<int>(view)]));
    // The number stays equal to latestLoad only until the next BeginLoad. If load 3 is waiting
    // when the player changes tab, latestLoad becomes 4 and the answer to 3 no longer matches.
    return ++latestLoad;
}

// An answer for a view that the player has left since is dropped: loads are not cancelled, and a slow one
// would otherwise show under the view chosen after it.
Task<std::optional<vantel::ResponseFishingEventRankingDto>> UIFishingEventRankingListPopup::AnswerOf(
    int load, Task<vantel::ResponseFishingEventRankingDto> request) {
    std::optional<vantel::ResponseFishingEventRankingDto> answer =
        co_await RankingRows::Accepted(std::move(request));
    // Tested before the refusal, so that a late refusal of a view already left neither shows a
    // message nor throws the popup back to an older view. The caller gets an empty answer in both
    // cases and draws nothing.
    if (load != latestLoad) {
        co_return std::nullopt;
    }
    if (!answer) {
        OnRankingRefused();
    }
    co_return answer;
}

// Reached only for the newest load. The tab, detail flag and troop id already describe the view
// that was refused, so each has to be set back along with the drawing.
void UIFishingEventRankingListPopup::OnRankingRefused() {
    RankingRows::SayRefused(this);
    if (!_shown) {
        CloseWithAbove();
        return;
    }
    // A refused load replaced nothing: the view shown before comes back as it was.
    const Shown shown = *_shown;
    // ChooseTab and not SetTabType, which would send another request that could be refused in its
    // turn.
    ChooseTab(shown.tab);
    _isDetail = shown.view == View::Members;
    _selectShockTroopId = shown.shockTroopId;
    // Puts back the title, podium and back button of the old view; no request follows, and Show
    // ends the loading state at once.
    BeginLoad(shown.view);
    SetRewardImage();
    SetSeasonInfo();
    // Show assigns to _shown while it still needs the ranking passed by reference, so it is given
    // the local copy's ranking and not the one inside _shown.
    Show(shown.view, shown.ranking);
}

void UIFishingEventRankingListPopup::EndLoad() {
    _goLoading->SetActive(false);
    _goWrap->SetActive(true);
    _buttonClose->SetInteractable(true);
}

Task<> UIFishingEventRankingListPopup::GroupCharacterRankingInit() {
    const int load = BeginLoad(View::Characters);
    const std::optional<vantel::ResponseFishingEventRankingDto> answer =
        co_await AnswerOf(load, FishingEvent::AsyncGetCharacterFishingEventRank(WHOLE_START, WHOLE_STOP));
    if (answer) {
        _rankingData = *answer;
        Show(View::Characters, *answer);
    }
}

Task<> UIFishingEventRankingListPopup::GroupShockTroopRankingInit() {
    const int load = BeginLoad(View::ShockTroops);
    const std::optional<vantel::ResponseFishingEventRankingDto> answer =
        co_await AnswerOf(load, FishingEvent::AsyncGetShockTroopFishingEventRank(WHOLE_START, WHOLE_STOP));
    if (answer) {
        _rankingData = *answer;
        Show(View::ShockTroops, *answer);
    }
}

// The troop id is read when the request is made; later changes to _selectShockTroopId do not alter
// a request already sent.
Task<> UIFishingEventRankingListPopup::ShockTroopMemberRankingInit() {
    const int load = BeginLoad(View::Members);
    const std::optional<vantel::ResponseFishingEventRankingDto> answer = co_await AnswerOf(
        load,
        FishingEvent::AsyncGetShockTroopMemberFishingEventRank(WHOLE_START, WHOLE_STOP, _selectShockTroopId));
    if (answer) {
        Show(View::Members, *answer);
    }
}

// Runs for an accepted newest answer or to restore the last one, so curTabType and
// _selectShockTroopId belong to the ranking given and can be stored with it. EndLoad comes last,
// so the content appears already filled.
void UIFishingEventRankingListPopup::Show(View view, const vantel::ResponseFishingEventRankingDto& ranking) {
    _shown = Shown{view, curTabType, _selectShockTroopId, ranking};
    ShowPodium(view, ranking);
    ShowRows(view, ranking);
    ShowOwnRow(view, ranking);
    EndLoad();
}

void UIFishingEventRankingListPopup::ShowPodium(View view,
                                                const vantel::ResponseFishingEventRankingDto& ranking) {
    const std::vector<vantel::FishingEventRankingData>& entries = ranking.ranking;
    if (view == View::ShockTroops) {
        for (size_t place = 0; place < shockTroopTop3PhaseSlots.size(); ++place) {
            UIShockTroopRankingPhaseSlot& slot = *shockTroopTop3PhaseSlots[place];
            // A slot beyond the list's end is drawn empty but keeps its place: with two entries,
            // the third slot shows place 3 and a score of 0.
            if (place >= entries.size()) {
                slot.SetUI(false, {}, static_cast<int>(place) + 1, "", EMPTY_SCORE, nullptr);
                continue;
            }
            const vantel::FishingEventRankingData& entry = entries[place];
            const int troopId = entry.shockTroopId;
            // Ranks count from 0 in the answer and from 1 on the podium, so rank 0 is shown as 1.
            // The tap handler captures the troop's id by value, since the entry may be gone by the
            // time of the tap.
            slot.SetUI(true, entry.shockTroopMarks, entry.rank + 1,
                       NameWithServer(entry.shockTroopName, entry.languageDivisionServerId),
                       ScoreText(entry.score), [this, troopId] { OpenMembers(troopId); });
        }
        return;
    }
    for (size_t place = 0; place < top3PhaseSlots.size(); ++place) {
        UIRankingEventPhaseSlot& slot = *top3PhaseSlots[place];
        if (place >= entries.size()) {
            slot.SetUI(false, NO_AVATAR, static_cast<int>(place) + 1, "", EMPTY_SCORE, nullptr);
            continue;
        }
        const vantel::FishingEventRankingData& entry = entries[place];
        slot.SetUI(true, entry.appearanceType, entry.rank + 1,
                   NameWithServer(entry.nickname, entry.languageDivisionServerId), ScoreText(entry.score),
                   OpenSheet(entry.characterId, entry.languageDivisionServerId));
    }
}

void UIFishingEventRankingListPopup::ShowRows(View view,
                                              const vantel::ResponseFishingEventRankingDto& ranking) {
    const bool ranksTroops = view == View::ShockTroops;
    _rankingUserDatas.clear();
    for (const vantel::FishingEventRankingData& entry : ranking.ranking) {
        // A troop's row carries the troop's id in place of a character's.
        _rankingUserDatas.push_back(
            RankingRows::Row(NameWithServer(ranksTroops ? entry.shockTroopName : entry.nickname,
                                            entry.languageDivisionServerId),
                             entry.score, ranksTroops ? entry.shockTroopId : entry.characterId,
                             ranksTroops ? NO_SERVER : entry.languageDivisionServerId));
    }
    // The vector is filled before this, because the list takes its count and rows from callbacks
    // that read it.
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &UIFishingEventRankingListPopup::OnUpdateRankingSlot,
        &UIFishingEventRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
}

// An answer without the player's entry, or with a score of 0 or less, shows the row as not ranked,
// whatever rank it carries.
void UIFishingEventRankingListPopup::ShowOwnRow(View view,
                                                const vantel::ResponseFishingEventRankingDto& ranking) {
    const std::optional<vantel::FishingEventRankingData>& own = ranking.myRanking;
    if (!own || own->score <= 0) {
        RankingRows::ShowNotRanked(*_myRankingSlot);
        return;
    }
    const bool ranksTroops = view == View::ShockTroops;
    const std::string name = RankingRows::OwnName(ranksTroops);
    RankingRows::ShowOwnRow(
        *_myRankingSlot, own->rank,
        RankingRows::Row(NameWithServer(name, QXVantelManager::Instance().CharacterServer()), own->score,
                         own->characterId, NO_SERVER));
    // Only in the troops' view does the own row open members. The id comes from the session, as
    // the row itself was built with a character's id.
    if (ranksTroops) {
        _myRankingSlot->OnClickDetail([this] { OpenMembers(QXVantelManager::Instance().ShockTroopId()); });
    }
}

int UIFishingEventRankingListPopup::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

void UIFishingEventRankingListPopup::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row) {
    RankingRows::ShowRow(
        row, index, _rankingUserDatas,
        RankingRows::MembersOrSheet(!_isDetail && curTabType == FishingEventRankingType::ShockTroop,
                                    [this](int troopId) { OpenMembers(troopId); }));
}

// The first place's reward, and the way to the whole table

void UIFishingEventRankingListPopup::SetRewardImage() {
    // Hidden first, so that each early return below leaves no reward from the tab shown before.
    _goRewardItem->SetActive(false);
    _buttonRewardItem->SetOnClick(this, [this] {
        if (const Ref<UIFishingEventRewardInfoPopup> popup =
                UIManagedPanel::Get<UIFishingEventRewardInfoPopup>()) {
            PushPanel(*popup);
            // curTabType is read at the tap, so the table opened follows the tab of that moment.
            popup->SetType(curTabType);
        }
    });
    const vantel::Table<vantel::SummonEventRankingRewardData>& rewards = RewardsOf(curTabType);
    // The first row of the table is taken as the first place's band, and only the first reward of
    // its first bundle is pictured. An empty table or a band without bundles shows none.
    if (rewards.size() == 0 || rewards[0].mailBundleIds.empty()) {
        return;
    }
    const std::optional<vantel::MailBundleDto> first =
        FishingEventRewards::FirstRewardOf(rewards[0].mailBundleIds.front());
    if (!first) {
        return;
    }
    const int itemId = first->itemId;
    // The icon is drawn only for an id that the item table knows.
    if (itemId >= 0 && TableManager::ItemInfoTable().GetValue(itemId)) {
        _goRewardItem->SetActive(true);
        CommonUI::SetCostImage(_imageRewardItem, itemId);
    }
}

// The group's servers and the season's time

void UIFishingEventRankingListPopup::SetSeasonInfo() {
    // All labels are hidden before the group's are filled: with four labels and three servers, the
    // fourth stays hidden. Servers beyond the number of labels are not shown.
    for (const Ref<Text>& text : _textServers) {
        text->GetNode().SetActive(false);
    }
    const std::vector<int> servers = FishingEvent::GroupServers();
    for (size_t i = 0; i < servers.size() && i < _textServers.size(); ++i) {
        _textServers[i]->SetText(Format(SERVER_FORMAT, servers[i]));
        _textServers[i]->GetNode().SetActive(true);
    }
    // This runs on each tab change and each restored view, so the countdown is restarted in its
    // one slot instead of a second one being added.
    RestartRoutine(_timeCor, UpdateTimeText());
}

Routine UIFishingEventRankingListPopup::UpdateTimeText() {
    while (true) {
        // The end time is read anew at each tick, so the text follows a changed end. Once no time
        // is left, the ended text is set and the routine finishes; the next SetSeasonInfo starts
        // it again.
        const TimeSpan left = GameExtensions::GetLeftTimeSpan(FishingEvent::LastEndTime());
        if (left <= TimeSpan{}) {
            _textSeasonRemainTime->SetText(Localization::Dev(SEASON_ENDED_TEXT));
            co_return;
        }
        _textSeasonRemainTime->SetText(
            Localization::Dev(SEASON_ENDS_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await WaitSeconds(TICK_SECONDS);
    }
}

}  // namespace ember
