/*
 * Fills one line with an item's icon and text, and moves it with two routines that meet in
 * curOffset. MoveOffsetRoutine eases curOffset towards targetOffset, while ShowRoutine writes it
 * to RootTr each frame, with the slide added at first. The outer rect keeps the starting point
 * from SetUI, so stacking never alters it.
 */
#include "battle/effects/UIDropItemAlarmSlot.h"

#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"

namespace ember {

REGISTER_COMPONENT(UIDropItemAlarmSlot);

void UIDropItemAlarmSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("RootTr", RootTr);
    b("ItemIconImage", ItemIconImage);
    b("ItemNameText", ItemNameText);
    b("LimitOffset", LimitOffset);
}

void UIDropItemAlarmSlot::OnCreate() {
    rt = &RectTransform::Of(GetNode());
}

void UIDropItemAlarmSlot::SetUI(int64_t newItemId, Decimal count, Vector2 pos) {
    itemId = newItemId;
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!item) {
        // Going inactive makes the slot available to the alarm again.
        SetActive(false);
        return;
    }
    rt->SetAnchoredPosition(pos);
    ResourceManager::SetSprite(ItemIconImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    const std::string name = Localization::Dev(item->Name);
    ItemNameText->SetText(
        count > Decimal(1)
            ? Localization::Counted(count.ToDouble(), CommonUI::GetCostText(count.ToDouble()), name)
            : name);
    curOffset = {};
    targetOffset = {};
    // A move left from the slot's last use would overwrite the offsets just cleared.
    moveOffsetRoutine.StopAndClear();
    RestartRoutine(showRoutine, ShowRoutine());
}

void UIDropItemAlarmSlot::AddOffset(float x, float y) {
    targetOffset += Vector2{x, y};
    // Pushes add up: at 80 each, eight reach 640 and the ninth, at 720, hides the line.
    if (targetOffset.y > HIDE_OFFSET) {
        SetActive(false);
        return;
    }
    // A line in the pool only keeps count; its offsets start afresh when it is reused.
    if (!ActiveInHierarchy()) {
        return;
    }
    // Starts over from the current offset, so a push during a move causes no jump.
    RestartRoutine(moveOffsetRoutine, MoveOffsetRoutine());
}

float UIDropItemAlarmSlot::TopY() const {
    // At y 0, with a target offset of 160 and a height of 80, this gives 200, even while the line
    // is still moving there.
    return rt->AnchoredPosition().y + targetOffset.y + RootTr->Size().y / 2;
}

Routine UIDropItemAlarmSlot::ShowRoutine() {
    for (float timer = 0; timer < SLIDE_SECONDS;) {
        timer = std::min(timer + Time::DeltaTime(), SLIDE_SECONDS);
        const Vector2 slide =
            Common::GetValue(EaseType::EaseOutCirc, Vector2{SLIDE_FROM, 0}, Vector2{}, timer / SLIDE_SECONDS);
        // The sum lets a line be pushed up while it is still sliding in.
        RootTr->SetAnchoredPosition(slide + curOffset);
        co_await NextFrame();
    }
    // It keeps following the stacking offset for as long as it shows.
    for (;;) {
        RootTr->SetAnchoredPosition(curOffset);
        co_await NextFrame();
    }
}

Routine UIDropItemAlarmSlot::MoveOffsetRoutine() {
    const Vector2 from = curOffset;
    for (float timer = 0; timer < OFFSET_EASE_SECONDS;) {
        timer = std::min(timer + Time::DeltaTime(), OFFSET_EASE_SECONDS);
        curOffset = Common::GetValue(EaseType::EaseOutCirc, from, targetOffset, timer / OFFSET_EASE_SECONDS);
        co_await NextFrame();
    }
}

}  // namespace ember
