/*
 * Fills a purchase question with a message, one or two price rows and two buttons. Both `SetUI`
 * overloads end in the longer one, and row `n` is the `n`th entry of the object, image and text
 * lists alike, so the three must be bound in the same order.
 */
#include "ui/popups/UICostConfirmPopup.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace {

constexpr TextId BUY_TEXT{10611};

}  // namespace

REGISTER_COMPONENT(UICostConfirmPopup);

void UICostConfirmPopup::Bind(Bindings& b) {
    QuestionPopup::Bind(b);
    b("CostObjList", CostObjList);
    b("CostImageList", CostImageList);
    b("CostTextList", CostTextList);
    b("BtnList", BtnList);
}

void UICostConfirmPopup::SetUI(std::string_view message, const ShownCost& cost,
                               std::function<void()> onLeftClick, std::function<void()> onRightClick) {
    // The empty second price takes the branch that hides row 1.
    SetUI(message, cost, ShownCost{}, std::move(onLeftClick), std::move(onRightClick));
}

void UICostConfirmPopup::SetUI(std::string_view message, const ShownCost& cost1, const ShownCost& cost2,
                               std::function<void()> onLeftClick, std::function<void()> onRightClick) {
    MessageText->SetText(message);

    ShowCost(0, cost1);
    // One missing part is enough: an icon with an empty amount hides the row.
    if (cost2.itemResName.empty() || cost2.cost.empty()) {
        CostObjList.at(1)->SetActive(false);
    } else {
        ShowCost(1, cost2);
    }

    SetBtnLabel(0, BUY_TEXT);
    SetBtnLabel(1, CANCEL_TEXT);
    AddListener(*BtnList.at(0), std::move(onLeftClick));
    AddListener(*BtnList.at(1), std::move(onRightClick));
}

void UICostConfirmPopup::ShowCost(int row, const ShownCost& cost) {
    // Switched on each time, as an earlier `SetUI` may have hidden the row.
    CostObjList.at(row)->SetActive(true);
    ResourceManager::SetSprite(CostImageList.at(row), ResourceType::ATLAS_PUBLIC, cost.itemResName);
    CostTextList.at(row)->SetText(cost.cost);
}

}  // namespace ember
