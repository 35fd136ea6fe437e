#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class PresetCache;
}

namespace ember {

class Image;
class Text;
class UIDarkPowerAcquirePopup;
class UITabButton;
class UIUserPassiveSlot;
struct DarkPowerInfoData;

/// The ladder of dark powers: the next step with its three passives, one of which is acquired, the tabs that
/// each keep a ladder, and the reset of every step for blue gems.
class UIDarkPowerPanel : public UIManagedPanel {
public:
    void RefreshUI();

    int64_t CurDarkPowerId() const { return curDarkPowerId; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    void OnDisable() override;
    /// The next step, its passives and its level, and the tab equipped, from the state now; a strike under
    /// way moves the page on by itself, at its flash, and a tab being equipped keeps its mark.
    void Redraw() override;

private:
    void OnEquippedPassiveTabBtnClick(int index);
    void OnPassiveSlotClick(UIUserPassiveSlot& slot);
    void AcquireChosen(UIDarkPowerAcquirePopup& popup);
    void OnResetBtnClick();
    void BuyReset();
    void ResetAll();
    void OnInfoBtnClick();
    void OnTotalPassiveInfoBtnClick();
    /// The show of an acquisition, with the choice made, or of a reset: a strike, a flash, then a notice.
    Routine StrikeRoutine(int64_t darkPowerId, std::optional<int> choice);
    static void ShowStrikeNotice(int64_t darkPowerId, int order, std::optional<int> choice);
    /// The flash's end: the page redrawn, the power counted and the notice; also when the strike is cut
    /// short.
    void FinishStrike();
    /// Marks the tab at once; a refusal puts the mark back on the tab still equipped.
    Routine EquipTabRoutine(std::shared_ptr<Player::PresetCache> preset, int index);

    std::vector<Ref<UITabButton>> _tabBtnList;
    Ref<Image> DevilImage;
    Ref<Node> SelectPage;
    Ref<Node> CompletePage;
    std::vector<Ref<UIUserPassiveSlot>> PassiveSlotList;
    std::vector<Ref<Text>> PassiveNameTextList;
    Ref<Text> DescText;
    Ref<Node> WhiteEffectObj;

    std::vector<const DarkPowerInfoData*> sortedPowerDataList;
    int64_t curDarkPowerId = 0;
    int chosenIndex = 0;
    RoutineSlot resetRoutine;
    RoutineSlot acquireRoutine;
    RoutineSlot equipTabRoutine;
    int markedTabIndex = 0;
    /// The strike under way, which hiding the panel finishes at once.
    struct Strike {
        int64_t darkPowerId = 0;
        int order = 0;
        std::optional<int> choice;
    };
    std::optional<Strike> runningStrike;
};

}  // namespace ember
