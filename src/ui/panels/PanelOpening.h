#pragma once

#include <cstdint>

#include "engine/async/Ref.h"

namespace ember {

class UIManagedPanel;

/// One opening of a panel, kept for as long as something of that opening lasts: once the panel has closed,
/// or opened again, or gone, it holds no more. A panel's wait needs none, as it ends with its opening by
/// itself; one is for what the panel must tell apart, as whether a send of this opening is on its way:
///
///     sending = PanelOpening(*this);
///     ...
///     bool IsSending() const { return sending.Holds(); }
class PanelOpening {
public:
    /// Holds for no opening.
    PanelOpening() = default;
    /// The opening that the panel is in; none while it is closed.
    explicit PanelOpening(const UIManagedPanel& panel);

    /// Whether the panel is still in that opening.
    bool Holds() const;

    bool operator==(const PanelOpening& other) const = default;

private:
    Ref<const UIManagedPanel> panel;
    uint64_t number = 0;
};

/// Marks the panel's opening as busy for as long as it lives, as a send on its way across a wait. It counts
/// for that opening alone: once the opening ends, as when the wait ends in silence after a close, `busy`
/// holds no more, so the next opening may send again.
///
///     if (sending.Holds()) { return; }
///     const BusyInOpening busy(sending, *this);
class BusyInOpening {
public:
    BusyInOpening(PanelOpening& busy, const UIManagedPanel& panel) : busy(busy), opening(panel) {
        busy = opening;
    }
    ~BusyInOpening() {
        // An ended opening may have left with its panel: `busy` is then not touched.
        if (opening.Holds() && busy == opening) {
            busy = {};
        }
    }
    BusyInOpening(const BusyInOpening&) = delete;
    BusyInOpening& operator=(const BusyInOpening&) = delete;

private:
    PanelOpening& busy;
    PanelOpening opening;
};

}  // namespace ember
