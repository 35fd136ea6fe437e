/*
 * Shows the world battle field rankings in one popup: five tabs, and two deeper lists for the
 * members of a troop and the characters of a server. Every list goes through RankingInit, which
 * sets the frame, requests the ranking and then fills the podium, the rows and the player's own
 * row. The tab, _isDetail and the selected ids say where the player is, and must be set before a
 * load starts. latestLoad lets a newer load outdate an older one, and _lastShown holds the state
 * to return to when a request is refused. The season countdown runs beside the loads on its own
 * cancellation source.
 */
#include "screens/battle_field/UIServerBattleFieldRankingListPopup.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/account/AccountRules.h"
#include "screens/arena/UIShockTroopRankingPhaseSlot.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/UIShockTroopRewardInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/labyrinth/UIServerRankingPhaseSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

using namespace ranking_list;

using Player::WorldBattleField;
using RankingList = UIServerBattleFieldRankingListPopup::RankingList;

constexpr TextId CHARACTER_TITLE_TEXT{15486};
constexpr TextId SHOCK_TROOP_TITLE_TEXT{15487};
constexpr TextId SERVER_TITLE_TEXT{982012};
constexpr TextId ATTACKER_TITLE_TEXT{15778};
constexpr TextId DEFENDER_TITLE_TEXT{15779};
constexpr TextId MEMBER_TITLE_TEXT{13779};
constexpr TextId NO_SEASON_TEXT{982013};
constexpr TextId SEASON_LEFT_TEXT{15493};
// Marks an id that is not set: a troop or server not selected, or the half of a row's id pair that
// does not apply.
constexpr int NO_ONE = -1;
/// The flag battles' tabs, shown only while flags are on.
constexpr size_t FIRST_FLAG_TAB = static_cast<size_t>(WorldBattleFieldRankingType::Attacker);

// The three sets of podium slots. Seven lists share them: the attackers, the defenders and both
// deeper lists rank characters, so they use the character podium.
enum class Podium {
    Characters,
    ShockTroops,
    Servers,
};

Podium PodiumOf(RankingList list) {
    switch (list) {
        case RankingList::GroupShockTroops:
            return Podium::ShockTroops;
        case RankingList::GroupServers:
            return Podium::Servers;
        default:
            return Podium::Characters;
    }
}

/// The server list's characters keep the title of the server list that opened them.
std::optional<TextId> TitleOf(RankingList list) {
    switch (list) {
        case RankingList::GroupCharacters:
            return CHARACTER_TITLE_TEXT;
        case RankingList::GroupShockTroops:
            return SHOCK_TROOP_TITLE_TEXT;
        case RankingList::GroupServers:
            return SERVER_TITLE_TEXT;
        case RankingList::Attackers:
            return ATTACKER_TITLE_TEXT;
        case RankingList::Defenders:
            return DEFENDER_TITLE_TEXT;
        case RankingList::ShockTroopMembers:
            return MEMBER_TITLE_TEXT;
        case RankingList::ServerCharacters:
            break;
    }
    return std::nullopt;
}

// The lists reached from an entry of another list. They have a back button, and their answers are
// not kept in _rankingData.
bool IsDrillDown(RankingList list) {
    return list == RankingList::ServerCharacters || list == RankingList::ShockTroopMembers;
}

std::string EntryName(RankingList list, const vantel::WorldBattleFieldRankingData& entry) {
    switch (PodiumOf(list)) {
        case Podium::ShockTroops:
            return KvUtill::GetNicknameWithServerId(entry.shockTroopName, entry.languageDivisionServerId);
        case Podium::Servers:
            return ServerName(entry.languageDivisionServerId);
        case Podium::Characters:
            break;
    }
    return KvUtill::GetNicknameWithServerId(entry.nickname, entry.languageDivisionServerId);
}

