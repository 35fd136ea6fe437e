/*
 * Static entry points that pass each question to one of three makers held by the singleton. A
 * maker instantiates its template, pushes the popup and forwards the arguments to the popup's
 * `SetUI`, so the arguments given here must match one of its overloads. Prices are turned into
 * text on the way, and the popups never see the numbers.
 */
#include "ui/popups/UIConfirmPopupManager.h"

#include "engine/scene/Bindings.h"
#include "ui/ports/Wording.h"

namespace ember {

REGISTER_COMPONENT(UIConfirmPopupManager);

void UIConfirmPopupManager::Bind(Bindings& b) {
    // A template that stays unset is reported when a popup is asked for, and that call returns an
    // empty reference.
    b.Optional("ConfirmPopupPrefab", confirmPopups.prefab);
    b.Optional("CostPopupPrefab", costConfirmPopups.prefab);
    b.Optional("RuneComposeAllConfirmPopupPrefab", runeComposeAllConfirmPopups.prefab);
}

Ref<UIConfirmPopup> UIConfirmPopupManager::CreateConfirmPopup(std::string_view messageText, BtnType type,
                                                              const ConfirmAnswers& answers) {
    return Instance().confirmPopups.Create(messageText, type, answers);
}

Ref<UIConfirmPopup> UIConfirmPopupManager::CreateRuneComposeAllConfirmPopup(std::string_view messageText,
                                                                            BtnType type,
                                                                            const ConfirmAnswers& answers) {
    // Kept in a maker of its own, so `GetNowConfirmPopup` does not find these popups.
    return Instance().runeComposeAllConfirmPopups.Create(messageText, type, answers);
}

Ref<UICostConfirmPopup> UIConfirmPopupManager::CreateCostConfirmPopup(std::string_view messageText,
                                                                      const std::string& resName,
                                                                      Decimal cost,
                                                                      const std::function<void()>& onBuy) {
    const ShownCost price{resName, CommonUI::GetCostText(cost)};
    // `onBuy` lands in `onLeftClick`. No `onRightClick` is passed, so the cancel button only
    // closes the popup.
    return Instance().costConfirmPopups.Create(messageText, price, onBuy);
}

Ref<UICostConfirmPopup> UIConfirmPopupManager::CreateCostConfirmPopup(
    std::string_view messageText, const std::string& itemResName1, Decimal cost1,
    const std::string& itemResName2, Decimal cost2, const std::function<void()>& onBuy) {
    const ShownCost first{itemResName1, CommonUI::GetCostText(cost1)};
    const ShownCost second{itemResName2, CommonUI::GetCostText(cost2)};
    // Two prices select the longer `SetUI`; the second row stays hidden if its name or its text is
    // empty.
    return Instance().costConfirmPopups.Create(messageText, first, second, onBuy);
}

Ref<UIConfirmPopup> UIConfirmPopupManager::GetNowConfirmPopup() {
    // Drops the popups that no longer exist, then gives the last one made, or an empty reference
    // when none is left.
    return Instance().confirmPopups.Newest();
}

Ref<UICostConfirmPopup> UIConfirmPopupManager::GetNowCostConfirmPopup() {
    return Instance().costConfirmPopups.Newest();
}

}  // namespace ember
