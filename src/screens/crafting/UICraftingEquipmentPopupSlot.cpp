/*
 * Draws one socket row of a piece of equipment and fills a whole list of such rows. ShowSockets
 * splits the rows by the piece's socket count: those below it go to SetUI as crafted or empty, the
 * rest go to SetLockObj with the condition that opens them. Both paths work on the same nodes, so
 * each has to hide what the other showed, and both drop a running flash. FlashCrafted therefore
 * has to come after the rows are drawn.
 */
#include "screens/crafting/UICraftingEquipmentPopupSlot.h"

#include <array>
#include <optional>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"

namespace ember {
namespace {

constexpr TextId OPENS_AT_UPGRADE_TEXT{10271};
constexpr TextId OPENS_BY_PURCHASE_TEXT{10628};
constexpr int EMPTY_SOCKET_GRADE = 1;
constexpr const char* CRAFTED_EFFECT = "ui_fx_rectangle";

/// The upgrades that open a socket each, in order.
constexpr std::array<int, 3> SOCKET_OPENING_UPGRADES{
    GameVariables::EquipmentSocketOpenUpgradeValue1,
    GameVariables::EquipmentSocketOpenUpgradeValue2,
    GameVariables::EquipmentSocketOpenUpgradeValue3,
};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UICraftingEquipmentPopupSlot);

void UICraftingEquipmentPopupSlot::Bind(Bindings& b) {
    b("RootFx", rootFx);
    b("GradeImage", GradeImage);
    b("StatText", StatText);
    b("LockObj", LockObj);
    b("LockText", LockText);
}

void UICraftingEquipmentPopupSlot::SetUI(int64_t itemId, int64_t craftingStatId) {
    // An unknown item returns before anything is touched, so the row keeps its former look.
    if (!TableManager::ItemInfoTable().TryGetValue(itemId)) {
        return;
    }
    // What was just crafted flashes after the redraw; any other redraw, as a browse, shows no old flash.
    CommonUI::DropFlashFx(*rootFx, craftedFlash);
    LockObj->SetActive(false);
    GradeImage->GetNode().SetActive(true);
    const CraftingStatInfoData* row =
        craftingStatId == 0 ? nullptr : TableManager::CraftingStatInfoTable().TryGetValue(craftingStatId);
    // Id 0 and an id without a table row both end here as an empty socket: the frame takes the
    // empty grade and the text is hidden.
    if (!row) {
        CommonUI::SetGradeColor(GradeImage, EMPTY_SOCKET_GRADE);
        StatText->GetNode().SetActive(false);
        return;
    }
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    StatText->GetNode().SetActive(true);
    CommonUI::SetGradeColor(StatText, row->Grade);
    const std::optional<StatData> stat = User().Crafting().GetEquipmentCraftingStat(itemId, craftingStatId);
    // When the item has no value for this option, the text is blank but the grade colours stay.
    StatText->SetText(stat ? CommonUI::GetStatValueText(stat->Type, stat->Value) : "");
}

void UICraftingEquipmentPopupSlot::SetLockObj(bool active, int64_t dbKey, int slotIndex) {
    CommonUI::DropFlashFx(*rootFx, craftedFlash);
    LockObj->SetActive(active);
    // Taking the lock off does not bring back the grade image and the text; SetUI does that.
    if (!active) {
        return;
    }
    GradeImage->GetNode().SetActive(false);
    StatText->GetNode().SetActive(false);
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
    const int upgrade = piece ? piece->Upgrade : 0;
    // Becomes an index into the opening upgrades: the row's distance past the open sockets, plus
    // the openings already reached. With 2 sockets open and 1 opening reached, row 2 gives 0 + 1 =
    // 1, the second opening; row 4 gives 2 + 1 = 3, past the list, so the text names a purchase.
    int step = slotIndex - User().Crafting().GetEquipmentSocketCount(dbKey);
    for (const int opening : SOCKET_OPENING_UPGRADES) {
        step += upgrade >= opening ? 1 : 0;
    }
    if (step >= 0 && step < static_cast<int>(SOCKET_OPENING_UPGRADES.size())) {
        LockText->SetText(Localization::Dev(OPENS_AT_UPGRADE_TEXT, SOCKET_OPENING_UPGRADES[step]));
    } else {
        LockText->SetText(Localization::Dev(OPENS_BY_PURCHASE_TEXT));
    }
}

void UICraftingEquipmentPopupSlot::FlashCrafted(Color color) {
    CommonUI::FlashRectangeFx(CRAFTED_EFFECT, color, *rootFx, craftedFlash);
}

void UICraftingEquipmentPopupSlot::ShowSockets(const std::vector<Ref<UICraftingEquipmentPopupSlot>>& rows,
                                               const UserEquipmentInfo& piece) {
    const int socketCount = User().Crafting().GetEquipmentSocketCount(piece.DBKey);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (i < socketCount) {
            // The list of crafted ids can be shorter than the socket count; the sockets beyond it
            // get 0 and show as empty.
            const int64_t id =
                i < static_cast<int>(piece.CraftingStatIdList.size()) ? piece.CraftingStatIdList[i] : 0;
            rows[i]->SetUI(piece.ItemId, id);
        } else {
            rows[i]->SetLockObj(true, piece.DBKey, i);
        }
    }
}

}  // namespace ember