// The counterpart of EntryName for the player's own row: the names come from the session and the
// account, not from the ranking entry.
std::string OwnName(RankingList list) {
    QXVantelManager& session = QXVantelManager::Instance();
    const int server = session.CharacterServer();
    switch (PodiumOf(list)) {
        case Podium::ShockTroops:
            return KvUtill::GetNicknameWithServerId(RankingRows::OwnTroopName(), server);
        case Podium::Servers:
            return ServerName(server);
        case Podium::Characters:
            break;
    }
    return KvUtill::GetNicknameWithServerId(UserInfoManager::Instance().Account().GetUserName(), server);
}

/// A row names a troop by its id and a server by its own; a character by both.
UserRaidRankingData RowOf(RankingList list, const vantel::WorldBattleFieldRankingData& entry,
                          std::string name) {
    UserRaidRankingData row =
        RankingRows::Row(std::move(name), entry.score, entry.characterId, entry.languageDivisionServerId);
    switch (PodiumOf(list)) {
        case Podium::ShockTroops:
            // OnUpdateRankingSlot reads the ids back from these fields. Troop 12 becomes the pair
            // 12 and -1, server 3 becomes -1 and 3, and a character keeps both of its ids.
            row.CharacterId = entry.shockTroopId;
            row.ServerId = NO_ONE;
            break;
        case Podium::Servers:
            row.CharacterId = NO_ONE;
            break;
        case Podium::Characters:
            break;
    }
    return row;
}

// Chosen by tab and not by list, so a deeper list keeps the reward of the tab it was opened from.
// The character tab leaves the switch and takes the last return.
std::optional<vantel::MailBundleDto> TopReward(WorldBattleFieldRankingType tab) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    switch (tab) {
        case WorldBattleFieldRankingType::ShockTroop:
            return RankingRows::TopRankReward(shared.worldBattleFieldRewardByGroupShockTroopRankData);
        case WorldBattleFieldRankingType::Server:
            return RankingRows::TopRankReward(shared.worldBattleFieldRewardByGroupServerRankData);
        case WorldBattleFieldRankingType::Attacker:
            return RankingRows::TopRankReward(shared.flagBattleRewardByAttackRankData);
        case WorldBattleFieldRankingType::Defender:
            return RankingRows::TopRankReward(shared.flagBattleRewardByDefenseRankData);
        case WorldBattleFieldRankingType::character:
            break;
    }
    return RankingRows::TopRankReward(shared.worldBattleFieldRewardByGroupCharacterRankData);
}

// The troop tab has a reward popup of its own; the other tabs share one and tell it which table to
// show.
void OpenRewardTable(WorldBattleFieldRankingType tab) {
    if (tab == WorldBattleFieldRankingType::ShockTroop) {
        UIShockTroopRewardInfoPopup::Open(tab);
        return;
    }
    if (const Ref<UIBattleFieldRewardInfoPopup> table = UIManagedPanel::Get<UIBattleFieldRewardInfoPopup>()) {
        table->Open(tab);
    }
}

}  // namespace

namespace ServerBattleFieldRanking {

void Open() {
    if (const Ref<UIServerBattleFieldRankingListPopup> popup =
            UIManagedPanel::Get<UIServerBattleFieldRankingListPopup>()) {
        popup->Open();
    }
}

}  // namespace ServerBattleFieldRanking

REGISTER_COMPONENT(UIServerBattleFieldRankingListPopup);

void UIServerBattleFieldRankingListPopup::Bind(Bindings& b) {
    RankingListPanel::Bind(b);
    b("shockTroopTop3PhaseSlots", shockTroopTop3PhaseSlots);
    b("serverTop3PhaseSlots", serverTop3PhaseSlots);
    b("_goDefaultTop3Wrap", _goDefaultTop3Wrap);
    b("_goShockTroopTop3Wrap", _goShockTroopTop3Wrap);
    b("_goServerTop3Wrap", _goServerTop3Wrap);
    b("_buttonBack", _buttonBack);
    b("TabBtnList", TabBtnList);
    b("_imageRewardItem", _imageRewardItem);
    b.Handler("OnTabBtnClick", &UIServerBattleFieldRankingListPopup::OnTabBtnClick);
}

