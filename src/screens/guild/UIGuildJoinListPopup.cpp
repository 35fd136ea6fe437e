/*
 * Answers the shared join list popup for the guild by specialising the functions of
 * GuildJoinListSource. Questions about the join type and free places read the guild record kept by
 * the session, while listing, accepting, refusing and changing the join type are sent through its
 * guild calls under the current guild id. The popup template is instantiated at the end, once all
 * of these are defined.
 */
#include "screens/guild/UIGuildJoinListPopup.h"

#include "screens/guild/JoinListPopupImpl.h"
#include "screens/guild/UIGuildPanel.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"

namespace ember {
namespace {

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

// Counts as automatic while no guild is stored, so JoinsAutomatically then answers true.
int StoredJoinType() {
    const auto& guild = Guild().MyGuildDto();
    return guild ? guild->joinType : static_cast<int>(vantel::GuildJoinType::Automatic);
}

}  // namespace

template <>
bool GuildJoinListSource::JoinsAutomatically() {
    return StoredJoinType() == static_cast<int>(vantel::GuildJoinType::Automatic);
}

template <>
bool GuildJoinListSource::IsFull() {
    // A guild at 30 of 30 is full and one at 29 of 30 is not; with no guild stored the answer is
    // false.
    const auto& guild = Guild().MyGuildDto();
    return guild && guild->currentMemberCount == guild->maxMemberCount;
}

template <>
Task<std::optional<std::vector<vantel::GuildMemberUnitDto>>> GuildJoinListSource::AsyncRequests(int start,
                                                                                                int length) {
    vantel::ResponseGuildJoinListDto answer =
        co_await Guild().AsyncGetGuildJoinList(Guild().GuildId(), start, length);
    co_return std::move(answer.requests);
}

template <>
Task<vantel::ResponseBase> GuildJoinListSource::AsyncConfirm(int characterId) {
    co_return co_await Guild().AsyncGuildJoinConfirm(Guild().GuildId(), {characterId});
}

template <>
Task<vantel::ResponseBase> GuildJoinListSource::AsyncReject(int characterId) {
    co_return co_await Guild().AsyncGuildJoinReject(Guild().GuildId(), {characterId});
}

template <>
Task<vantel::ResponseBase> GuildJoinListSource::AsyncSendJoinType(bool automatic) {
    const auto joinType = automatic ? vantel::GuildJoinType::Automatic : vantel::GuildJoinType::Approval;
    const auto& guild = Guild().MyGuildDto();
    // The call carries the join type and the notice together, so the stored notice goes along
    // unchanged when only the type is switched.
    const std::string notice = guild ? guild->notice : std::string{};
    co_return co_await Guild().AsyncModifyInfoGuild(Guild().GuildId(), static_cast<int>(joinType), notice);
}

template <>
void GuildJoinListSource::ReloadPanel(std::function<void()> done) {
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO, std::move(done));
    }
}

// C++ wants an explicit specialisation declared before the first use that would instantiate it, so
// this must stay below the functions above.
template class JoinListPopup<GuildJoinListSource>;
REGISTER_COMPONENT(UIGuildJoinListPopup);

}  // namespace ember
