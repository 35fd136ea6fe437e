#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIResValue.h"
#include "screens/hud/UITopStatusBar.h"

namespace ember {

/// The currencies that the bar over the popups counts, while it is shown.
inline std::vector<int64_t> CountedOverThePopups() {
    std::vector<int64_t> ids;
    const UIGamePanel* panel = UIGamePanel::Find();
    if (!panel) {
        return ids;
    }
    const Node& bar = panel->PopupTopStatusBar().GetNode();
    if (!bar.ActiveInHierarchy()) {
        return ids;
    }
    for (const UIResValue* value : bar.GetComponentsInChildren<UIResValue>()) {
        if (value->GetNode().ActiveInHierarchy()) {
            ids.push_back(value->ItemId);
        }
    }
    return ids;
}

}  // namespace ember