void UIServerBattleFieldRankingListPopup::Open() {
    // Pushed before the first load starts, because RankingInit drops an answer that finds the
    // popup inactive.
    UIPanelStackManager::Instance().PushPanel(this);
    _isDetail = false;
    _selectShockTroopId = NO_ONE;
    _selectServerId = NO_ONE;
    // Taken once per opening: every request until the next opening asks for this group, even if
    // the status changes meanwhile.
    _groupId = WorldBattleField::Status().GroupId();
    // Forgets the list of an earlier opening. If the first load of this one is refused, the popup
    // then closes instead of going back to old rows.
    _lastShown.reset();
    Init();
    // curTabType is not reset, so the popup opens again on the tab it last had.
    SetTabType(curTabType);
}

void UIServerBattleFieldRankingListPopup::Init() {
    // Stands before the _init check because the flag setting is read anew at every opening, while
    // the handlers below are set only once.
    for (size_t index = FIRST_FLAG_TAB; index < TabBtnList.size(); ++index) {
        TabBtnList[index]->GetNode().SetActive(WorldBattleField::EnableFlag());
    }
    if (_init) {
        return;
    }
    _init = true;
    _uIEnemyCharacterInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    _buttonClose->SetOnClick(this, &UIServerBattleFieldRankingListPopup::OnClickClose);
}

void UIServerBattleFieldRankingListPopup::OnClose() {
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
    // Ends the countdown, which would otherwise go on writing its text behind the closed popup. A
    // pending ranking request is not cancelled; RankingInit drops its answer, since the popup is
    // inactive or, after a new opening, a newer load has begun.
    StopSeasonTimer();
}

void UIServerBattleFieldRankingListPopup::OnTabBtnClick(int index) {
    // The index is cast to the tab type below, so values outside the range from character to
    // Defender are ignored. This relies on these two being the lowest and the highest tab.
    if (index < static_cast<int>(WorldBattleFieldRankingType::character) ||
        index > static_cast<int>(WorldBattleFieldRankingType::Defender)) {
        return;
    }
    SetTabType(static_cast<WorldBattleFieldRankingType>(index));
}

void UIServerBattleFieldRankingListPopup::SetTabType(WorldBattleFieldRankingType tab) {
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
    // A tab always starts at its top list. With _isDetail left true, a click on a troop or server
    // row would be taken for a click on a character.
    _isDetail = false;
    _selectShockTroopId = NO_ONE;
    _selectServerId = NO_ONE;
    switch (tab) {
        case WorldBattleFieldRankingType::character:
            (void)GroupCharacterRankingInit();
            break;
        case WorldBattleFieldRankingType::ShockTroop:
            (void)GroupShockTroopRankingInit();
            break;
        case WorldBattleFieldRankingType::Server:
            (void)GroupServerRankingInit();
            break;
        case WorldBattleFieldRankingType::Attacker:
            (void)FlagBattleAttackerRankingInit();
            break;
        case WorldBattleFieldRankingType::Defender:
            (void)FlagBattleDefenderRankingInit();
            break;
    }
    // The loads above are not awaited, so the reward and the season are drawn while the ranking is
    // still on its way. If it is refused, OnRankingRefused puts the earlier tab's reward back.
    SetRewardImage();
    SetSeasonInfo();
}

Task<> UIServerBattleFieldRankingListPopup::GroupCharacterRankingInit() {
    return RankingInit(RankingList::GroupCharacters);
}

Task<> UIServerBattleFieldRankingListPopup::GroupShockTroopRankingInit() {
    return RankingInit(RankingList::GroupShockTroops);
}

Task<> UIServerBattleFieldRankingListPopup::GroupServerRankingInit() {
    return RankingInit(RankingList::GroupServers);
}

Task<> UIServerBattleFieldRankingListPopup::FlagBattleAttackerRankingInit() {
    return RankingInit(RankingList::Attackers);
}

Task<> UIServerBattleFieldRankingListPopup::FlagBattleDefenderRankingInit() {
    return RankingInit(RankingList::Defenders);
}

