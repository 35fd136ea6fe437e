#pragma once

#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// An offer to spend some of an item.
struct UseCostOffer {
    std::string title;
    std::string desc;
    std::string buttonName;
    int64_t itemId = 0;
    int useAmount = 0;
    /// Runs once the item has been spent.
    std::function<void()> callback;
    /// The question that is asked before.
    std::string message;
};

/// Shows an item and how many the player holds, and spends some of it after asking.
class UIUseCostConfirmPopup : public UIManagedPanel {
public:
    void SetUI(UseCostOffer newOffer);

    void Bind(Bindings& b) override;

protected:
    /// The count held of the item and whether it pays the use; the opener's words stay.
    void Redraw() override;

private:
    void ShowItem();
    void OnClickUseItem();
    void UseItem();

    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Text> textCostAmount;
    Ref<Text> textButtonName;
    Ref<Image> imageCost;
    Ref<UIButton> buttonUse;
    Ref<Node> itemSlot;

    UseCostOffer offer;
};

}  // namespace ember
