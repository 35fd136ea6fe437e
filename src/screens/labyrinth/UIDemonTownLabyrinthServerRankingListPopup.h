#pragma once

#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "player/rules/rankings/RankingData.h"
#include "screens/labyrinth/LabyrinthRankingType.h"
#include "screens/ranking_events/RankingListPanel.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {

class Text;
class Button;
class UIEnemyCharacterInfoPopup;
class UIItemSlot;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;
class UIServerRankingPhaseSlot;
class UITabButton;

/// The labyrinth season's rankings: the coins of the group's servers, and its attackers and defenders, each
/// with a podium, every entry in the server's order, the player's own row, the season's countdown and the
/// picture of the first place's reward.
class UIDemonTownLabyrinthServerRankingListPopup : public RankingListPanel {
public:
    /// Opens on the tab last shown.
    void Open();
    void OnTabBtnClick(int index);
    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row);

    LabyrinthRankingType CurTabType() const { return curTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void Init();
    void SetTabType(LabyrinthRankingType tab);
    Task<> CoinRankingInit();
    Task<> FlagBattleAttackerRankingInit();
    Task<> FlagBattleDefenderRankingInit();
    /// What the three loaders share; the tab says which call, podium and names.
    Task<> RankingInit(LabyrinthRankingType tab);
    void ShowPodium(LabyrinthRankingType tab);
    void ShowRows(LabyrinthRankingType tab);
    void ShowOwnRow(LabyrinthRankingType tab);
    void SetSeasonInfo();
    Task<> SeasonTimer(DateTime end, CancellationToken token);
    void SetRewardImage();
    void StopSeasonTimer();
    void ShowTabLook(LabyrinthRankingType tab);
    /// A refused tab says so; the tab shown before, if this opening showed one, comes back in view, else the
    /// popup closes.
    void OnTabRefused();
    void CloseUnopened();

    std::vector<Ref<UIServerRankingPhaseSlot>> serverTop3PhaseSlots;
    Ref<Node> _goDefaultTop3Wrap;
    Ref<Node> _goServerTop3Wrap;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIItemSlot> _imageRewardItem;
    Ref<Node> _goEmptyServer;
    std::optional<vantel::DemonTownLabyrinthRankingDto> _rankingData;
    LabyrinthRankingType curTabType = LabyrinthRankingType::Coin;
    /// The tab whose ranking this opening shows.
    std::optional<LabyrinthRankingType> _shownTab;
    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
};

}  // namespace ember
