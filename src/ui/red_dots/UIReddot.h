#pragma once

#include "core/options/OptionType.h"
#include "engine/scene/Component.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

class Image;

/// The marker on a button that says something can be done behind it. While it is active, the red-dot manager
/// switches it by its type. Whoever switches it, it shows only while the player has red dots on, and follows
/// that option at once both ways, hidden too, so that what it reports is what it would show.
class UIReddot : public Component {
public:
    /// Call after changing `Type`. The dot then follows only the new type.
    void Register();

    /// It stays off while the player has switched red dots off, and comes back when they are on again.
    void Show(bool active);
    bool IsRedDotOn() const;
    /// Whether the game has switched it through its image, which shows only while its node is active too.
    bool IsSwitchedByImage() const { return isSwitchedByImage; }
    /// For a dot whose node is hidden while something else shows its state, as the toggle of the drawer that
    /// a side button folds into: the manager goes on switching it by its type.
    void SetShownElsewhere(bool isShown);

    void Bind(Bindings& b) override;

    ReddotType Type = ReddotType::NONE;

private:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Unregister();
    void OnOptionApplied(OptionType type);
    /// Shows the icon when it is wanted and red dots are on.
    void Apply();

    Ref<Image> IconImage;
    /// What its screen or the manager asked for; a dot that nobody switches is wanted as it was made.
    bool wanted = true;
    ReddotType registeredType = ReddotType::NONE;
    bool isSwitchedByImage = false;
    bool isShownElsewhere = false;
};

}  // namespace ember
