#include "screens/store/UIPurchaseSheetPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/PressableWhileLocked.h"
#include "engine/widgets/Text.h"
#include "services/ports/StoreSheet.h"
#include "services/store/StoreService.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIPurchaseSheetPopup);

void OpenPurchaseSheet(const StoreProduct& product, std::function<void(bool)> onAnswer) {
    PushPanel<UIPurchaseSheetPopup>()->SetUI(product, std::move(onAnswer));
}

void UIPurchaseSheetPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("productText", productText);
    b("priceText", priceText);
    b.Handler("OnBuyBtnClick", &UIPurchaseSheetPopup::OnBuyBtnClick);
}

void UIPurchaseSheetPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The screen that buys locks input until the store answers, and this sheet is that answer.
    GetNode().AddComponent<PressableWhileLocked>();
}

void UIPurchaseSheetPopup::Update() {
    // While the buying screen locks input, the panel stack leaves the back key alone; the sheet takes it as a
    // refusal, as the store's own sheet does.
    const bool isOnTop = UIPanelStackManager::Instance().GetLastPanel() == this;
    if (Input::WasBackPressed() && Input::IsLocked() && isOnTop) {
        PopPanel();
    }
}

void UIPurchaseSheetPopup::SetUI(const StoreProduct& product,
                                 std::function<void(bool confirmed)> newOnAnswer) {
    productText->SetText(product.metadata.localizedTitle);
    priceText->SetText(product.metadata.localizedPriceString);
    onAnswer = std::move(newOnAnswer);
    isConfirmed = false;
}

void UIPurchaseSheetPopup::OnClose() {
    Answer();
}

void UIPurchaseSheetPopup::OnDestroy() {
    Answer();
}

void UIPurchaseSheetPopup::Answer() {
    std::function<void(bool)> callback = std::move(onAnswer);
    onAnswer = nullptr;
    if (callback) {
        callback(isConfirmed);
    }
}

void UIPurchaseSheetPopup::OnBuyBtnClick() {
    isConfirmed = true;
    PopPanel();
}

}  // namespace ember
