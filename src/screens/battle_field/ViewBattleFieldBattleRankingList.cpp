/*
 * Binds the ranking rows and switches the whole list on or off through its node; the contents of
 * the rows are left to whoever reads them.
 */
#include "screens/battle_field/ViewBattleFieldBattleRankingList.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/battle_field/UIRankingBattleFieldRankingSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewBattleFieldBattleRankingList);

void ViewBattleFieldBattleRankingList::Bind(Bindings& b) {
    b("UIRankingBattleFieldRankingSlots", rankingSlots);
}

ViewBattleFieldBattleRankingList& ViewBattleFieldBattleRankingList::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
