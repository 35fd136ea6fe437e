/*
 * Supplies the troop's side of the shared join list popup by specialising the functions of its
 * source type. Each one works on the troop that the session has stored, and the requests go out
 * through the same session calls. The popup's own flow comes from the template, instantiated at
 * the end.
 */
#include "screens/shock_troop/UIShockTroopJoinListPopup.h"

#include "screens/guild/JoinListPopupImpl.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"

namespace ember {
namespace {

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

// Without a troop this gives a default record, so no caller has to test for one. Being a copy, it
// also stays whole while a call is awaited.
vantel::ShockTroopUnitDto StoredTroop() {
    return ShockTroops().MyShockTroopDto().value_or(vantel::ShockTroopUnitDto{});
}

}  // namespace

template <>
bool ShockTroopJoinListSource::JoinsAutomatically() {
    return StoredTroop().joinType == vantel::ShockTroopUnitDto::JOIN_AUTOMATIC;
}

template <>
bool ShockTroopJoinListSource::IsFull() {
    return StoredTroop().IsFull();
}

template <>
Task<std::optional<std::vector<vantel::ShockTroopMemberUnitDto>>> ShockTroopJoinListSource::AsyncRequests(
    int start, int length) {
    vantel::ResponseShockTroopJoinListDto answer =
        co_await ShockTroops().AsyncGetShockTroopJoinList(StoredTroop().id, start, length);
    // The move is written out because co_return would copy a member of a local.
    co_return std::move(answer.requests);
}

template <>
Task<vantel::ResponseBase> ShockTroopJoinListSource::AsyncConfirm(int characterId) {
    co_return co_await ShockTroops().AsyncShockTroopJoinConfirm(StoredTroop().id, {characterId});
}

template <>
Task<vantel::ResponseBase> ShockTroopJoinListSource::AsyncReject(int characterId) {
    co_return co_await ShockTroops().AsyncShockTroopJoinReject(StoredTroop().id, {characterId});
}

template <>
Task<vantel::ResponseBase> ShockTroopJoinListSource::AsyncSendJoinType(bool automatic) {
    const int joinType =
        automatic ? vantel::ShockTroopUnitDto::JOIN_AUTOMATIC : vantel::ShockTroopUnitDto::JOIN_BY_REQUEST;
    // The call takes the join type and the notice together, so the stored notice goes along to
    // stay as it is.
    const vantel::ShockTroopUnitDto troop = StoredTroop();
    co_return co_await ShockTroops().AsyncModifyInfoShockTroop(troop.id, joinType, troop.notice);
}

template <>
void ShockTroopJoinListSource::ReloadPanel(std::function<void()> done) {
    // Where no panel is found, done is not called.
    if (const Ref<UIShockTroopPanel> panel = UIManagedPanel::Get<UIShockTroopPanel>()) {
        panel->SetUI(static_cast<int>(ShockTroopTabType::INFO), std::move(done));
    }
}

// The specialisations must stay above this line: C++ requires them to be declared before a use
// that would instantiate them.
template class JoinListPopup<ShockTroopJoinListSource>;
REGISTER_COMPONENT(UIShockTroopJoinListPopup);

}  // namespace ember
