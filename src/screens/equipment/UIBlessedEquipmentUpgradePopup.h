#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "screens/equipment/UIEquipmentPickPopup.h"

namespace ember {

class RectTransform;
class Text;
class UIButton;
class ViewEquipmentUpgradeChance;

NAMED_ENUM(EquipmentUpgradePopupType,
    NORMAL = 0,
    BLESSED = 1,
);

/// Upgrades one chosen piece with a scroll in place of gold and stones. A normal scroll tries one level at
/// the usual chance and loses nothing; a blessed one, with a large fee in gold, gains up to three levels by
/// its table and never loses the piece. The player picks the piece, sees its stats now and after, the
/// scroll held and the chances, and confirms.
class UIBlessedEquipmentUpgradePopup : public UIEquipmentPickPopup {
public:
    static constexpr float BLESSED_HEIGHT = 1300;
    static constexpr float NORMAL_HEIGHT = 1245;

    void SetUI(EquipmentUpgradePopupType popupType);
    void RefreshUI(bool reset) override;
    void OnUpgradeBtnClick();
    void UpgradeEquipment();

    EquipmentUpgradePopupType PopupType() const { return curPopupType; }

    void Bind(Bindings& b) override;

protected:
    int64_t StatusItemId() const override;
    bool Offers(const UserEquipmentInfo& piece) const override;
    void AfterUpload(bool isStored) override;

private:
    void ShowBlessed();
    void ShowNormal();
    void ShowChance(size_t row, std::string_view title, double chance);
    int64_t ScrollId() const;
    void StartUpgradeRoutine(int result);
    Routine UpgradeRoutine(int result);

    std::vector<Ref<ViewEquipmentUpgradeChance>> _viewEquipmentUpgradeChances;
    Ref<RectTransform> _rectTransform;
    Ref<Text> UpgradeChanceText;
    Ref<Node> UpgradeCostObj;
    Ref<UIButton> UpgradeBtn;

    EquipmentUpgradePopupType curPopupType = EquipmentUpgradePopupType::NORMAL;
    int pendingResult = 0;
};

}  // namespace ember
