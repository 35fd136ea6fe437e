/*
 * Remembers the panel with its opening number; 0, the number of a closed panel, never holds.
 */
#include "ui/panels/PanelOpening.h"

#include "ui/panels/UIManagedPanel.h"

namespace ember {

PanelOpening::PanelOpening(const UIManagedPanel& panel) : panel(&panel), number(panel.currentOpening) {}

bool PanelOpening::Holds() const {
    return number != 0 && panel && panel->currentOpening == number;
}

}  // namespace ember