// Needs _selectServerId to be set first, as Request reads it when the load starts.
Task<> UIServerBattleFieldRankingListPopup::ServerMemberRankingInit() {
    return RankingInit(RankingList::ServerCharacters);
}

Task<> UIServerBattleFieldRankingListPopup::ShockTroopMemberRankingInit() {
    return RankingInit(RankingList::ShockTroopMembers);
}

// Builds the request from the ids as they are at the call; a later change of selection does not
// alter a request already sent. Only the two deeper lists use a selected id, and each of the seven
// asks for the whole ranking of _groupId.
Task<vantel::WorldBattleFieldRankingDto> UIServerBattleFieldRankingListPopup::Request(
    RankingList list) const {
    switch (list) {
        case RankingList::GroupShockTroops:
            return WorldBattleField::AsyncGetGroupShockTroopWorldBattleFieldRank(
                WHOLE_RANKING_START, WHOLE_RANKING_STOP, _groupId);
        case RankingList::GroupServers:
            return WorldBattleField::AsyncGetGroupServerWorldBattleFieldRank(WHOLE_RANKING_START,
                                                                             WHOLE_RANKING_STOP, _groupId);
        case RankingList::Attackers:
            return WorldBattleField::AsyncGetWorldBattleFieldFlagAttackerRank(WHOLE_RANKING_START,
                                                                              WHOLE_RANKING_STOP, _groupId);
        case RankingList::Defenders:
            return WorldBattleField::AsyncGetWorldBattleFieldFlagDefenderRank(WHOLE_RANKING_START,
                                                                              WHOLE_RANKING_STOP, _groupId);
        case RankingList::ServerCharacters:
            return WorldBattleField::AsyncGetServerCharacterWorldBattleFieldRank(
                WHOLE_RANKING_START, WHOLE_RANKING_STOP, _selectServerId, _groupId);
        case RankingList::ShockTroopMembers:
            return WorldBattleField::AsyncGetGroupShockTroopMemberWorldBattleFieldRank(
                WHOLE_RANKING_START, WHOLE_RANKING_STOP, _selectShockTroopId, _groupId);
        case RankingList::GroupCharacters:
            break;
    }
    return WorldBattleField::AsyncGetGroupCharacterWorldBattleFieldRank(WHOLE_RANKING_START,
                                                                        WHOLE_RANKING_STOP, _groupId);
}

Task<> UIServerBattleFieldRankingListPopup::RankingInit(RankingList list) {
    // shownList and the frame change before the answer is there, so a refusal has to turn both
    // back.
    shownList = list;
    // Numbers the loads. If troop 7's members are load 4, going back is load 5 and troop 9's
    // members are load 6; the answer to load 4 then finds latestLoad at 6 and is dropped, although
    // its list type is the same.
    const int load = ++latestLoad;
    SetLoading(true);
    ShowFrame(list);
    vantel::WorldBattleFieldRankingDto answer = co_await Request(list);
    // An answer for a list that the player has left since, even for the same list of another troop or server,
    // is dropped.
    if (!ActiveInHierarchy() || load != latestLoad) {
        // The loading state belongs to the newest load, so an outdated one leaves without touching
        // it.
        co_return;
    }
    if (!answer.IsSuccess()) {
        OnRankingRefused();
        co_return;
    }
    // Keeps only the answers of the tabs' top lists; members of a troop or characters of a server
    // never replace them.
    if (!IsDrillDown(list)) {
        _rankingData = answer;
    }
    ShowPodium(list, answer);
    ShowRows(list, answer);
    ShowOwnRow(list, answer.myRanking);
    SetLoading(false);
    // Recorded only after everything is drawn, so it always describes what is on screen. The title
    // is read from the widget because the list of a server's characters has none of its own.
    _lastShown = ShownRanking{
        list, curTabType, _isDetail, _selectShockTroopId, _selectServerId, _textTitle->GetText()};
}

