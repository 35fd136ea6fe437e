#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "screens/summon/SummonReveal.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class RectTransform;
class UIBeastDemonSummonPopupSlot;
class UIGachaSlotSummonButton;
class UIResValue;

/// The results of a beast demon summon, revealed slot by slot, and drawing again from here by hand or in an
/// automatic repeat that stops when the bag is full, the player cannot pay or the server refuses.
class UIBeastDemonSummonPopup : public UIManagedPanel {
public:
    void SetUI(SummonType type, int64_t itemId, std::vector<SummonData> resultList);
    void SetCloseEvent(std::function<void()> callback) { _callback = std::move(callback); }
    Task<> AfterSummonBtnClick(int count, bool showNotice);
    void FinishSummon();
    void OnAutoGachaBtnClick();
    static bool IsAutoGachaState();
    static void SetAutoGachaState(bool state);
    void UpateAutoGachaBtnUI();

    int LastCostId() const { return _lastCostId; }
    int LastSummonCount() const { return _lastSummonCount; }
    bool IsRevealing() const { return summonRoutine.IsRunning(); }

    void Bind(Bindings& b) override;
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnBackBtnClick() override;
    /// Hidden under a window, the popup lost the routine of its reveal, or of its next automatic draw, or
    /// took a draw's answer without revealing it: it reveals the results held and goes on from their end.
    void OnMaximize() override;

protected:
    /// The prices of drawing again and whether the bag pays them, once the buttons show; a reveal runs on.
    void Redraw() override;

private:
    Routine SummonRoutine();
    /// A hidden popup cannot run the reveal; it starts once the popup shows again.
    void StartReveal();
    void ShowSummonButtons();

    TemplateRef slotTemplate;
    std::vector<Ref<RectTransform>> PosList;
    Ref<Node> RootSummonBtn;
    std::vector<Ref<UIGachaSlotSummonButton>> gachaSummonButtons;
    Ref<UIResValue> ResValue;
    Ref<Button> CloseBtn;
    Ref<Node> AutoGachaObj;
    Ref<Node> AutoGachaCheckObj;

    SummonType summonType = SummonType::BEAST_DEMON;
    std::vector<Ref<UIBeastDemonSummonPopupSlot>> slotList;
    std::vector<SummonData> resultList;
    RoutineSlot summonRoutine;
    int64_t itemId = 0;
    std::function<void()> _callback;
    int _lastSummonCount = -1;
    int _lastCostId = -1;
    /// A draw's answer is awaited: showing the popup again must not replay a reveal that draws once more.
    bool drawIsOut = false;
};

/// Shows how many places are free when `count` more beast demons do not fit in the bag.
bool RefusesFullBag(int count);

/// The results of one draw as the popup shows them.
std::vector<SummonData> BeastDemonSummonResults(const std::vector<int>& receivedBeastDemonIds);

}  // namespace ember
