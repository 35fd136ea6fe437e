/*
 * Fills one slot of the draw board with a reward and switches its marks, animations and click
 * action. The setters named after a kind all go through SetKindUI, which packs kind, id and count
 * into a mail bundle, and SetUI turns that bundle into a name, count and picture with the help of
 * SummonEventRewardLooks. Bind has to run before any of them, since the widget references are used
 * without a check.
 */
#include "screens/summon_events/SummonEventDrawSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/summon_events/SummonEventRewardLooks.h"
#include "ui/ports/Wording.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr const char* NAME_FORMAT = "{0} x {1}";

}  // namespace

REGISTER_COMPONENT(SummonEventDrawSlot);

void SummonEventDrawSlot::Bind(Bindings& b) {
    b("_imageIcon", _imageIcon);
    b("_textName", _textName);
    b("_goCheck", _goCheck);
    b("_goSelect", _goSelect);
    b("_tweenCheck", _tweenCheck);
    b("_buttonSlot", _buttonSlot);
    b("_textSelectCount", _textSelectCount);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetUI(const vantel::MailBundleDto& reward) {
    const std::optional<SummonEventRewardLooks::RewardLook> look = SummonEventRewardLooks::LookOf(reward);
    // A companion that is not found comes back as a look with an empty sprite rather than as none,
    // so both cases are tested. Leaving before the first write keeps name and picture from the
    // same reward.
    if (!look || look->sprite.empty()) {
        return *this;
    }
    // The count comes from the look and not from the reward, because a package's look carries a
    // count worked out from its product. A name "Key" with the cost text "5" reads "Key x 5".
    _textName->SetText(Format(NAME_FORMAT, look->name, CommonUI::GetCostText(look->count)));
    ResourceManager::SetSprite(_imageIcon, look->atlas, look->sprite);
    // Written on every fill, even when the scale is 1: a slot that showed a wing at 1.5 would
    // otherwise draw its next item enlarged too.
    _imageIcon->GetNode().SetLocalScale(Vector3(look->iconScale, look->iconScale, 1));
    return *this;
}

SummonEventDrawSlot& SummonEventDrawSlot::SetKindUI(MailType kind, int64_t id, Decimal count) {
    // The bundle holds a whole count, so a fraction in the Decimal does not survive, and the id
    // has to fit an int.
    return SetUI(
        {.itemId = static_cast<int>(id), .mailType = static_cast<int>(kind), .itemCount = count.ToInt64()});
}

SummonEventDrawSlot& SummonEventDrawSlot::SetSoulUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::Soul, id, count);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetWingUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::Wing, id, count);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetOrbUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::Orb, id, count);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetEgoUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::Ego, id, count);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetCarriageUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::Carriage, id, count);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetSpecialAppearanceUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::SpecialAppearance, id, count);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetBeastDemonUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::BeastDemon, id, count);
}

// LookOf has no case of its own for Normal: its default branch takes the id as a row of the item
// table.
SummonEventDrawSlot& SummonEventDrawSlot::SetItemUI(int64_t id, Decimal count) {
    return SetKindUI(MailType::Normal, id, count);
}

SummonEventDrawSlot& SummonEventDrawSlot::SetCheck(bool active) {
    _goCheck->SetActive(active);
    return *this;
}

SummonEventDrawSlot& SummonEventDrawSlot::SetSelect(bool active) {
    _goSelect->SetActive(active);
    return *this;
}

SummonEventDrawSlot& SummonEventDrawSlot::SetTextSelectCount(std::string_view text) {
    _textSelectCount->SetText(text);
    return *this;
}

// Leaves the select mark on when the tween is done; SetSelect(false) takes it off again.
SummonEventDrawSlot& SummonEventDrawSlot::PlaySelectAnimation() {
    _goSelect->SetActive(true);
    _tweenCheck->StartTween();
    return *this;
}

SummonEventDrawSlot& SummonEventDrawSlot::PlayFlashAnimation(CustomColorType color) {
    // The highlight passes over the slot many times a draw: one flash of its own, lit again each time.
    CommonUI::FlashRectangeFx(CommonUI::GetCustomColor(color), GetNode(), _flash);
    return *this;
}

SummonEventDrawSlot& SummonEventDrawSlot::SetOnClickSlot(std::function<void()> action) {
    _buttonSlot->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
