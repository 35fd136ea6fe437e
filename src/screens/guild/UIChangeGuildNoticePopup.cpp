/*
 * Ties the shared notice editor to the guild: it reads the stored notice, sends the new one and
 * reloads the guild panel.
 */
#include "screens/guild/UIChangeGuildNoticePopup.h"

#include "screens/guild/NoticePopupImpl.h"
#include "screens/guild/UIGuildPanel.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"

namespace ember {
namespace {

constexpr TextId REFUSED_TEXT{11375};

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

}  // namespace

template <>
std::string GuildNoticeSource::StoredNotice() {
    // Without a guild the field is filled with an empty text.
    const auto& guild = Guild().MyGuildDto();
    return guild ? guild->notice : std::string{};
}

template <>
Task<vantel::ResponseBase> GuildNoticeSource::AsyncSendNotice(std::string notice) {
    const int joinType = Guild().MyGuildDto() ? Guild().MyGuildDto()->joinType : 0;
    co_return co_await Guild().AsyncModifyInfoGuild(Guild().GuildId(), joinType, std::move(notice));
}

template <>
std::optional<TextId> GuildNoticeSource::RefusalNotice() {
    // Always a text, so every refusal keeps the popup open.
    return REFUSED_TEXT;
}

template <>
void GuildNoticeSource::ReloadPanel() {
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->InitNoticeTranslate();
        panel->ReloadIfOpen(GuildTabType::INFO);
    }
}

// Stands after the four specialisations, which must be declared before anything instantiates their
// use.
template class NoticePopup<GuildNoticeSource>;
REGISTER_COMPONENT(UIChangeGuildNoticePopup);

}  // namespace ember
