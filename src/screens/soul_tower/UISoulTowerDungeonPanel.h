#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "player/models/ego/EgoDungeonCache.h"
#include "tables/values/DropItemData.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Node;
class Text;
class UIItemSlot;
class UISeasonPassMoveIcon;
class UITabButton;

namespace vantel {
struct EgoDungeonData;
}

/// The dungeon window: the soul tower, the ego dungeon and the final tower, a tab each. A tab shows the floor
/// or level to challenge next, its rewards, how the next entry is paid, and offers the entry, the auto climb
/// and the sweep of the last cleared floor.
class UISoulTowerDungeonPanel : public UIManagedPanel {
public:
    enum class TabType {
        SOUL = 0,
        EGO = 1,
        FINAL = 2,
        NONE = 3
    };

    /// Whether the ego dungeon has no level left to challenge, with `clearedLevels` levels behind the player
    /// and `levels` in the table. Guards the entry against reading past the table.
    static bool IsEgoDungeonFinished(int clearedLevels, size_t levels);
    /// Whether a tab's content lock is open.
    static bool IsTabOpen(TabType tab, bool showNotice);
    /// The first tab that is open, or the soul tower's when none is.
    static TabType FirstOpenTab();

    void SetUI();
    void Init();
    void RefreshUI(bool reset = false);
    void OnTabBtnClick(int index);

    void SoulDungeonRefreshUI();
    void EgoDungeonRefreshUI();
    void FinalTowerRefreshUI();

    void StartAutoPlay();
    void OnClickEgoDungeonEnter();
    void RunChallengeBtn();
    void StartFinalTowerAutoPlay();
    void OnClickAutoBattleCheckBox();
    void OnClickFinalTowerAutoBattleCheckBox();
    void SetAutoBattleCheck(bool isOn);
    void SetFinalTowerAutoBattleCheck(bool isOn);
    void UpdateDungeonData();

    bool IsOpen() const { return isOpen; }
    Ref<Button> ButtonSoulTowerChallenge() const { return _buttonSoulTowerChallenge; }
    Ref<Node> GoSoulDungeonWrap() const { return _goSoulDungeonWrap; }
    TabType CurTab() const { return curTabType; }
    int SoulTowerCurIndex() const { return _soulTowerCurIndex; }
    int SoulTowerBeforeIndex() const { return _soulTowerBeforeIndex; }
    int FinalTowerCurIndex() const { return _finalTowerCurIndex; }
    int FinalTowerBeforeIndex() const { return _finalTowerBeforeIndex; }
    bool IsEgoDungeonMax() const { return _isMax; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The chosen tab's floor or level, its rewards and how its next entry is paid, once the tower is read;
    /// the tab and the auto climb's switches stay.
    void Redraw() override;

private:
    Task<> TryOpen();
    Task<> EnterRoutine(vantel::EgoDungeonData dungeonData,
                        std::optional<Player::CreatedTimeDebuffCache> debuff);
    Routine FinalTowerTicketRemainTimeRoutine();
    void OnHelpBtnClick();
    void OnRankingBtnClick();
    void OnRewardBtnClick();
    void OnSoulTowerSweepBtnClick();
    void OnFinalTowerSweepBtnClick();
    /// The top bar of the tab on show.
    void ShowTabTopBar() const;
    void StartDungeonStage(int64_t stageId, bool autoBattle);
    void WatchFinalTowerAd();
    void GrantFinalTowerAdTicket();
    void AskFastSweep(int fast);
    void RunFastSweep(int fast);
    void ShowFastSweepResult(const std::vector<DropItemData>& rewards, int fast);

    Ref<Button> _buttonClose;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonReward;
    Ref<Button> _buttonRanking;
    Ref<Button> _buttonSoulTowerChallenge;
    Ref<Button> _buttonSoulTowerSweep;
    Ref<Button> _buttonEgoDungeonChallenge;
    Ref<Button> _buttonEgoDungeonReward;
    Ref<Button> _buttonFinalTowerChallenge;
    Ref<Button> _buttonFinalTowerSweep;
    std::vector<Ref<UITabButton>> _uITabButtons;
    Ref<Node> _goSoulDungeonWrap;
    Ref<Node> _goEgoDungeonWrap;
    Ref<Node> _goFinalTowerWrap;
    Ref<Node> _goSoulTowerSweepRewardWrap;
    Ref<Node> _goSoulTowerChallengeRewardWrap;
    Ref<Node> _goFinalTowerSweepRewardWrap;
    Ref<Node> _goFinalTowerChallengeRewardWrap;
    Ref<Node> _goEgoDungeonRewardBlcok;
    std::vector<Ref<UIItemSlot>> _uIItemSlotChallengeRewards;
    std::vector<Ref<UIItemSlot>> _uIItemSlotSweepRewards;
    std::vector<Ref<UIItemSlot>> _uIItemSlotFirstClearRewards;
    std::vector<Ref<UIItemSlot>> _uIItemSlotFinalTowerChallengeRewards;
    std::vector<Ref<UIItemSlot>> _uIItemSlotFinalTowerSweepRewards;
    Ref<Text> _textSoulTowerFloor;
    Ref<Text> _textSweep;
    Ref<Text> _textCost;
    Ref<Text> StageNameText;
    Ref<Text> _textFinalTowerFloor;
    Ref<Text> _textFinalTowerSweep;
    Ref<Text> _finalTowerTextCost;
    Ref<Text> _finalTowerTextRemainTime;
    Ref<Node> _goFreeText;
    Ref<Node> _goAdImage;
    Ref<Node> _goCostImage;
    Ref<Image> _imageCost;
    Ref<Node> _goFinalTowerAdImage;
    Ref<Node> _goFinalTowerCostImage;
    Ref<Image> _finalTowerImageCost;
    Ref<Node> _labelFinalTowerTicket;
    Ref<Node> _labelFinalTowerEnter;
    Ref<Node> _finalTowerTabLockObj;
    Ref<UISeasonPassMoveIcon> _egoDungeonSeasonPassIcon;
    Ref<UISeasonPassMoveIcon> _soulTowerSeasonPassIcon;
    Ref<Image> checkBox;
    Ref<Image> finalTowerCheckBox;

    bool _isInitialized = false;
    TabType curTabType = TabType::SOUL;
    bool isOpen = false;
    bool isAutoBattle = false;
    bool isFinalTowerAutoBattle = false;
    int _soulTowerCurIndex = 0;
    int _soulTowerBeforeIndex = -1;
    bool _isSoulTowerFree = false;
    bool _isSoulTowerAd = false;
    int64_t _soulTowerStageId = 0;
    int64_t _egoDungeonStageId = 0;
    int64_t _finalTowerStageId = 0;
    int _finalTowerCurIndex = 0;
    int _finalTowerBeforeIndex = -1;
    bool _isFinalTowerTicket = false;
    bool _isFinalTowerAd = false;
    bool _isMax = false;
    RoutineSlot finalTowerTicketRoutine;
    /// The opening whose fast sweep waits on its upload. Its result is still to come, so no floor of the
    /// final tower starts under it; a closing ends the wait, and the result is then never shown.
    PanelOpening finalTowerSweepAwaited;
};

}  // namespace ember
