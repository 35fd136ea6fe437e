#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/covenant/CovenantRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UICovenantofBloodListPopup;
class UICovenantofBloodRecordListPopup;
class UICovenantofBloodRewardPopup;
class UICovenantofBloodUserDetailPopup;
class UISeasonPassMoveIcon;
class ViewCovenantofBloodSlot;

/// The covenant of blood's hub: the player's own slot, the player's employer, the covenant slots with the
/// time each contract has left, and the ways to the reward, the fight records, the help and the shop.
/// Reached from the quick menu and after a covenant fight.
class UICovenantofBloodPanel : public UIManagedPanel {
public:
    /// Loads and shows the panel; with `isOpen` false it only reloads the panel already shown.
    void Open(bool isOpen);
    Task<> AsyncOpen(bool isOpen);
    void RefreshUI();
    Task<> AsyncCovenantFire(int targetCharacterId);

    /// The reward has filled up to its maximum, the pass's bonus aside.
    static bool IsMaxReward();

    const vantel::ResponseGetCovenant& MyCovenant() const { return _myCovenant; }
    int64_t LastRecordTicks() const { return _lastRecordTicks; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    void OnMinimize() override;
    void OnMaximize() override;
    /// The red dots of the full reward and of a record not yet seen; the covenants stay as the opening
    /// fetched them.
    void Redraw() override;

private:
    void ShowRecordReddot();
    void ShowRewardReddot();
    /// The reward fills by itself, no change of the state telling it: its dot waits for the moment.
    Routine RewardFillRoutine(int64_t fullTicks);
    void Init();
    void BindButtons();
    void InitUI();
    void RefreshMySlot();
    void RefreshEmployer();
    void RefreshCovenant(const vantel::CovenantUnitDto& covenant);
    void ConfirmFire(const vantel::CovenantUnitDto& covenant);
    void OnClickRecord();
    void OnClickClose();
    void SetReddot();
    Task<> AsyncLoadRecordReddot();
    void ShowTopBar(bool show);

    Ref<ViewCovenantofBloodSlot> _myViewCovenantofBloodSlot;
    std::vector<Ref<ViewCovenantofBloodSlot>> _viewCovenantofBloodSlots;
    Ref<Node> _goEmployerInfo;
    Ref<Image> _imageEmployer;
    Ref<Text> _textEmployerName;
    Ref<Text> _textEmployerStage;
    Ref<Button> _buttonEmployer;
    Ref<Node> _goEmptyText;
    Ref<Button> _buttonReward;
    Ref<Button> _buttonRecord;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonStore;
    Ref<Button> _buttonClose;
    Ref<Node> _goMainPage;
    Ref<Node> _goStorePage;
    Ref<Node> _rewardBoxReddot;
    Ref<Node> _recordReddot;
    Ref<UISeasonPassMoveIcon> _seasonPassIcon;

    Ref<UICovenantofBloodListPopup> _uICovenantofBloodListPopup;
    Ref<UICovenantofBloodRewardPopup> _uICovenantofBloodRewardPopup;
    Ref<UICovenantofBloodRecordListPopup> _uICovenantofBloodRecordListPopup;
    Ref<UICovenantofBloodUserDetailPopup> _uICovenantofBloodUserDetailPopup;

    RoutineSlot rewardFillRoutine;
    vantel::ResponseGetCovenant _myCovenant;
    int64_t _lastRecordTicks = 0;
    bool _isStore = false;
    bool isInitialized = false;
};

}  // namespace ember
