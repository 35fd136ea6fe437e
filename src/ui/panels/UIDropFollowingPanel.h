#pragma once

#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

/// A panel that follows the fight behind it: while it is enabled it hears of every item that drops, so that
/// the counts it shows stay true. A subclass that listens to more events registers them in its own
/// `OnEnable`; leaving drops every subscription of the panel.
class UIDropFollowingPanel : public UIManagedPanel {
protected:
    void OnEnable() override {
        UIManagedPanel::OnEnable();
        UIEventManager::Register(UIEventType::EVENT_DROP_ITEM, this, &UIDropFollowingPanel::OnDropItemEvent);
    }

    void OnDisable() override {
        UIEventManager::UnregisterAll(this);
        UIManagedPanel::OnDisable();
    }

    virtual void OnDropItemEvent(const DropItemEventData& drop) = 0;
};

}  // namespace ember