void UIServerBattleFieldRankingListPopup::OnRankingRefused() {
    RankingRows::SayRefused(this);
    // Nothing has been shown since the popup opened, so there is no list to fall back on.
    if (!_lastShown) {
        CloseWithAbove();
        return;
    }
    // A refused answer replaced nothing: the podium, rows and own row still hold the list shown before.
    const ShownRanking& last = *_lastShown;
    // Must be worked out before curTabType is overwritten in the next step.
    const bool isOtherTab = last.tab != curTabType;
    curTabType = last.tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(curTabType));
    _isDetail = last.isDetail;
    // The ids come back together with _isDetail, so that the way back and further clicks match the
    // list that is still on screen.
    _selectShockTroopId = last.shockTroopId;
    _selectServerId = last.serverId;
    shownList = last.list;
    ShowFrame(last.list);
    // Needed after ShowFrame, which sets no title for a server's characters. If the player leaves
    // that list for the troop tab and the load is refused, the troop title would otherwise stay
    // above the server's characters.
    _textTitle->SetText(last.title);
    // The reward depends on the tab alone, so a refused step within one tab leaves the picture as
    // it is.
    if (isOtherTab) {
        SetRewardImage();
    }
    SetLoading(false);
}

void UIServerBattleFieldRankingListPopup::ShowFrame(RankingList list) {
    const Podium podium = PodiumOf(list);
    // Exactly one of the three podiums is active, whichever list is shown.
    _goDefaultTop3Wrap->SetActive(podium == Podium::Characters);
    _goShockTroopTop3Wrap->SetActive(podium == Podium::ShockTroops);
    _goServerTop3Wrap->SetActive(podium == Podium::Servers);
    _buttonBack->GetNode().SetActive(IsDrillDown(list));
    if (IsDrillDown(list)) {
        _buttonBack->SetOnClick(this, &UIServerBattleFieldRankingListPopup::OnClickBack);
    }
    if (const std::optional<TextId> title = TitleOf(list)) {
        _textTitle->SetText(Localization::Dev(*title));
    }
}

void UIServerBattleFieldRankingListPopup::ShowPodium(RankingList list,
                                                     const vantel::WorldBattleFieldRankingDto& answer) {
    // The number of places comes from the slots bound for this podium, not from the answer, so
    // that places without an entry are drawn as well.
    const Podium podium = PodiumOf(list);
    const size_t places = podium == Podium::ShockTroops ? shockTroopTop3PhaseSlots.size()
                          : podium == Podium::Servers   ? serverTop3PhaseSlots.size()
                                                        : top3PhaseSlots.size();
    for (size_t place = 0; place < places; ++place) {
        // Places count from 0 and shown ranks from 1. With two entries and three slots, place 2
        // has no entry and is drawn empty as rank 3, with score "0" and no click action.
        const int emptyRank = static_cast<int>(place) + 1;
        if (place >= answer.rankings.size()) {
            switch (podium) {
                case Podium::ShockTroops:
                    shockTroopTop3PhaseSlots[place]->SetUI(false, {}, emptyRank, "", "0", nullptr);
                    break;
                case Podium::Servers:
                    serverTop3PhaseSlots[place]->SetUI(false, {}, emptyRank, "", "0", nullptr);
                    break;
                case Podium::Characters:
                    top3PhaseSlots[place]->SetUI(false, NO_AVATAR, emptyRank, "", "0", nullptr);
                    break;
            }
            continue;
        }
        // The entry's own rank also counts from 0, hence the + 1 below: rank 0 is shown as 1. The
        // shown number follows the entry's rank and not its place in the answer.
        const vantel::WorldBattleFieldRankingData& entry = answer.rankings[place];
        const std::string name = EntryName(list, entry);
        const std::string score = ToString(entry.score, SCORE_FORMAT);
        switch (podium) {
            case Podium::ShockTroops:
                shockTroopTop3PhaseSlots[place]->SetUI(true, entry.shockTroopMarks, entry.rank + 1, name,
                                                       score, EntryAction(list, entry));
                break;
            case Podium::Servers:
                serverTop3PhaseSlots[place]->SetUI(true, entry.guildMarks, entry.rank + 1, name, score,
                                                   EntryAction(list, entry));
                break;
            case Podium::Characters:
                top3PhaseSlots[place]->SetUI(true, entry.appearanceType, entry.rank + 1, name, score,
                                             EntryAction(list, entry));
                break;
        }
    }
}

