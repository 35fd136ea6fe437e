#pragma once

#include <functional>

#include "tables/types/ItemType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;

/// The outcome of one star upgrade of a boss doll's equipment slot: the stars before and after an arrow, on a
/// success or a failure background.
class UIBulkBossDollSlotUpgradeResultPopup : public UIManagedPanel {
public:
    void UpgradeSuccessUI(int beforeStars, int afterStars, ItemType itemType, std::function<void()> callback);
    /// The caller passes the same count twice when the stars did not change.
    void UpgradeFailUI(int beforeStars, int afterStars, ItemType itemType, std::function<void()> callback);
    void UpdateItemSlot(ItemType itemType, int stars);

    /// The back key closes it as its button does.
    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

private:
    void OnOpen() override;
    void OnCloseBtnClick();
    void Show(bool isSuccess, int beforeStars, int afterStars, ItemType itemType,
              std::function<void()> callback);

    Ref<Text> _textTitle;
    Ref<Text> _textDesc;
    Ref<Text> _textChangeCount;
    Ref<Node> _itemSlot;
    Ref<Image> _itemIcon;
    Ref<Image> _itemStar;
    Ref<Text> _itemStarNum;
    Ref<Node> _goSuccessBack;
    Ref<Node> _goFailBack;
    Ref<Button> _buttonClose;
    bool _init = false;
    std::function<void()> _callback;
};

}  // namespace ember
