#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/base/TextId.h"
#include "player/rules/rankings/RankingData.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;
class UIShockTroopRankingPhaseSlot;

/// The score ranking of the battle field monster whose detail is open: players for an ordinary monster,
/// shock troops for a boss, and from a troop the ranking of its members and back. A podium, the whole list
/// and the player's own (or own troop's) row; a player's name opens that player's sheet.
class UIBattleFieldRankingListPopup : public UIManagedPanel {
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
    /// A refused load says so in place of the loading text, and the popup may be closed.
    void FailLoad();
    void SetLoadingText(TextId text);
    void Show(View view, const vantel::BattleFieldRankingDto& ranking);
    void ShowPodium(View view, const vantel::BattleFieldRankingDto& ranking);
    void ShowRows(View view, const vantel::BattleFieldRankingDto& ranking);
    void ShowOwnRow(View view, const vantel::BattleFieldRankingDto& ranking);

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
    vantel::BattleFieldRankingDto _rankingData;
};

}  // namespace ember