void UIServerBattleFieldRankingListPopup::ShowRows(RankingList list,
                                                   const vantel::WorldBattleFieldRankingDto& answer) {
    // The scroll view asks this object for the count and the rows, so the new data must be
    // complete before Init and Refresh below. The rows start at the first entry, so those on the
    // podium appear here too.
    _rankingUserDatas.clear();
    for (const vantel::WorldBattleFieldRankingData& entry : answer.rankings) {
        _rankingUserDatas.push_back(RowOf(list, entry, EntryName(list, entry)));
    }
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &UIServerBattleFieldRankingListPopup::OnUpdateRankingSlot,
        &UIServerBattleFieldRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
}

void UIServerBattleFieldRankingListPopup::ShowOwnRow(
    RankingList list, const std::optional<vantel::WorldBattleFieldRankingData>& own) {
    // No entry and a score of zero or less are treated alike: the row says that the player is not
    // ranked, and no detail action is set.
    if (!own || own->score <= 0) {
        RankingRows::ShowNotRanked(*_myRankingSlot);
        return;
    }
    const QXVantelManager& session = QXVantelManager::Instance();
    const Podium podium = PodiumOf(list);
    const bool ranksServers = podium == Podium::Servers;
    // For servers the row carries the session's server and no character; for the other lists it
    // carries the entry's character id and no server.
    RankingRows::ShowOwnRow(
        *_myRankingSlot, own->rank,
        RankingRows::Row(OwnName(list), own->score, ranksServers ? NO_ONE : own->characterId,
                         ranksServers ? session.CharacterServer() : NO_ONE));
    // The own row of a troop or server list opens the player's own troop or server, with the id
    // taken from the session when the row is drawn.
    if (podium == Podium::ShockTroops) {
        _myRankingSlot->OnClickDetail(
            [this, troop = session.ShockTroopId()] { OpenShockTroopMembers(troop); });
    } else if (ranksServers) {
        _myRankingSlot->OnClickDetail(
            [this, server = session.CharacterServer()] { OpenServerCharacters(server); });
    }
}

// The ids are copied into the action because the entry belongs to the answer, which is gone by the
// time the player clicks.
std::function<void()> UIServerBattleFieldRankingListPopup::EntryAction(
    RankingList list, const vantel::WorldBattleFieldRankingData& entry) {
    switch (PodiumOf(list)) {
        case Podium::ShockTroops:
            return [this, troop = entry.shockTroopId] { OpenShockTroopMembers(troop); };
        case Podium::Servers:
            return [this, server = entry.languageDivisionServerId] { OpenServerCharacters(server); };
        case Podium::Characters:
            break;
    }
    // Reached for the lists of characters, the deeper ones included, so a click there leads to the
    // character's profile and no further list.
    return [this, characterId = entry.characterId, server = entry.languageDivisionServerId] {
        if (_uIEnemyCharacterInfoPopup) {
            _uIEnemyCharacterInfoPopup->OnClickUserInfo(characterId, server, false);
        }
    };
}

// The selected id must stand before the load, since Request reads it. curTabType stays on the
// troop tab, so the tab buttons and the reward do not change.
void UIServerBattleFieldRankingListPopup::OpenShockTroopMembers(int shockTroopId) {
    _isDetail = true;
    _selectShockTroopId = shockTroopId;
    (void)ShockTroopMemberRankingInit();
}

void UIServerBattleFieldRankingListPopup::OpenServerCharacters(int serverId) {
    _isDetail = true;
    _selectServerId = serverId;
    (void)ServerMemberRankingInit();
}

