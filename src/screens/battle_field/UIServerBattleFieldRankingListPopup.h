#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "player/rules/rankings/RankingData.h"
#include "screens/battle_field/WorldBattleFieldRankingType.h"
#include "screens/ranking_events/RankingListPanel.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

// The season ranking list of the world battle field's group of servers.

namespace ember::ServerBattleFieldRanking {

/// Opens the list, when it is at hand.
void Open();

}  // namespace ember::ServerBattleFieldRanking

namespace ember {

class Button;
class Text;
class UIEnemyCharacterInfoPopup;
class UIItemSlot;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;
class UIServerRankingPhaseSlot;
class UIShockTroopRankingPhaseSlot;
class UITabButton;

/// The world battle field season's rankings of the player's group: its characters, shock troops and servers,
/// and with flag battles their attackers and defenders. A troop or a server opens the list of its own
/// characters. Each list has a podium, every entry in the server's order and the player's own row, beside the
/// group's servers, the season's countdown and the first place's reward.
class UIServerBattleFieldRankingListPopup : public RankingListPanel {
public:
    /// The lists that the popup shows: one a tab, and the two that a troop or a server opens.
    enum class RankingList {
        GroupCharacters,
        GroupShockTroops,
        GroupServers,
        Attackers,
        Defenders,
        ServerCharacters,
        ShockTroopMembers,
    };

    /// Opens on the tab last shown, reloaded.
    void Open();
    void OnTabBtnClick(int index);
    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row);

    WorldBattleFieldRankingType CurTabType() const { return curTabType; }
    RankingList ShownList() const { return shownList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override;

private:
    void Init();
    void SetTabType(WorldBattleFieldRankingType tab);
    Task<> GroupCharacterRankingInit();
    Task<> GroupShockTroopRankingInit();
    Task<> GroupServerRankingInit();
    Task<> FlagBattleAttackerRankingInit();
    Task<> FlagBattleDefenderRankingInit();
    Task<> ServerMemberRankingInit();
    Task<> ShockTroopMemberRankingInit();
    /// What the seven loaders share; the list says which call, podium, names and actions.
    Task<> RankingInit(RankingList list);
    Task<vantel::WorldBattleFieldRankingDto> Request(RankingList list) const;
    void ShowFrame(RankingList list);
    void ShowPodium(RankingList list, const vantel::WorldBattleFieldRankingDto& answer);
    void ShowRows(RankingList list, const vantel::WorldBattleFieldRankingDto& answer);
    void ShowOwnRow(RankingList list, const std::optional<vantel::WorldBattleFieldRankingData>& own);
    /// What a tap on an entry of a group list does.
    std::function<void()> EntryAction(RankingList list, const vantel::WorldBattleFieldRankingData& entry);
    void OpenShockTroopMembers(int shockTroopId);
    void OpenServerCharacters(int serverId);
    void OnClickBack();
    /// A refused list says so and gives back the list shown before it, or closes a popup that showed none.
    void OnRankingRefused();
    void SetRewardImage();
    void SetSeasonInfo();
    Task<> BattleFieldTimer(CancellationToken token);
    void StopSeasonTimer();

    std::vector<Ref<UIShockTroopRankingPhaseSlot>> shockTroopTop3PhaseSlots;
    std::vector<Ref<UIServerRankingPhaseSlot>> serverTop3PhaseSlots;
    Ref<Node> _goDefaultTop3Wrap;
    Ref<Node> _goShockTroopTop3Wrap;
    Ref<Node> _goServerTop3Wrap;
    Ref<Button> _buttonBack;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIItemSlot> _imageRewardItem;

    /// A list as its answer showed it.
    struct ShownRanking {
        RankingList list;
        WorldBattleFieldRankingType tab;
        bool isDetail;
        int shockTroopId;
        int serverId;
        /// A server's characters keep the title of the list that opened them.
        std::string title;
    };

    WorldBattleFieldRankingType curTabType = WorldBattleFieldRankingType::character;
    /// The last list shown since the opening; none while the first one loads.
    std::optional<ShownRanking> _lastShown;
    RankingList shownList = RankingList::GroupCharacters;
    /// Counts the loads begun: only the answer of the last one is shown.
    int latestLoad = 0;
    bool _isDetail = false;
    int _selectShockTroopId = -1;
    int _selectServerId = -1;
    int _groupId = -1;
    std::optional<vantel::WorldBattleFieldRankingDto> _rankingData;
    Ref<UIEnemyCharacterInfoPopup> _uIEnemyCharacterInfoPopup;
    std::optional<CancellationSource> _timerCts;
};

}  // namespace ember
