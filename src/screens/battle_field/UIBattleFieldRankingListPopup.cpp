#include "screens/battle_field/UIBattleFieldRankingListPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/arena/UIShockTroopRankingPhaseSlot.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "session/QXVantelManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;
using RankingRows::OpenSheet;

constexpr TextId PLAYER_TITLE_TEXT{7741};
constexpr TextId SHOCK_TROOP_TITLE_TEXT{13779};
constexpr TextId LOADING_TEXT{932826};
constexpr TextId LOAD_FAILED_TEXT{998108};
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
    const std::shared_ptr<BattleField::BattleFieldMonsterCache>& monster = *BattleField::CurrentMonsterCache;
    return monster ? monster->Id() : 0;
}

bool IsCurrentMonsterBoss() {
    const std::shared_ptr<BattleField::BattleFieldMonsterCache>& monster = *BattleField::CurrentMonsterCache;
    return monster && monster->IsBoss();
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldRankingListPopup);

void UIBattleFieldRankingListPopup::Bind(Bindings& b) {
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

void UIBattleFieldRankingListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonBack->SetOnClick(this, &UIBattleFieldRankingListPopup::OnClickBack);
}

void UIBattleFieldRankingListPopup::OnOpen() {
    Init();
    _selectShockTroopId = NO_SHOCK_TROOP;
    _isShockTroop = IsCurrentMonsterBoss();
    (void)(_isShockTroop ? ShockTroopRankingInit() : RankingInit());
}

void UIBattleFieldRankingListPopup::OnClose() {
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
}

void UIBattleFieldRankingListPopup::OnClickBack() {
    _selectShockTroopId = NO_SHOCK_TROOP;
    _isShockTroop = true;
    (void)ShockTroopRankingInit();
}

void UIBattleFieldRankingListPopup::OpenMembers(int shockTroopId) {
    _isShockTroop = false;
    _selectShockTroopId = shockTroopId;
    (void)ShockTroopMemberRankingInit();
}

void UIBattleFieldRankingListPopup::BeginLoad(View view) {
    SetLoadingText(LOADING_TEXT);
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    _buttonClose->SetInteractable(false);
    _goDefaultTop3Wrap->SetActive(view != View::ShockTroops);
    _goShockTroopTop3Wrap->SetActive(view == View::ShockTroops);
    _buttonBack->GetNode().SetActive(view == View::Members);
    _textTitle->SetText(
        Localization::Dev(view == View::Players ? PLAYER_TITLE_TEXT : SHOCK_TROOP_TITLE_TEXT));
}

void UIBattleFieldRankingListPopup::EndLoad() {
    _goLoading->SetActive(false);
    _goWrap->SetActive(true);
    _buttonClose->SetInteractable(true);
}

void UIBattleFieldRankingListPopup::FailLoad() {
    SetLoadingText(LOAD_FAILED_TEXT);
    _buttonClose->SetInteractable(true);
}

void UIBattleFieldRankingListPopup::SetLoadingText(TextId text) {
    _goLoading->GetComponent<Text>()->SetText(Localization::Dev(text));
}

Task<> UIBattleFieldRankingListPopup::RankingInit() {
    BeginLoad(View::Players);
    const vantel::ResponseGetBattleFieldRank answer =
        co_await BattleField::AsyncGetBattleFieldRank({CurrentMonsterId()});
    if (answer.IsSuccess() && !answer.details.empty()) {
        _rankingData = answer.details.front();
        Show(View::Players, _rankingData);
    } else {
        FailLoad();
    }
}

Task<> UIBattleFieldRankingListPopup::ShockTroopRankingInit() {
    BeginLoad(View::ShockTroops);
    const vantel::ResponseGetBattleFieldRank answer =
        co_await BattleField::AsyncGetBattleFieldShockTroopRank({CurrentMonsterId()});
    if (answer.IsSuccess() && !answer.details.empty()) {
        _rankingData = answer.details.front();
        Show(View::ShockTroops, _rankingData);
    } else {
        FailLoad();
    }
}

