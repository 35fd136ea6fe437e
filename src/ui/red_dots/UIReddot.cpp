/*
 * Combines what was asked of a dot with the player's option and writes the result to its icon.
 * `Show` stores the request in `wanted`, and `Apply` works the icon out again from it, so
 * switching the option off and on loses nothing. Enabling the node registers the dot with the
 * manager, and disabling it unregisters the dot unless something else shows its state.
 */
#include "ui/red_dots/UIReddot.h"

#include "core/options/OptionManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {

REGISTER_COMPONENT(UIReddot);

void UIReddot::Bind(Bindings& b) {
    b("type", Type);
    b.Optional("IconImage", IconImage);
}

// A managed dot starts off: otherwise it would flash up in the frames before the manager comes to it.
void UIReddot::OnBound() {
    // Dropping earlier subscriptions first keeps a second binding from subscribing the dot twice.
    OptionManager::Applied->UnsubscribeAll(this);
    OptionManager::Applied->Subscribe(this, &UIReddot::OnOptionApplied);
    if (IsManaged(Type)) {
        Show(false);
    }
}

void UIReddot::OnEnable() {
    Register();
    Apply();
}

void UIReddot::OnDisable() {
    if (!isShownElsewhere) {
        Unregister();
    }
}

void UIReddot::OnDestroy() {
    Unregister();
}

void UIReddot::SetShownElsewhere(bool isShown) {
    if (isShownElsewhere != isShown) {
        isShownElsewhere = isShown;
        // Registers anew rather than only adding: when the flag is cleared on an inactive node,
        // this takes the dot out.
        Register();
    }
}

void UIReddot::OnOptionApplied(OptionType type) {
    if (type == OptionType::TURN_ON_REDDOT_SYSTEM) {
        Apply();
    }
}

void UIReddot::Register() {
    Unregister();
    if (ActiveInHierarchy() || isShownElsewhere) {
        registeredType = Type;
        UIReddotManager::Register(Type, *this);
    }
}

void UIReddot::Unregister() {
    // `Type` may have changed since registration, so the dot is removed under the type it was
    // registered with.
    UIReddotManager::Unregister(std::exchange(registeredType, ReddotType::NONE), *this);
}

void UIReddot::Show(bool active) {
    isSwitchedByImage = true;
    wanted = active;
    Apply();
}

void UIReddot::Apply() {
    if (IconImage) {
        IconImage->SetEnabled(wanted && OptionManager::GetOption(OptionType::TURN_ON_REDDOT_SYSTEM) == 1);
    }
}

bool UIReddot::IsRedDotOn() const {
    return IconImage && IconImage->Enabled();
}

}  // namespace ember
