#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Routine.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/types/BossDollType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;
namespace vantel {
class VantelButton;
struct BossDollEquipmentSlotUpgradeData;
}  // namespace vantel

/// A row of materials that some popups let the player pick from. Each setter returns the row, so that calls
/// chain; the slot upgrade switches every part of the choice off.
class ViewBossDollUpgradeMaterialItemSlot : public Component {
public:
    ViewBossDollUpgradeMaterialItemSlot& SetTextItemName(std::string_view text);
    ViewBossDollUpgradeMaterialItemSlot& SetTextItemAmount(std::string_view text);
    ViewBossDollUpgradeMaterialItemSlot& SetActiveBlock(bool isActive);
    ViewBossDollUpgradeMaterialItemSlot& SetActiveUnSelected(bool isActive);
    ViewBossDollUpgradeMaterialItemSlot& SetActive(bool isActive);
    ViewBossDollUpgradeMaterialItemSlot& SetEnableSelectedButton(bool isEnabled);
    ViewBossDollUpgradeMaterialItemSlot& SetActiveChangeIcon(bool isActive);
    /// Replaces every action of the selected button; none removes them all.
    ViewBossDollUpgradeMaterialItemSlot& OnClickSelected(std::function<void()> action);
    /// Replaces the action of the take-out button, as `OnClickSelected` does.
    ViewBossDollUpgradeMaterialItemSlot& OnClickUnSelected(std::function<void()> action);
    /// Whether the row's buttons take a tap; they stay where they are either way.
    ViewBossDollUpgradeMaterialItemSlot& SetInteractable(bool isInteractable);
    float AmounTextScale() const;

    Ref<UIItemSlot> UIItemSlot;

    void Bind(Bindings& b) override;

private:
    void OnSelectedClick();
    void OnUnSelectedClick();

    Ref<Text> _textItemName;
    Ref<Text> _textItemAmount;
    Ref<Node> _goBlock;
    Ref<Node> _goUnSelected;
    Ref<Node> _goChangeIcon;
    Ref<vantel::VantelButton> ButtonUnSelected;
    Ref<Button> ButtonSelected;
    std::function<void()> onSelected;
    std::function<void()> onUnSelected;
};

/// Raises a boss doll's further equipment slots a star at a time. Which slot and star come next, the chance,
/// the tries after which success is sure, and the materials all come from the next row of the server's table;
/// a roll decides, the whole save is uploaded, and a short flash shows the outcome.
class UIBossDollSlotUpgradePopup : public UIManagedPanel {
public:
    void SetUI(BossDollType pBossDollType);
    void RunUpgrade();

    const vantel::BossDollEquipmentSlotUpgradeData* UpgradeData() const { return upgradeData; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The next star's slot, chance, tries and the materials held against their need; the list keeps its
    /// place, and a flash in flight is left to end.
    void Redraw() override;

private:
    struct Look {
        Ref<Node> slot;
        Ref<Image> icon;
        Ref<Image> star;
        Ref<Text> starNum;
    };

    /// Draws the next row; `resetList` puts the materials at their top.
    void Draw(bool resetList);
    void OnUpdateItem(int index, ViewBossDollUpgradeMaterialItemSlot& row);
    int OnGetItemCount() const { return static_cast<int>(mailBundleDtos.size()); }
    void ShowLook(const Look& look, int itemType, int64_t stars, bool alwaysShowStar);
    /// The doll's last slot at the star it reached, once no row is left to raise it.
    void ShowTopSlot();
    /// Uploads what the roll wrote, then plays the outcome.
    void SaveAndShow(bool isSuccess, int64_t levelAfter,
                     const vantel::BossDollEquipmentSlotUpgradeData& tried);
    Routine UpgradeRoutine(vantel::BossDollEquipmentSlotUpgradeData tried, std::function<void()> callBack);
    void ShowResult(bool isSuccess, int64_t levelAfter, int itemType);

    bool initFlag = false;
    BossDollType bossDollType = BossDollType::NONE;
    const vantel::BossDollEquipmentSlotUpgradeData* upgradeData = nullptr;
    std::vector<vantel::MailBundleDto> mailBundleDtos;
    RoutineSlot upgradeRoutine;

    Ref<Node> bossDollCanvas;
    Look prev;
    Look next;
    Ref<Node> arrow;
    Look single;
    Look upgrade;
    Ref<Node> desc;
    Ref<Node> descIsMaxLevel;
    Ref<Node> showUpgradePerList;
    Ref<Text> upgradeSuccessPer;
    Ref<Text> upgradeTryCnt;
    Ref<Node> materialList;
    Ref<UIReuseScrollView> materialListView;
    Ref<UIButton> upgradeBtn;
    Ref<Button> helpBtn;
};

}  // namespace ember
