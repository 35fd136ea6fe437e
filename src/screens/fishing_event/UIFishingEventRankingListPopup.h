#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "player/rules/rankings/RankingData.h"
#include "screens/ranking_events/RankingListPanel.h"
#include "sdk/cloud/fishing_event/FishingEventRecords.h"

namespace ember {

class Button;
class Image;
class Text;
class UIEnemyCharacterInfoPopup;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;
class UIShockTroopRankingPhaseSlot;
class UITabButton;

enum class FishingEventRankingType {
    Character = 0,
    ShockTroop = 1,
};

/// The fishing event's rankings of the server group: the players, and the shock troops, from whom a troop's
/// members can be opened and left again. A podium, the whole list, the player's own row, the first place's
/// reward with the way to the reward table, the group's servers and the season's time left.
class UIFishingEventRankingListPopup : public RankingListPanel {
public:
    static constexpr int NO_SHOCK_TROOP = -1;

    /// Each call loads afresh, and leaves a troop's members.
    void SetTabType(FishingEventRankingType type);

    Task<> GroupCharacterRankingInit();
    Task<> GroupShockTroopRankingInit();
    Task<> ShockTroopMemberRankingInit();

    void SetRewardImage();
    void SetSeasonInfo();
    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row);

    FishingEventRankingType CurTabType() const { return curTabType; }
    bool IsDetail() const { return _isDetail; }
    int SelectShockTroopId() const { return _selectShockTroopId; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    enum class View {
        Characters,
        ShockTroops,
        Members,
    };

    /// What the popup showed last, which a refused load leaves in view.
    struct Shown {
        View view;
        FishingEventRankingType tab;
        int shockTroopId;
        vantel::ResponseFishingEventRankingDto ranking;
    };

    void Init();
    void ChooseTab(FishingEventRankingType type);
    void OpenMembers(int shockTroopId);
    void LeaveMembers();
    /// Shows the view loading; the number it gives names this load among the popup's loads.
    int BeginLoad(View view);
    Task<std::optional<vantel::ResponseFishingEventRankingDto>> AnswerOf(
        int load, Task<vantel::ResponseFishingEventRankingDto> request);
    /// Says so, and shows again what was shown, or closes when nothing was.
    void OnRankingRefused();
    void EndLoad();
    void Show(View view, const vantel::ResponseFishingEventRankingDto& ranking);
    void ShowPodium(View view, const vantel::ResponseFishingEventRankingDto& ranking);
    void ShowRows(View view, const vantel::ResponseFishingEventRankingDto& ranking);
    void ShowOwnRow(View view, const vantel::ResponseFishingEventRankingDto& ranking);
    Routine UpdateTimeText();

    std::vector<Ref<UIShockTroopRankingPhaseSlot>> shockTroopTop3PhaseSlots;
    Ref<Node> _goTop3Wrap;
    Ref<Node> _goShockTroopTop3Wrap;
    Ref<Button> _buttonBack;
    std::vector<Ref<UITabButton>> TabList;
    std::vector<Ref<Button>> TabBtnList;
    Ref<Button> _buttonRewardItem;
    Ref<Image> _imageRewardItem;
    Ref<UIEnemyCharacterInfoPopup> _uIEnemyCharacterInfoPopup;
    bool _isDetail = false;
    int _selectShockTroopId = NO_SHOCK_TROOP;
    int latestLoad = 0;
    vantel::ResponseFishingEventRankingDto _rankingData;
    FishingEventRankingType curTabType = FishingEventRankingType::Character;
    std::optional<Shown> _shown;
    RoutineSlot _timeCor;
};

}  // namespace ember
