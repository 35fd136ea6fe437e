#include "screens/world_battle_field/UIWorldBattleFieldRankingListPopup.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/arena/UIShockTroopRankingPhaseSlot.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "session/QXVantelManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;
using RankingRows::OpenSheet;

constexpr TextId PLAYER_TITLE_TEXT{7741};
constexpr TextId SHOCK_TROOP_TITLE_TEXT{13779};
constexpr const char* SCORE_FORMAT = "N0";
constexpr const char* EMPTY_SCORE = "0";
constexpr int NO_AVATAR = -1;
constexpr int NO_SERVER = -1;

int OwnServer() {
    return QXVantelManager::Instance().CharacterServer();
}

std::string ScoreText(int score) {
    return ToString(score, SCORE_FORMAT);
}

/// The monster whose detail is open; its id names it in every request.
int CurrentMonsterId() {
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& monster =
        *WorldBattleField::CurrentMonsterCache;
    return monster ? monster->Id() : 0;
}

bool IsCurrentMonsterBoss() {
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& monster =
        *WorldBattleField::CurrentMonsterCache;
    return monster && monster->IsBoss();
}

/// The name after its server's label, as every name of the group's rankings reads.
std::string Tagged(const std::string& name, int serverId) {
    return KvUtill::GetNicknameWithServerId(name, serverId);
}

/// An entry's own name: its troop's in the troop ranking, else its character's.
std::string EntryName(const vantel::WorldBattleFieldRankingData& entry, bool ranksTroops) {
    return Tagged(ranksTroops ? entry.shockTroopName : entry.nickname, entry.languageDivisionServerId);
}

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldRankingListPopup);

void UIWorldBattleFieldRankingListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("top3PhaseSlots", top3PhaseSlots);
    b("shockTroopTop3PhaseSlots", shockTroopTop3PhaseSlots);
    b("_rankingSlotsScrollView", _rankingSlotsScrollView);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_buttonClose", _buttonClose);
    b("_myRankingSlot", _myRankingSlot);
    b("_goDefaultTop3Wrap", _goDefaultTop3Wrap);
    b("_goShockTroopTop3Wrap", _goShockTroopTop3Wrap);
    b("_buttonBack", _buttonBack);
    b("_textTitle", _textTitle);
}

void UIWorldBattleFieldRankingListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonBack->SetOnClick(this, &UIWorldBattleFieldRankingListPopup::OnClickBack);
}

void UIWorldBattleFieldRankingListPopup::OnOpen() {
    Init();
    _selectShockTroopId = NO_SHOCK_TROOP;
    _isShockTroop = IsCurrentMonsterBoss();
    (void)(_isShockTroop ? ShockTroopRankingInit() : RankingInit());
}

void UIWorldBattleFieldRankingListPopup::OnClose() {
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
}

void UIWorldBattleFieldRankingListPopup::OnClickBack() {
    _selectShockTroopId = NO_SHOCK_TROOP;
    _isShockTroop = true;
    (void)ShockTroopRankingInit();
}

void UIWorldBattleFieldRankingListPopup::OpenMembers(int shockTroopId) {
    _isShockTroop = false;
    _selectShockTroopId = shockTroopId;
    (void)ShockTroopMemberRankingInit();
}

void UIWorldBattleFieldRankingListPopup::BeginLoad(View view) {
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    _buttonClose->SetInteractable(false);
    _goDefaultTop3Wrap->SetActive(view != View::ShockTroops);
    _goShockTroopTop3Wrap->SetActive(view == View::ShockTroops);
    _buttonBack->GetNode().SetActive(view == View::Members);
    _textTitle->SetText(
        Localization::Dev(view == View::Players ? PLAYER_TITLE_TEXT : SHOCK_TROOP_TITLE_TEXT));
}

void UIWorldBattleFieldRankingListPopup::EndLoad() {
    _goLoading->SetActive(false);
    _goWrap->SetActive(true);
    _buttonClose->SetInteractable(true);
}

Task<> UIWorldBattleFieldRankingListPopup::RankingInit() {
    BeginLoad(View::Players);
    const vantel::ResponseGetWorldBattleFieldRank answer =
        co_await WorldBattleField::AsyncGetWorldBattleFieldRank({CurrentMonsterId()});
    // A refusal keeps the loading look; the back key still closes the popup.
    if (answer.IsSuccess() && !answer.details.empty()) {
        _rankingData = answer.details.front();
        Show(View::Players, _rankingData);
    }
}

