/*
 * Works through a queue of shortcuts by opening the panel bound to each type. `Register` and
 * `ClearQueue` return the manager so that calls can be chained before `Move`, which takes one
 * entry and hands itself to the panel stack as the finish callback to go on with the next.
 */
#include "ui/shortcuts/UIShortcutManager.h"

#include "core/log/DebugWrapper.h"
#include "engine/scene/Bindings.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIShortcutManager);

void UIShortcutManager::ShortcutPanel::Bind(Bindings& b) {
    b("type", Type);
    b("panel", Panel);
}

void UIShortcutManager::Bind(Bindings& b) {
    b("shortcut", PanelList);
}

UIShortcutManager& UIShortcutManager::Register(ShortcutType type, std::any attachment) {
    shortcutQueue.push_back({type, std::move(attachment)});
    return *this;
}

UIShortcutManager& UIShortcutManager::ClearQueue() {
    shortcutQueue.clear();
    return *this;
}

void UIShortcutManager::Move() {
    if (shortcutQueue.empty()) {
        return;
    }

    UIShortcutData next = std::move(shortcutQueue.front());
    // Removed before the panel is pushed, so that the callback finds the next entry and not this
    // one again. With A and B queued, A opens, its callback opens B, and the following call finds
    // the queue empty and ends.
    shortcutQueue.pop_front();

    const auto shortcut = std::ranges::find(PanelList, next.Type, &ShortcutPanel::Type);
    if (shortcut == PanelList.end()) {
        DebugWrapper::LogErrorFormat("The shortcut {0} has no panel", EnumName(next.Type));
        Move();
        return;
    }

    UIPanelStackManager::Instance().PushPanel(shortcut->Panel, std::move(next.Attackment),
                                              {.onFinish = Callback(this, &UIShortcutManager::Move)});
}

}  // namespace ember
