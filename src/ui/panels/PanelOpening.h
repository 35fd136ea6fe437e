#pragma once

#include <cstdint>

#include "engine/async/Ref.h"

namespace ember {

class UIManagedPanel;

/// One opening of a panel, kept across a wait, so that what comes back acts only on the opening that asked:
/// once the panel has closed, or opened again, or gone, it holds no more. Taken while the panel is open:
///
///     const PanelOpening opening(*this);
///     co_await guild.AsyncChangeGuildMark(id, marks, colors);
///     if (!opening.Holds()) {
///         co_return;
///     }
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

}  // namespace ember
