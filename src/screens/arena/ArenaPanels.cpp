/*
 * Opens the arena panel on one of its two tabs, chosen by the caller or by which arena's content
 * is active for the player.
 */
#include "screens/arena/ArenaPanels.h"

#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/arena/UIArenaPanel.h"
#include "tables/types/ContentsLockType.h"

namespace ember::ArenaPanels {
namespace {

void Open(UIArenaPanel::TabType tab) {
    // Without a panel to get, the request is dropped quietly.
    if (Ref<UIArenaPanel> panel = UIManagedPanel::Get<UIArenaPanel>()) {
        panel->Open(tab, true);
    }
}

}  // namespace

void OpenArenaPanel(bool isServerArena) {
    Open(isServerArena ? UIArenaPanel::TabType::ServerArena : UIArenaPanel::TabType::WorldArena);
}

void OpenFromQuickMenu() {
    ContentRules& contents = UserInfoManager::Instance().Contents();
    // The order decides: with both arenas active the server arena wins, and the world arena is
    // checked only when it is not.
    if (contents.CheckContentsActivate(ContentsLockType::SERVER_ARENA, false)) {
        Open(UIArenaPanel::TabType::ServerArena);
    } else if (contents.CheckContentsActivate(ContentsLockType::ARENA, false)) {
        Open(UIArenaPanel::TabType::WorldArena);
    }
}

}  // namespace ember::ArenaPanels
