#include "screens/final_tower/UIFinalTowerRankingListPopup.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/rules/account/AccountRules.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId TITLE_TEXT{7741};
constexpr TextId NOT_RANKED_TEXT{12665};
constexpr int NO_AVATAR = -1;
/// The own row is the player's, whose server the row does not need.
constexpr int OWN_ROW_SERVER = -1;

std::function<void()> OpenSheet(int characterId, int serverId) {
    return [characterId, serverId] { UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, serverId, false); };
}

std::string NameWithServer(const vantel::FinalTowerRankingDto& entry) {
    return KvUtill::GetNicknameWithServerId(entry.nickName, entry.languageDivisionServerId);
}

int64_t NowTicks() {
    return TimeManager::ServerTimeKstNow().Ticks();
}

}  // namespace

REGISTER_COMPONENT(UIFinalTowerRankingListPopup);

void UIFinalTowerRankingListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("top3PhaseSlots", top3PhaseSlots);
    b("_rankingSlotsScrollView", _rankingSlotsScrollView);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_buttonClose", _buttonClose);
    b("_myRankingSlot", _myRankingSlot);
    b("_goDefaultTop3Wrap", _goDefaultTop3Wrap);
    b("_buttonBack", _buttonBack);
    b("_textTitle", _textTitle);
}

void UIFinalTowerRankingListPopup::OnOpen() {
    if (!_init) {
        _init = true;
        _buttonClose->SetOnClick(this, &UIFinalTowerRankingListPopup::OnClickClose);
    }
    Task<> loading = RankingInit();
}

void UIFinalTowerRankingListPopup::OnClose() {
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
}

void UIFinalTowerRankingListPopup::OnClickClose() {
    PopPanel();
}

void UIFinalTowerRankingListPopup::SetLoading(bool isLoading) {
    _goLoading->SetActive(isLoading);
    _goWrap->SetActive(!isLoading);
    _buttonClose->SetInteractable(!isLoading);
}

Task<> UIFinalTowerRankingListPopup::RankingInit() {
    SetLoading(true);
    _goDefaultTop3Wrap->SetActive(true);
    _buttonBack->GetNode().SetActive(false);
    _textTitle->SetText(Localization::Dev(TITLE_TEXT));

    const vantel::FinalTowerConstData& constants = *SharedData().finalTowerConstData;
    const vantel::ResponseFinalTowerRank answer =
        co_await Player::FinalTower::AsyncFinalTowerRank(constants.minRank - 1, constants.maxRank - 1);
    if (answer.successCode != 0 || !ActiveInHierarchy()) {
        co_return;
    }
    _rankingData = answer;
    ShowPodium(answer);

    _rankingUserDatas.clear();
    for (const vantel::FinalTowerRankingDto& entry : answer.ranking) {
        _rankingUserDatas.push_back({.UserName = NameWithServer(entry),
                                     .Value = static_cast<double>(entry.floor),
                                     .UpdateTime = NowTicks(),
                                     .CharacterId = entry.characterId,
                                     .ServerId = entry.languageDivisionServerId});
    }
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &UIFinalTowerRankingListPopup::OnUpdateRankingSlot,
        &UIFinalTowerRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
    ShowOwnRow(answer.myRanking);
    SetLoading(false);
}

void UIFinalTowerRankingListPopup::ShowPodium(const vantel::ResponseFinalTowerRank& answer) {
    for (size_t place = 0; place < top3PhaseSlots.size(); ++place) {
        UIRankingEventPhaseSlot& slot = *top3PhaseSlots[place];
        if (place >= answer.ranking.size()) {
            slot.SetUI(false, NO_AVATAR, static_cast<int>(place) + 1, "", "0", nullptr);
            continue;
        }
        const vantel::FinalTowerRankingDto& entry = answer.ranking[place];
        slot.SetUI(true, entry.appearanceType, entry.rank + 1, NameWithServer(entry),
                   ToString(entry.floor, "N0"), OpenSheet(entry.characterId, entry.languageDivisionServerId));
    }
}

void UIFinalTowerRankingListPopup::ShowOwnRow(const vantel::FinalTowerRankingDto& own) {
    if (own.floor <= 0) {
        _myRankingSlot->SetEmpty(NOT_RANKED_TEXT);
        _myRankingSlot->OnClickDetail(nullptr);
        return;
    }
    const std::string name = KvUtill::GetNicknameWithServerId(
        UserInfoManager::Instance().Account().GetUserName(), QXVantelManager::Instance().CharacterServer());
    _myRankingSlot->SetUI(own.rank + 1, {.UserName = name,
                                         .Value = static_cast<double>(own.floor),
                                         .UpdateTime = NowTicks(),
                                         .CharacterId = own.characterId,
                                         .ServerId = OWN_ROW_SERVER});
}

int UIFinalTowerRankingListPopup::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

void UIFinalTowerRankingListPopup::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row) {
    if (index < 0 || index >= OnGetRankingCount()) {
        row.GetNode().SetActive(false);
        return;
    }
    const UserRaidRankingData& data = _rankingUserDatas[static_cast<size_t>(index)];
    // Numbered by position, whatever the server's ranks.
    row.SetUI(index + 1, data);
    row.OnClickDetail(OpenSheet(static_cast<int>(data.CharacterId), data.ServerId));
    row.GetNode().SetActive(true);
}

}  // namespace ember
