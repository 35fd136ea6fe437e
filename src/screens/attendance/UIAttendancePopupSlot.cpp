/*
 * Fills one day of the board from its table row and plays the effect of taking it. Draw changes
 * only the contents, while SetUI also ends the effect. ShowFx runs PlayFx in showFxRoutine, and
 * the highlight it leaves is kept in flash so that it can be dropped later.
 */
#include "screens/attendance/UIAttendancePopupSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr TextId DAY_TEXT{10751};
/// The highlight waits until the stamp has landed.
constexpr double HIGHLIGHT_DELAY_SECONDS = 0.4;

}  // namespace

REGISTER_COMPONENT(UIAttendancePopupSlot);

void UIAttendancePopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("DayText", DayText);
    b("ItemImage", ItemImage);
    b("ItemCountText", ItemCountText);
    b("CheckObj", CheckObj);
    b("CheckImageScale", CheckImageScale);
    b.Handler("ShowFx", &UIAttendancePopupSlot::ShowFx);
}

void UIAttendancePopupSlot::SetUI(int64_t rowId, bool isMarked) {
    Draw(rowId, isMarked);
    // A stamp stopped halfway would leave the mark at an odd size, so the scale goes back to one.
    // These steps run even when Draw has returned early on an unknown row.
    CheckImageScale->TargetRt->GetNode().SetLocalScale(Vector3::One());
    showFxRoutine.StopAndClear();
    CommonUI::DropFlashFx(GetNode(), flash);
}

void UIAttendancePopupSlot::Draw(int64_t rowId, bool isMarked) {
    const AttendanceInfoData* row = TableManager::AttendanceInfoTable().TryGetValue(rowId);
    if (!row) {
        return;
    }
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row->RewardItemId);
    if (!item) {
        return;
    }

    DayText->SetText(Localization::Dev(DAY_TEXT, row->Day));
    ResourceManager::SetSprite(ItemImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    CommonUI::SetCostText(ItemCountText, Decimal(row->RewardItemCount));
    CheckObj->SetActive(isMarked);
}

void UIAttendancePopupSlot::ShowFx() {
    RestartRoutine(showFxRoutine, PlayFx());
}

Routine UIAttendancePopupSlot::PlayFx() {
    CheckImageScale->Ready();
    CheckImageScale->StartTween();
    co_await WaitSecondsRealtime(HIGHLIGHT_DELAY_SECONDS);
    // Drops the highlight of an earlier run before the reference is overwritten; otherwise two
    // quick calls of ShowFx could leave one that SetUI no longer reaches.
    CommonUI::DropFlashFx(GetNode(), flash);
    flash = CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::DARK_GREEN), GetNode());
}

}  // namespace ember