void UIServerBattleFieldRankingListPopup::OnClickBack() {
    _isDetail = false;
    // shownList is set as soon as a load starts, so going back works even while the members or
    // characters are still loading. The upper list is requested again and not drawn from
    // _rankingData.
    if (shownList == RankingList::ServerCharacters) {
        _selectServerId = NO_ONE;
        (void)GroupServerRankingInit();
        return;
    }
    _selectShockTroopId = NO_ONE;
    (void)GroupShockTroopRankingInit();
}

int UIServerBattleFieldRankingListPopup::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

// Called by the scroll view for each row it shows. The click action copies the row's data, because
// _rankingUserDatas is cleared by the next load, but reads _isDetail and the tab only at the
// click.
void UIServerBattleFieldRankingListPopup::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row) {
    RankingRows::ShowRow(row, index, _rankingUserDatas, [this](const UserRaidRankingData& data) {
        return [this, data] {
            if (!_isDetail && curTabType == WorldBattleFieldRankingType::ShockTroop) {
                // In a troop row CharacterId holds the troop's id, put there by RowOf.
                OpenShockTroopMembers(static_cast<int>(data.CharacterId));
            } else if (!_isDetail && curTabType == WorldBattleFieldRankingType::Server) {
                OpenServerCharacters(data.ServerId);
            } else if (_uIEnemyCharacterInfoPopup) {
                _uIEnemyCharacterInfoPopup->OnClickUserInfo(data.CharacterId, data.ServerId, false);
            }
        };
    });
}

void UIServerBattleFieldRankingListPopup::SetRewardImage() {
    // Hidden first, so that a tab without a top reward leaves no picture of the tab before.
    _goRewardItem->SetActive(false);
    const std::optional<vantel::MailBundleDto> reward = TopReward(curTabType);
    if (!reward) {
        return;
    }
    _goRewardItem->SetActive(true);
    // The picture is the button: it opens the whole table of this ranking.
    _imageRewardItem->SetUI(
        reward->itemId, Decimal(reward->itemCount), [tab = curTabType](UIItemSlot&) { OpenRewardTable(tab); },
        static_cast<MailType>(reward->mailType));
}

void UIServerBattleFieldRankingListPopup::SetSeasonInfo() {
    // All labels are hidden first, then one is shown per server. After a group of four, a group of
    // three leaves the fourth label hidden; servers beyond the last label are not shown.
    for (const Ref<Text>& text : _textServers) {
        text->GetNode().SetActive(false);
    }
    const WorldBattleField::StatusCache& status = WorldBattleField::Status();
    const std::vector<int> servers = status.GroupServers();
    for (size_t index = 0; index < servers.size() && index < _textServers.size(); ++index) {
        _textServers[index]->SetText(ServerName(servers[index]));
        _textServers[index]->GetNode().SetActive(true);
    }
    // This runs at every change of tab, so the earlier countdown is stopped first; otherwise each
    // tab would add another one writing to the same text.
    StopSeasonTimer();
    _timerCts.emplace();
    if (status.IsCalculate()) {
        _textSeasonRemainTime->SetText(Localization::Dev(NO_SEASON_TEXT));
        return;
    }
    (void)BattleFieldTimer(_timerCts->Token());
}

// Reads the time left again after each wait, so delays do not add up. Zero is still shown as time
// left; below zero the closing text appears, at once if the season is already over. The ranking is
// not loaded again at that point.
Task<> UIServerBattleFieldRankingListPopup::BattleFieldTimer(CancellationToken token) {
    TimeSpan left = WorldBattleField::Status().LeftTimeUntilReset();
    while (left >= TimeSpan::Zero()) {
        _textSeasonRemainTime->SetText(
            Localization::Dev(SEASON_LEFT_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await DelayRealtime(TICK_SECONDS, token);
        // A stopped countdown must leave here, before it writes over the text of the one that
        // replaced it.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        left = WorldBattleField::Status().LeftTimeUntilReset();
    }
    _textSeasonRemainTime->SetText(Localization::Dev(NO_SEASON_TEXT));
}

void UIServerBattleFieldRankingListPopup::StopSeasonTimer() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    // The optional still counts as filled after the move, so it is emptied here.
    _timerCts.reset();
}

}  // namespace ember
