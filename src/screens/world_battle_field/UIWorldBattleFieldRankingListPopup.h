#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "player/rules/rankings/RankingData.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;
class UIShockTroopRankingPhaseSlot;

/// The score ranking of the world battle field monster whose detail is open: characters of every server of
/// the group for an ordinary monster, shock troops for a boss, and from a troop the ranking of its members
/// and back. Each name carries its server; a character's name opens that character's sheet on its server.
class UIWorldBattleFieldRankingListPopup : public UIManagedPanel {
public:
    static constexpr int NO_SHOCK_TROOP = -1;

    Task<> RankingInit();
    Task<> ShockTroopRankingInit();
    Task<> ShockTroopMemberRankingInit();

    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot);

    bool IsShockTroop() const { return _isShockTroop; }
    int SelectShockTroopId() const { return _selectShockTroopId; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    enum class View {
        Players,
        ShockTroops,
        Members
    };

    void Init();
    void OnClickBack();
    /// From the troop ranking, by the podium, the own row or a list row.
    void OpenMembers(int shockTroopId);
    void BeginLoad(View view);
    void EndLoad();
    void Show(View view, const vantel::WorldBattleFieldRankingDto& ranking);
    void ShowPodium(View view, const vantel::WorldBattleFieldRankingDto& ranking);
    void ShowRows(View view, const vantel::WorldBattleFieldRankingDto& ranking);
    void ShowOwnRow(View view, const vantel::WorldBattleFieldRankingDto& ranking);

    std::vector<Ref<UIRankingEventPhaseSlot>> top3PhaseSlots;
    std::vector<Ref<UIShockTroopRankingPhaseSlot>> shockTroopTop3PhaseSlots;
    Ref<UIReuseScrollView> _rankingSlotsScrollView;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    Ref<Button> _buttonClose;
    Ref<UIRankingEventRankingSlot> _myRankingSlot;
    Ref<Node> _goDefaultTop3Wrap;
    Ref<Node> _goShockTroopTop3Wrap;
    Ref<Button> _buttonBack;
    Ref<Text> _textTitle;
    bool _init = false;
    bool _isShockTroop = false;
    int _selectShockTroopId = NO_SHOCK_TROOP;
    std::vector<UserRaidRankingData> _rankingUserDatas;
    vantel::WorldBattleFieldRankingDto _rankingData;
};

}  // namespace ember