Task<> UIWorldBattleFieldRankingListPopup::ShockTroopRankingInit() {
    BeginLoad(View::ShockTroops);
    const vantel::ResponseGetWorldBattleFieldRank answer =
        co_await WorldBattleField::AsyncGetWorldBattleFieldShockTroopRank({CurrentMonsterId()});
    if (answer.IsSuccess() && !answer.details.empty()) {
        _rankingData = answer.details.front();
        Show(View::ShockTroops, _rankingData);
    }
}

Task<> UIWorldBattleFieldRankingListPopup::ShockTroopMemberRankingInit() {
    BeginLoad(View::Members);
    const vantel::WorldBattleFieldRankingDto answer =
        co_await WorldBattleField::AsyncGetWorldBattleFieldShockTroopMemberRank(CurrentMonsterId(),
                                                                                _selectShockTroopId);
    if (answer.IsSuccess()) {
        Show(View::Members, answer);
    }
}

void UIWorldBattleFieldRankingListPopup::Show(View view, const vantel::WorldBattleFieldRankingDto& ranking) {
    if (!ActiveInHierarchy()) {
        return;
    }
    ShowPodium(view, ranking);
    ShowRows(view, ranking);
    ShowOwnRow(view, ranking);
    EndLoad();
}

void UIWorldBattleFieldRankingListPopup::ShowPodium(View view,
                                                    const vantel::WorldBattleFieldRankingDto& ranking) {
    const std::vector<vantel::WorldBattleFieldRankingData>& entries = ranking.rankings;
    if (view == View::ShockTroops) {
        for (size_t place = 0; place < shockTroopTop3PhaseSlots.size(); ++place) {
            UIShockTroopRankingPhaseSlot& slot = *shockTroopTop3PhaseSlots[place];
            if (place >= entries.size()) {
                slot.SetUI(false, {}, static_cast<int>(place) + 1, "", EMPTY_SCORE, nullptr);
                continue;
            }
            const vantel::WorldBattleFieldRankingData& entry = entries[place];
            const int troopId = entry.shockTroopId;
            slot.SetUI(true, entry.shockTroopMarks, entry.rank + 1, EntryName(entry, true),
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
        const vantel::WorldBattleFieldRankingData& entry = entries[place];
        slot.SetUI(true, entry.appearanceType, entry.rank + 1, EntryName(entry, false),
                   ScoreText(entry.score), OpenSheet(entry.characterId, entry.languageDivisionServerId));
    }
}

void UIWorldBattleFieldRankingListPopup::ShowRows(View view,
                                                  const vantel::WorldBattleFieldRankingDto& ranking) {
    const bool ranksTroops = view == View::ShockTroops;
    _rankingUserDatas.clear();
    for (const vantel::WorldBattleFieldRankingData& entry : ranking.rankings) {
        // A troop's row carries the troop's id in place of a character's.
        _rankingUserDatas.push_back(RankingRows::Row(
            EntryName(entry, ranksTroops), entry.score, ranksTroops ? entry.shockTroopId : entry.characterId,
            ranksTroops ? NO_SERVER : entry.languageDivisionServerId));
    }
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &UIWorldBattleFieldRankingListPopup::OnUpdateRankingSlot,
        &UIWorldBattleFieldRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
}

void UIWorldBattleFieldRankingListPopup::ShowOwnRow(View view,
                                                    const vantel::WorldBattleFieldRankingDto& ranking) {
    const std::optional<vantel::WorldBattleFieldRankingData>& own = ranking.myRanking;
    if (!own || own->score <= 0) {
        RankingRows::ShowNotRanked(*_myRankingSlot);
        return;
    }
    const bool ranksTroops = view == View::ShockTroops;
    const std::string name = RankingRows::OwnName(ranksTroops);
    RankingRows::ShowOwnRow(
        *_myRankingSlot, own->rank,
        RankingRows::Row(Tagged(name, OwnServer()), own->score, own->characterId, NO_SERVER));
    if (ranksTroops) {
        _myRankingSlot->OnClickDetail([this] { OpenMembers(QXVantelManager::Instance().ShockTroopId()); });
    }
}

int UIWorldBattleFieldRankingListPopup::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

void UIWorldBattleFieldRankingListPopup::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot) {
    RankingRows::ShowRow(
        slot, index, _rankingUserDatas,
        RankingRows::MembersOrSheet(_isShockTroop, [this](int troopId) { OpenMembers(troopId); }));
}

}  // namespace ember
