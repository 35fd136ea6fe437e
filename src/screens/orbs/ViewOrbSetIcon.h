#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;

/// The icon of an orb's set, which a tap opens.
class ViewOrbSetIcon : public Component {
public:
    /// The only action of a tap; none leaves the icon without one.
    ViewOrbSetIcon& SetOnClickSeticon(std::function<void()> callback);
    ViewOrbSetIcon& SetActive(bool active);
    Ref<Image> SetIcon() const { return _imageSetIcon; }

    void Bind(Bindings& b) override;

private:
    void OnClickIcon();

    Ref<Image> _imageSetIcon;
    std::function<void()> onClick;
};

}  // namespace ember
