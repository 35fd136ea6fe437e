#include "screens/results/UIBulkUpgradeResultPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/RewardSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/UISound.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* OPEN_SOUND = "ZR_UI_open";
const Color FLASH_COLOR{1, 1, 1, 1};

}  // namespace

REGISTER_COMPONENT(UIBulkUpgradeResultPopup);

void UIBulkUpgradeResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("RootBg", RootBg);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("RootItemSlot", RootItemSlot);
    b("ItemSlotScrollViewObj", ItemSlotScrollViewObj);
    b("RootItemSlotScrollViewContents", RootItemSlotScrollViewContents);
    b("ItemSlotPrefab", ItemSlotPrefab);
    b.Optional("ConfirmBtnText", confirmBtnText);
    b.Optional("_textRemainTime", _textRemainTime);
    b.Handler("OnClickStopAutoGacha", &UIBulkUpgradeResultPopup::OnClickStopAutoGacha);
}

void UIBulkUpgradeResultPopup::SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                                         const std::string& desc, float delaySeconds, bool showFx,
                                         bool /*isNewEvent*/) {
    _callback = nullptr;
    DisableSlotAll();
    InitConfirmText();
    Node& root = GetRootItemSlot(static_cast<int>(rewards.size()));

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < rewards.size(); ++i) {
        UIItemSlot& slot = GetAvailableItemSlot(root, static_cast<int>(i));
        ShowReward(slot, rewards[i]);
        const Decimal bonus = rewards[i].ItemBonusCount;
        if (bonus > 0) {
            Ref<Text> count = slot.GetNode().FindDescendant("CountText")->GetComponent<Text>();
            count->GetNode().SetActive(true);
            count->SetText(count->GetText() + "(<color=#61D78A>+" + CommonUI::GetCostText(bonus) +
                           "</color>)");
        }
        shown.emplace_back(&slot.GetNode());
    }

    TitleText->SetColor(CommonUI::GetCustomColor(CustomColorType::GOLDEN));
    CommonUI::SetText(TitleText, title);
    CommonUI::SetText(DescText, desc);
    if (ActiveInHierarchy()) {
        StartRoutine(showSlotRoutine, ShowSlotRoutine(std::move(shown), showFx, delaySeconds));
    }
    PlayUISound(OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                                         const std::string& desc, std::function<void()> onClose,
                                         float delaySeconds, bool showFx) {
    SetItemUI(rewards, title, desc, delaySeconds, showFx, /*isNewEvent=*/true);
    _callback = std::move(onClose);
}

void UIBulkUpgradeResultPopup::SetTextConfirmBtn(const std::string& text) {
    if (confirmBtnText) {
        confirmBtnText->SetText(text);
    }
}

void UIBulkUpgradeResultPopup::OnClickStopAutoGacha() {
    // The draw pages that repeat on their own are not in the game, so there is no draw to stop.
    OnBackBtnClick();
}

void UIBulkUpgradeResultPopup::OnItemSlotClick(UIItemSlot& slot) {
    RewardScreens::OpenItemInfo(slot.ItemId(), slot.ItemCount());
}

void UIBulkUpgradeResultPopup::OnClose() {
    if (_callback) {
        _callback();
    }
}

void UIBulkUpgradeResultPopup::InitConfirmText() {
    if (_textRemainTime) {
        _textRemainTime->SetActive(false);
    }
    if (confirmBtnText) {
        confirmBtnText->SetActive(true);
    }
}

Node& UIBulkUpgradeResultPopup::GetRootItemSlot(int count) {
    const bool scrolls = count >= FIXED_ROW_SLOTS;
    RootItemSlot->SetActive(!scrolls);
    ItemSlotScrollViewObj->SetActive(scrolls);
    return scrolls ? *RootItemSlotScrollViewContents : *RootItemSlot;
}

UIItemSlot& UIBulkUpgradeResultPopup::GetAvailableItemSlot(Node& root, int index) {
    if (index >= static_cast<int>(itemSlotPool.size())) {
        itemSlotPool.emplace_back(ItemSlotPrefab.Instantiate<UIItemSlot>(&root));
    }
    UIItemSlot& slot = *itemSlotPool[static_cast<size_t>(index)];
    slot.GetNode().SetParent(&root);
    slot.GetNode().SetAsLastSibling();
    return slot;
}

void UIBulkUpgradeResultPopup::DisableSlotAll() {
    for (const Ref<UIItemSlot>& slot : itemSlotPool) {
        slot->GetNode().SetActive(false);
    }
}

Routine UIBulkUpgradeResultPopup::ShowSlotRoutine(std::vector<Ref<Node>> slots, bool showFx,
                                                  float delaySeconds) {
    for (const Ref<Node>& slot : slots) {
        slot->SetActive(false);
    }
    if (showFx) {
        CommonUI::AddRectangeFx(FLASH_COLOR, RootBg.Get());
    }
    for (const Ref<Node>& slot : slots) {
        slot->SetActive(true);
        if (showFx) {
            CommonUI::AddRectangeFx(FLASH_COLOR, slot.Get());
        }
        if (delaySeconds > 0) {
            co_await WaitSecondsRealtime(delaySeconds);
        }
    }
}

}  // namespace ember
