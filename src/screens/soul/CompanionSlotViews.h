#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "screens/soul/CompanionCard.h"
#include "screens/widgets/EffectValueRow.h"

namespace ember {

class Button;
class Image;
class Text;
class UIReddot;

/// The card of a beast demon, whole or as pieces: its icon and name, its stars, and the gauge of pieces
/// towards crafting one. Its screen fills it; each setter returns the card so that the calls chain.
class ViewBeastDemonSlot : public CompanionCard<ViewBeastDemonSlot> {
public:
    ViewBeastDemonSlot& SetTextName(const std::string& text);
    ViewBeastDemonSlot& SetActiveRelease(bool flag);
    ViewBeastDemonSlot& SetActiveIcon(bool flag);
    ViewBeastDemonSlot& SetActiveEmptyIcon(bool flag);
    ViewBeastDemonSlot& SetActiveSelect(bool flag);
    ViewBeastDemonSlot& SetActiveGauge(bool flag);
    ViewBeastDemonSlot& SetTextEffect(bool flag);
    ViewBeastDemonSlot& SetActivePieceIcon(bool flag);

    Ref<Image> ImageGrade;
    Ref<Image> ImageIcon;
    Ref<Image> ImageGauge;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Node> _goGauge;
    Ref<Node> _goEmptyIcon;
    Ref<Node> _goIcon;
    Ref<Node> _goSelect;
    Ref<Node> _goRelease;
    Ref<Node> _goEffect;
    Ref<Node> _goPieceIcon;
};

/// A stat row: its name and value, and beside it the next value. Values come in hundredths unless their
/// format is "N0".
class ViewWingEffectSlot : public EffectValueRow {};

}  // namespace ember
