#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A view of the bottom area of the main screen, one per main tab. The view controller shows one at a time.
class IViewBase : public Component {
public:
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
};

}  // namespace ember
