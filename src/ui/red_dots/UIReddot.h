#pragma once

#include "engine/scene/Component.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

class Image;

/// The marker on a button that says something can be done behind it. While it is active, the red-dot manager
/// switches it by its type.
class UIReddot : public Component {
public:
    /// Call after changing `Type`. The dot then follows only the new type.
    void Register();

    /// It stays off while the player has switched red dots off.
    void Show(bool active);
    bool IsRedDotOn() const;
    /// Whether the game has switched it through its image, which shows only while its node is active too.
    bool IsSwitchedByImage() const { return isSwitchedByImage; }

    void Bind(Bindings& b) override;

    ReddotType Type = ReddotType::NONE;

private:
    void OnBound() override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void Unregister();

    Ref<Image> IconImage;
    ReddotType registeredType = ReddotType::NONE;
    bool isSwitchedByImage = false;
};

}  // namespace ember
