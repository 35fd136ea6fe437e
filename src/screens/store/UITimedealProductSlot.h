#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TextId.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;

/// One product card of the shops that sell time deals: its goods, title, limit, price and the time left of
/// its sale, with its sold-out and level-lock covers. Each setter returns the card.
class UITimedealProductSlot : public Component {
public:
    UITimedealProductSlot& SetActive(bool active);
    UITimedealProductSlot& SetActiveSoldOut(bool active);
    UITimedealProductSlot& SetActiveMinLevelLock(bool active);
    UITimedealProductSlot& SetTextMinLevelLock(const std::string& text);
    UITimedealProductSlot& SetTextTitle(const std::string& text);
    UITimedealProductSlot& SetActiveTitle(bool active);
    UITimedealProductSlot& SetTextPrice(const std::string& text);
    UITimedealProductSlot& SetActivePriceText(bool active);
    UITimedealProductSlot& SetImagePrice(Sprite sprite);
    UITimedealProductSlot& SetActivePriceIcon(bool active);
    UITimedealProductSlot& SetTextPurchaseCondition(const std::string& text);
    UITimedealProductSlot& SetTextPercent(const std::string& text);
    UITimedealProductSlot& SetActivePercentSticker(bool active);
    UITimedealProductSlot& SetActiveAdIcon(bool active);
    UITimedealProductSlot& SetTextTime(const std::string& text);
    /// Replaces every earlier action of the purchase button.
    UITimedealProductSlot& SetOnClick(std::function<void()> action);
    /// Counts down to the end in Korean time, in the words of `timeFormLmk`; only a card in view counts.
    UITimedealProductSlot& SetTimeRoutineToEndTime(DateTime endTime, TextId timeFormLmk);

    Text& TextPurchaseCondition() const { return *_textPurchaseCondition; }
    Text& TextPrice() const { return *_textPrice; }
    Image& ImagePrice() const { return *_imagePrice; }
    UIButton& ButtonPurchase() const { return *_button; }
    const std::vector<Ref<UIItemSlot>>& UIItemSlots() const { return _uiItemSlots; }
    const std::vector<Ref<Node>>& UIGlowSlots() const { return _uIGlowSlots; }

    void Bind(Bindings& b) override;

private:
    Routine IeUpdateLimitTimeText(DateTime endTime, TextId timeFormLmk);

    Ref<Text> _textTitle;
    Ref<Node> _goTextTitle;
    Ref<Text> _textPurchaseCondition;
    Ref<Text> _textPrice;
    Ref<Image> _imagePrice;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    std::vector<Ref<Node>> _uIGlowSlots;
    Ref<Node> _goWrap;
    Ref<Node> _goSoldOut;
    Ref<UIButton> _button;
    Ref<Node> _goTimeWrap;
    Ref<Text> _textTime;
    Ref<Node> _goMinLevelLock;
    Ref<Text> _textMinLevelLock;
    Ref<Node> _goAdIcon;
    Ref<Node> _goPercentSticker;
    Ref<Text> _textPercent;
    RoutineSlot _corUpdateTime;
};

}  // namespace ember