Task<> UIBattleFieldRankingListPopup::ShockTroopMemberRankingInit() {
    BeginLoad(View::Members);
    const vantel::BattleFieldRankingDto answer =
        co_await BattleField::AsyncGetBattleFieldShockTroopMemberRank(CurrentMonsterId(),
                                                                      _selectShockTroopId);
    if (answer.IsSuccess()) {
        Show(View::Members, answer);
    } else {
        FailLoad();
    }
}

void UIBattleFieldRankingListPopup::Show(View view, const vantel::BattleFieldRankingDto& ranking) {
    if (!ActiveInHierarchy()) {
        return;
    }
    ShowPodium(view, ranking);
    ShowRows(view, ranking);
    ShowOwnRow(view, ranking);
    EndLoad();
}

void UIBattleFieldRankingListPopup::ShowPodium(View view, const vantel::BattleFieldRankingDto& ranking) {
    const std::vector<vantel::BattleFieldRankingData>& entries = ranking.rankings;
    if (view == View::ShockTroops) {
        for (size_t place = 0; place < shockTroopTop3PhaseSlots.size(); ++place) {
            UIShockTroopRankingPhaseSlot& slot = *shockTroopTop3PhaseSlots[place];
            if (place >= entries.size()) {
                slot.SetUI(false, {}, static_cast<int>(place) + 1, "", EMPTY_SCORE, nullptr);
                continue;
            }
            const vantel::BattleFieldRankingData& entry = entries[place];
            const int troopId = entry.shockTroopId;
            slot.SetUI(true, entry.shockTroopMarks, entry.rank + 1, entry.shockTroopName,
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
        const vantel::BattleFieldRankingData& entry = entries[place];
        slot.SetUI(true, entry.appearanceType, entry.rank + 1, entry.nickname, ScoreText(entry.score),
                   OpenSheet(entry.characterId, OwnServer()));
    }
}

void UIBattleFieldRankingListPopup::ShowRows(View view, const vantel::BattleFieldRankingDto& ranking) {
    const bool ranksTroops = view == View::ShockTroops;
    _rankingUserDatas.clear();
    for (const vantel::BattleFieldRankingData& entry : ranking.rankings) {
        // A troop's row carries the troop's id in place of a character's.
        _rankingUserDatas.push_back(RankingRows::Row(
            ranksTroops ? entry.shockTroopName : entry.nickname, entry.score,
            ranksTroops ? entry.shockTroopId : entry.characterId, ranksTroops ? NO_SERVER : OwnServer()));
    }
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &UIBattleFieldRankingListPopup::OnUpdateRankingSlot,
        &UIBattleFieldRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
}

void UIBattleFieldRankingListPopup::ShowOwnRow(View view, const vantel::BattleFieldRankingDto& ranking) {
    const std::optional<vantel::BattleFieldRankingData>& own = ranking.myRanking;
    if (!own || own->score <= 0) {
        RankingRows::ShowNotRanked(*_myRankingSlot);
        return;
    }
    const bool ranksTroops = view == View::ShockTroops;
    const std::string name = RankingRows::OwnName(ranksTroops);
    RankingRows::ShowOwnRow(*_myRankingSlot, own->rank,
                            RankingRows::Row(name, own->score, own->characterId, NO_SERVER));
    if (ranksTroops) {
        _myRankingSlot->OnClickDetail([this] { OpenMembers(QXVantelManager::Instance().ShockTroopId()); });
    }
}

int UIBattleFieldRankingListPopup::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

void UIBattleFieldRankingListPopup::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot) {
    RankingRows::ShowRow(
        slot, index, _rankingUserDatas,
        RankingRows::MembersOrSheet(_isShockTroop, [this](int troopId) { OpenMembers(troopId); }));
}

}  // namespace ember
