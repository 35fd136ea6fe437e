/*
 * Fits the shared notice popup to the shock troop: the stored notice comes from the session's
 * troop record, an edited one goes out through the troop calls, and the open troop panel is
 * reloaded on its info tab.
 */
#include "screens/shock_troop/UIChangeShockTroopNoticePopup.h"

#include "screens/guild/NoticePopupImpl.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"

namespace ember {
namespace {

constexpr TextId REFUSED_TEXT{11375};

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

vantel::ShockTroopUnitDto StoredTroop() {
    return ShockTroops().MyShockTroopDto().value_or(vantel::ShockTroopUnitDto{});
}

}  // namespace

template <>
std::string ShockTroopNoticeSource::StoredNotice() {
    return StoredTroop().notice;
}

template <>
Task<vantel::ResponseBase> ShockTroopNoticeSource::AsyncSendNotice(std::string notice) {
    // The call takes the join type together with the notice, so the stored one goes back
    // unchanged.
    const vantel::ShockTroopUnitDto troop = StoredTroop();
    co_return co_await ShockTroops().AsyncModifyInfoShockTroop(troop.id, troop.joinType, std::move(notice));
}

template <>
std::optional<TextId> ShockTroopNoticeSource::RefusalNotice() {
    return REFUSED_TEXT;
}

template <>
void ShockTroopNoticeSource::ReloadPanel() {
    if (const Ref<UIShockTroopPanel> panel = UIManagedPanel::Get<UIShockTroopPanel>()) {
        panel->InitNoticeTranslate();
        panel->ReloadIfOpen(static_cast<int>(ShockTroopTabType::INFO));
    }
}

// Stays below the specialisations: a member specialised after its first use in an instantiation is
// ill-formed.
template class NoticePopup<ShockTroopNoticeSource>;
REGISTER_COMPONENT(UIChangeShockTroopNoticePopup);

}  // namespace ember
