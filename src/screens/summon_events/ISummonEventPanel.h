#pragma once

#include <functional>

#include "tables/shared/SummonEventRows.h"

namespace ember {

/// A page of the summon event panel. The panel reaches its pages only through this.
class ISummonEventPanel {
public:
    virtual ~ISummonEventPanel() = default;

    virtual vantel::SummonEventContentType TargetContentType() const = 0;
    /// The event that the page has loaded.
    virtual int TargetSummonEventId() const = 0;
    /// Loads or shows the page for the event, and calls `onShown` once it shows, which lets the panel take
    /// tab taps again.
    virtual void Show(int eventId, std::function<void()> onShown) = 0;
    virtual void Hide() = 0;
    /// Puts the page's lists back to their start.
    virtual void OnReset() = 0;
};

}  // namespace ember
