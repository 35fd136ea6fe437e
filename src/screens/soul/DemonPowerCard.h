#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class Button;
class UIReddot;

/// The square card of a soul, wing or ego. It decides nothing: its screen reads the models and calls the
/// setters, each of which returns the card so that the calls chain.
class DemonPowerCard : public Component {
public:
    using OnClick = std::function<void()>;

    DemonPowerCard& SetImageGrade(Sprite sprite);
    DemonPowerCard& SetImageIcon(Sprite sprite);
    DemonPowerCard& SetTextLevel(const std::string& text);
    DemonPowerCard& SetTextCount(const std::string& text);
    /// A null action leaves the card without a handler.
    DemonPowerCard& SetOnClickDetail(OnClick action);
    DemonPowerCard& SetActive(bool flag);
    DemonPowerCard& SetActiveRedDot(bool flag);
    DemonPowerCard& SetActiveEquip(bool flag);
    DemonPowerCard& SetActiveOutLine(bool flag);
    DemonPowerCard& SetActiveLock(bool flag);
    DemonPowerCard& SetActiveRelease(bool flag);
    DemonPowerCard& SetActiveIcon(bool flag);
    DemonPowerCard& SetActiveDefault(bool flag);
    DemonPowerCard& SetActiveEmpty(bool flag);

    Image& ImageGrade() { return *_imageGrade; }
    void OnClickDetail();

    void Bind(Bindings& b) override;

private:
    Ref<UIReddot> RedDot;
    Ref<Image> _imageGrade;
    Ref<Image> _imageIcon;
    Ref<Text> _textLevel;
    Ref<Text> _textCount;
    Ref<Node> _goEquip;
    Ref<Button> _buttonDetail;
    Ref<Node> _goLock;
    Ref<Node> _goRelease;
    Ref<Node> _goOutLine;
    Ref<Node> _goDefault;
    Ref<Node> _goEmpty;
    OnClick onClickDetail;
};

/// A soul's card, which can also stand for an empty slot to fill.
class ViewSoulSlot : public DemonPowerCard {
public:
    ViewSoulSlot& SetActivePlus(bool flag);

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goPlus;
};

/// The compact card of the level information popup.
class ViewDemonPowerSlot : public ViewSoulSlot {};

/// A wing's card.
class ViewWingSlot : public DemonPowerCard {};

/// An ego's card.
class ViewEgoSlot : public DemonPowerCard {};

/// A carriage's card.
class ViewCarriageSlot : public DemonPowerCard {};

}  // namespace ember
