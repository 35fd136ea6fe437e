/*
 * Draws one orb card through small chaining setters, which screens can call singly or together
 * through SetOrb. Bind has to connect the widgets before any setter runs. The marks are separate
 * child nodes switched on and off, while a tap goes to the one stored callback.
 */
#include "screens/orbs/ViewOrbSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/orbs/OrbCache.h"
#include "tables/wording/GradeColors.h"

namespace ember {

REGISTER_COMPONENT(ViewOrbSlot);

void ViewOrbSlot::Bind(Bindings& b) {
    b("RedDot", RedDot);
    b("_imageGrade", _imageGrade);
    b("_imageIcon", _imageIcon);
    b("_imageSetIcon", _imageSetIcon);
    b("_textLevel", _textLevel);
    b("_goLock", _goLock);
    b("_goPlus", _goPlus);
    b("_goEquip", _goEquip);
    b("_goIcon", _goIcon);
    b("_goSetIcon", _goSetIcon);
    b("_goTradeIcon", _goTradeIcon);
    b.Handler("OnClickDetail", &ViewOrbSlot::OnClickDetail);
}

std::string ViewOrbSlot::LevelText(int enchantLevel) {
    return enchantLevel >= 1 ? Format("+{0}", enchantLevel) : std::string();
}

// Sets marks off as well as on, so a card reused for another orb keeps no stale lock, equip or
// trade mark. The red dot is the exception: it stays as it was until SetActiveRedDot is called.
ViewOrbSlot& ViewOrbSlot::SetOrb(const Player::OrbCache& orb, OnClick onClick) {
    // A set effect id of 0 counts as a set; only a negative id hides the set icon. The plus goes
    // off and the icon on because the card now holds an orb.
    return SetImageGrade(orb.Grade())
        .SetImageIcon(orb.ResName())
        .SetImageSetIcon(orb.SetResName())
        .SetTextLevel(LevelText(orb.EnchantLevel()))
        .SetActiveEquip(orb.IsEquipped())
        .SetActiveLock(orb.IsLocked())
        .SetActiveSetIcon(orb.SetEffectId() >= 0)
        .SetActiveTradeIcon(orb.ExchangeableCount() > 0)
        .SetActivePlus(false)
        .SetActiveIcon(true)
        .SetActive(true)
        .SetOnClickDetail(std::move(onClick));
}

ViewOrbSlot& ViewOrbSlot::SetImageGrade(int grade) {
    CommonUI::SetGradeColor(_imageGrade, grade);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetImageIcon(const std::string& sprite) {
    ResourceManager::SetSprite(_imageIcon, ResourceType::ATLAS_ORB, sprite);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetImageSetIcon(const std::string& sprite) {
    ResourceManager::SetSprite(_imageSetIcon, ResourceType::ATLAS_ORB, sprite);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetTextLevel(const std::string& text) {
    _textLevel->SetText(text);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetOnClickDetail(OnClick callback) {
    onClickDetail = std::move(callback);
    return *this;
}

void ViewOrbSlot::OnClickDetail() {
    // The tap may redraw this card and replace onClickDetail, so a copy is called and outlives the
    // change.
    if (const OnClick callback = onClickDetail) {
        callback();
    }
}

ViewOrbSlot& ViewOrbSlot::SetActive(bool active) {
    // This switches the whole card; the other switches below act on single child nodes.
    GetNode().SetActive(active);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetActiveLock(bool active) {
    _goLock->SetActive(active);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetActivePlus(bool active) {
    _goPlus->SetActive(active);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetActiveEquip(bool active) {
    _goEquip->SetActive(active);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetActiveIcon(bool active) {
    _goIcon->SetActive(active);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetActiveSetIcon(bool active) {
    _goSetIcon->SetActive(active);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetActiveTradeIcon(bool active) {
    _goTradeIcon->SetActive(active);
    return *this;
}

ViewOrbSlot& ViewOrbSlot::SetActiveRedDot(bool active) {
    RedDot->SetActive(active);
    return *this;
}

}  // namespace ember
