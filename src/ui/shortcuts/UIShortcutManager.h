#pragma once

#include <any>
#include <deque>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/Enum.h"

namespace ember {

class UIManagedPanel;

NAMED_ENUM(ShortcutType,
    A,
    B,
    C);

/// Opens a chain of panels, each as soon as the one before has opened.
class UIShortcutManager : public SingletonObject<UIShortcutManager> {
public:
    UIShortcutManager& Register(ShortcutType type, std::any attachment = {});
    UIShortcutManager& ClearQueue();

    /// Starts on the queue. A panel that declines to open leaves the rest queued; a type without a panel is
    /// reported and skipped.
    void Move();

    void Bind(Bindings& b) override;

private:
    struct ShortcutPanel {
        ShortcutType Type = ShortcutType::A;
        Ref<UIManagedPanel> Panel;

        void Bind(Bindings& b);
    };

    struct UIShortcutData {
        ShortcutType Type = ShortcutType::A;
        std::any Attackment;
    };

    std::vector<ShortcutPanel> PanelList;
    std::deque<UIShortcutData> shortcutQueue;
};

}  // namespace ember
