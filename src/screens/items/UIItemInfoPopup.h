#pragma once

#include <functional>

#include "engine/base/Decimal.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Node;
class ScrollView;
class Sprite;
class Text;
class UIButton;
class UIItemSlot;
class UISkillSlot;
class Image;
struct ItemInfoData;
enum class ItemLinkType;
enum class EquipmentUpgradePopupType;
namespace vantel {
enum class MissionPassMissionType;
}

/// The details of one item, and the place where the player uses it.
class UIItemInfoPopup : public UIManagedPanel {
public:
    /// The item form: what the item is, with its use buttons when `canUseItem` and it is a consumable.
    void SetUI(int64_t itemId, Decimal count, bool canUseItem, bool isCustom = false);
    /// The single use button runs `callback` instead of the item's own action when `isCustom`.
    void SetUI(int64_t itemId, Decimal count, bool canUseItem, bool isCustom, std::function<void()> callback);
    /// Only to look at: any picture with a free name and text. It shows no item, and so follows nothing.
    void SetUI(const Sprite& icon, std::string_view itemName, std::string_view itemInfo);

    void Bind(Bindings& b) override;

    /// 0 in the display-only form.
    int64_t ItemId = 0;

protected:
    /// The count that the player holds, in the form that counts it, the skill book's level and the words, in
    /// the number format of the moment; the text stays where it was scrolled to.
    void Redraw() override;

private:
    void ShowUseGroup(bool isShown);
    void ShowSingleUseButton(bool isSingle);
    void ShowPage(const ItemInfoData& item, Decimal count);
    void ShowButtonLooks(bool isOn);
    /// The words stay where they were scrolled to.
    void ShowText(std::string_view name, std::string_view desc);
    void ScrollToTheTop();
    void Refresh();

    void OnUseBtnClick();
    void OnAllUseBtnClick();
    void OnAllUseNotLimitBtnClick();
    void OnDisassembleBtnClick();
    void OnChanceBtnClick();

    void UseItem(int count);
    /// Uses the item by its kind. False when the use asks first or ends without a change to show.
    bool UseByKind(const ItemInfoData& item, int uses);
    void UseSkillBook(const ItemInfoData& item, int uses);
    void AskBeforeBuffPotion(const ItemInfoData& item);
    void UseBuffPotion();
    /// False when the book's row is missing, which ends the use without a refresh.
    bool ReadStatBooks(const ItemInfoData& item, int uses);
    void DrinkExpPotions(int uses, int minutesEach);
    void CloseWhenUsedUp();
    void OpenOrbScroll(int64_t scrollItemId);
    void OpenScrollUpgrade(EquipmentUpgradePopupType type);
    /// After the socket or scroll screen that a use opened: the item again while one is left.
    void AfterEquipmentGrowth();
    void OpenSummonBoxes(const ItemInfoData& item, int uses);
    void OpenGachaBoxes(ItemLinkType link, int uses);
    void AfterSummonItems();
    void TakeOfflineReward(int uses, int minutesEach, vantel::MissionPassMissionType quest);
    void ResetRelics();
    void AskBeforeOrdealReset();
    void ResetOrdealDungeon();
    void DisassembleSkillBook();
    void DisassembleSkillBookAll();
    void DisassembleSkillBooks(int books);

    Ref<Node> useBtnGroup;
    Ref<UIButton> UseBtn;
    Ref<UIButton> oneUseBtn;
    Ref<UIButton> allUseBtn;
    Ref<UIButton> disassembleBtn;
    Ref<Text> allUseText;
    Ref<Node> InfoPage;
    Ref<Node> SkillBookPage;
    Ref<UIItemSlot> ItemSlot;
    Ref<UIItemSlot> SkillItemSlot;
    Ref<UISkillSlot> SkillInfoSlot;
    /// The picture of the display-only form.
    Ref<Image> itemIcon;
    Ref<Text> NameText;
    Ref<Text> DescText;
    Ref<ScrollView> ContentsRt;
    Ref<Node> ChanceButton;

    Decimal thisItemCnt;
    bool canUseItem = false;
    bool _isCustom = false;
    /// The item form opened for use counts what the player holds; others count what their opener gave.
    bool showsHeldCount = false;
    std::function<void()> _callback;
};

}  // namespace ember
