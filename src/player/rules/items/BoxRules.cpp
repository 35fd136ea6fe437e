/*
 * Opens gacha boxes of four kinds through one shared loop. Each public method supplies only the
 * draw for its kind, and the loop checks the holdings, calls the draw once per box, spends the box
 * and gathers the contents. An id without an item row gives an absent result, as too few boxes do.
 */
#include "player/rules/items/BoxRules.h"

#include "player/PlayerState.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {

BoxRules& PlayerState::Boxes() {
    return Rule<BoxRules>();
}

std::optional<Unboxing> BoxRules::UnboxingGachaRune(int64_t itemId, int count) {
    return Unbox(itemId, count, [this](const ItemInfoData& box) {
        // Runes are drawn by the box's `LinkId`; the other kinds pass the box's own id.
        return state.RuneDraws().GachaRuneByGradeWithoutExp(box.LinkId);
    });
}

std::optional<Unboxing> BoxRules::UnboxingGachaDoll(int64_t itemId, int count) {
    return Unbox(itemId, count,
                 [this](const ItemInfoData& box) { return state.Dolls().UseGachaDollBox(box.Id); });
}

std::optional<Unboxing> BoxRules::UnboxingGachaItem(int64_t itemId, int count) {
    return Unbox(itemId, count,
                 [this](const ItemInfoData& box) { return state.Items().UseGachaItemBox(box.Id); });
}

std::optional<Unboxing> BoxRules::UnboxingGachaArtifact(int64_t itemId, int count) {
    return Unbox(itemId, count,
                 [this](const ItemInfoData& box) { return state.Artifacts().UseGachaArtifactBox(box.Id); });
}

std::optional<Unboxing> BoxRules::Unbox(int64_t itemId, int count, const Opener& openOne) {
    ItemRules& items = state.Items();
    const ItemInfoData* box = TableManager::ItemInfoTable().GetValue(itemId);
    if (!box || !items.CheckItemEnough(itemId, count)) {
        return std::nullopt;
    }

    Unboxing unboxing;
    for (int opened = 0; opened < count; ++opened) {
        // The box is spent only once its draw has given something. An empty draw still uses up a
        // turn of the loop, so the result list can be shorter than `count`.
        if (const std::optional<SummonData> content = openOne(*box)) {
            items.UseItem(itemId, 1, LogSourceType::box_item);
            unboxing.resultList.push_back(*content);
        }
    }

    // Asked after the spending, so boxes kept by empty draws count as left: opening all of 5 with
    // one empty draw gives false.
    unboxing.useItemAll = !items.CheckItemEnough(itemId, 1);
    return unboxing;
}

}  // namespace ember
