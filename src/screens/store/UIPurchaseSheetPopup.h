#pragma once

#include <functional>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

struct StoreProduct;
class Text;

/// The local store's purchase sheet: it names the product by its title and gives its price, says plainly that
/// no money moves, and asks to confirm. Whoever asked hears the answer once, when it closes or
/// is destroyed with its scene.
class UIPurchaseSheetPopup : public UIManagedPanel {
public:
    void SetUI(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer);

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void Update() override;
    void OnClose() override;
    /// A scene that ends with the sheet open closes no panel: the sheet is then declined.
    void OnDestroy() override;
    void Answer();
    void OnBuyBtnClick();

    Ref<Text> productText;
    Ref<Text> priceText;
    std::function<void(bool)> onAnswer;
    bool isConfirmed = false;
};

}  // namespace ember
