#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/input/InputManager.h"
#include "engine/base/Enum.h"
#include "player/wording/StatLines.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class UIButton;
class UIEquipmentInfoPopupStatSlot;
class UIEquipmentSlot;
class UIItemSlot;
class UIReuseScrollView;
class ViewEquipmentUpgradeChance;

NAMED_ENUM(EquipmentUpgradePopupType,
    NORMAL = 0,
    BLESSED = 1,
);

/// Upgrades one chosen piece with a scroll in place of gold and stones. A normal scroll tries one level at
/// the usual chance and loses nothing; a blessed one, with a large fee in gold, gains up to three levels by
/// its table and never loses the piece. The player picks the piece, sees its stats now and after, the
/// scroll held and the chances, and confirms.
class UIBlessedEquipmentUpgradePopup : public UIManagedPanel {
public:
    static constexpr float BLESSED_HEIGHT = 1300;
    static constexpr float NORMAL_HEIGHT = 1245;

    void SetUI(EquipmentUpgradePopupType popupType);
    void RefreshUI(bool reset);
    void OnEquipmentSlotClick();
    void OnUpgradeBtnClick();
    void UpgradeEquipment();

    int64_t SelectedDBKey = 0;

    EquipmentUpgradePopupType PopupType() const { return curPopupType; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

private:
    void ShowSelection();
    void ShowStats(bool reset);
    void ShowBlessed();
    void ShowNormal();
    void ShowChance(size_t row, std::string_view title, double chance);
    int64_t ScrollId() const;
    void AfterUpload(bool isStored);
    void StartUpgradeRoutine(int result);
    Routine UpgradeRoutine(int result);
    int StatLineCount() const;
    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& slot);

    std::vector<Ref<ViewEquipmentUpgradeChance>> _viewEquipmentUpgradeChances;
    Ref<RectTransform> _rectTransform;
    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<UIItemSlot> MaterialSlot;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatDescListView;
    Ref<Node> EmptyStatTextObj;
    Ref<Text> UpgradeChanceText;
    Ref<Node> UpgradeCostObj;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> UpgradeBtn;

    EquipmentUpgradePopupType curPopupType = EquipmentUpgradePopupType::NORMAL;
    EquipmentStatDesc desc;
    Ref<Node> slotFx;
    RoutineSlot upgradeRoutine;
    /// Held from a blessed upgrade until its upload answers.
    std::optional<InputLock> uploadLock;
    int pendingResult = 0;
};

}  // namespace ember
