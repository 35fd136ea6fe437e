#pragma once

#include <functional>
#include <utility>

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
    /// Draws again, while the page shows, what it holds of the player's state, with its lists where they are.
    virtual void Redraw() {}
    /// Whether the page runs something that a fresh showing would cut short, as a draw does.
    virtual bool IsRunning() const { return false; }
};

/// Holds a page's `onShown` and calls it once: when the page reports that it shows, or else when its showing
/// ends in any other way, as with a request that fails, so that the panel always takes tab taps again.
class ShownReport {
public:
    explicit ShownReport(std::function<void()> onShown) : onShown(std::move(onShown)) {}
    ShownReport(const ShownReport&) = delete;
    ShownReport& operator=(const ShownReport&) = delete;
    ~ShownReport() { Report(); }

    void Report() {
        if (const std::function<void()> call = std::exchange(onShown, nullptr)) {
            call();
        }
    }

private:
    std::function<void()> onShown;
};

}  // namespace ember
