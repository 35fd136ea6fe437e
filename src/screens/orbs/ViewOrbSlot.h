#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

namespace Player {
class OrbCache;
}

class Image;
class Text;

/// The card of one orb: its icon in its grade's frame, its enchant level, its set and its marks. The orb
/// screens, the companions' orb slots and the pickers fill it; the setters chain.
class ViewOrbSlot : public Component {
public:
    using OnClick = std::function<void()>;

    /// As the bag and the pickers show an owned orb: every mark that the orb has, and the card shown.
    ViewOrbSlot& SetOrb(const Player::OrbCache& orb, OnClick onClick);

    ViewOrbSlot& SetImageGrade(int grade);
    ViewOrbSlot& SetImageIcon(const std::string& sprite);
    ViewOrbSlot& SetImageSetIcon(const std::string& sprite);
    ViewOrbSlot& SetTextLevel(const std::string& text);
    /// The only action of a tap; none leaves the card without one.
    ViewOrbSlot& SetOnClickDetail(OnClick callback);
    ViewOrbSlot& SetActive(bool active);
    ViewOrbSlot& SetActiveLock(bool active);
    ViewOrbSlot& SetActivePlus(bool active);
    ViewOrbSlot& SetActiveEquip(bool active);
    ViewOrbSlot& SetActiveIcon(bool active);
    ViewOrbSlot& SetActiveSetIcon(bool active);
    ViewOrbSlot& SetActiveTradeIcon(bool active);
    ViewOrbSlot& SetActiveRedDot(bool active);

    /// "+3" from level 1 on, else nothing.
    static std::string LevelText(int enchantLevel);

    void Bind(Bindings& b) override;

private:
    void OnClickDetail();

    Ref<Node> RedDot;
    Ref<Image> _imageGrade;
    Ref<Image> _imageIcon;
    Ref<Image> _imageSetIcon;
    Ref<Text> _textLevel;
    Ref<Node> _goLock;
    Ref<Node> _goPlus;
    Ref<Node> _goEquip;
    Ref<Node> _goIcon;
    Ref<Node> _goSetIcon;
    Ref<Node> _goTradeIcon;
    OnClick onClickDetail;
};

}  // namespace ember
