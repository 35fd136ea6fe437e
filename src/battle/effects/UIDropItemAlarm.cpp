/*
 * Queues pick-ups and releases them one at a time as lines on the canvas. AddItem stores the item
 * and the latest world position; Update paces Release, which turns that position into canvas
 * coordinates, shifts the shared parent Pos sideways, pushes the existing lines up and fills a
 * free slot. The limits set by the optional widgets are worked out anew at each release, measured
 * from the middle of the canvas.
 */
#include "battle/effects/UIDropItemAlarm.h"

#include <algorithm>
#include <limits>

#include "battle/effects/UIDropItemAlarmSlot.h"
#include "core/options/OptionManager.h"
#include "engine/async/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "tables/GameVariables.h"
#include "ui/panels/UICanvas.h"

namespace ember {

REGISTER_COMPONENT(UIDropItemAlarm);

void UIDropItemAlarm::Bind(Bindings& b) {
    SingletonObject::Bind(b);
    b("SlotPrefab", SlotPrefab);
    b.Optional("WorldCamera", WorldCamera);
    b("Pos", Pos);
    b("AlarmDelayTimeSec", AlarmDelayTimeSec);
    b.Optional("TopMargin", TopMargin);
    b.Optional("Ceiling", Ceiling);
    b.Optional("Floor", Floor);
    b.Optional("Wall", Wall);
}

void UIDropItemAlarm::AddItem(int64_t itemId, Decimal count, Vector3 worldPos) {
    // The devil's blood heals at once and is never held.
    if (itemId == GameVariables::DevilBloodItemId ||
        OptionManager::GetOption(OptionType::ITEM_ACQUIRE_INFO) == 0) {
        return;
    }
    lastWorldPos = worldPos;
    dropItemQueue.emplace_back(itemId, count, MailType::Normal, Decimal{});
}

void UIDropItemAlarm::Clear() {
    dropItemQueue.clear();
    for (const Ref<UIDropItemAlarmSlot>& slot : slotList) {
        if (slot) {
            slot->SetActive(false);
        }
    }
}

void UIDropItemAlarm::Update() {
    if (dropItemQueue.empty()) {
        return;
    }
    // The frame that uses up the delay still returns. With frames of 0.02 seconds, 0.05 falls to
    // 0.03, 0.01 and -0.01, and the fourth frame releases.
    if (delay > 0) {
        delay -= Time::DeltaTime();
        return;
    }
    delay = RELEASE_SECONDS;
    Release();
}

void UIDropItemAlarm::Release() {
    const DropItemData entry = dropItemQueue.front();
    dropItemQueue.pop_front();
    // A burst of pick-ups stands at the height of its latest, as they all come from one place.
    float y = 0;
    // Without a canvas or a camera this limit hides no line, and the new one stands at height 0.
    float ceiling = std::numeric_limits<float>::max();
    const Camera* camera = WorldCamera ? WorldCamera.Get() : Camera::Main();
    if (const UICanvas* canvas = UICanvas::Find(); canvas && camera) {
        const Vector2 pickUp = canvas->WorldToCanvasPos(*camera, lastWorldPos);
        y = std::max(pickUp.y, FloorY(*canvas));
        ceiling = CeilingY(*canvas);
        // Beside the demon also where the camera has drawn back and the demon stands nearer the middle.
        if (auto* lines = Pos->GetComponent<RectTransform>()) {
            // Moves the parent of all lines, so older ones shift sideways too; its height stays.
            lines->SetAnchoredPosition(
                {std::max(pickUp.x + BESIDE_PICK_UP, LeftEdgeX(*canvas)), lines->AnchoredPosition().y});
        }
    }
    // Done before a slot is taken, so that the new line is not pushed and a line hidden here can
    // be reused at once.
    PushLinesUp(ceiling);
    GetAvailableSlot().SetUI(entry.ItemId, entry.ItemCount, Vector2{0, y});
}

float UIDropItemAlarm::CeilingY(const UICanvas& canvas) const {
    const float middle = canvas.Rt().Size().y / 2;
    if (Ceiling && Ceiling->ActiveInHierarchy()) {
        // On a canvas 1000 high, a lower edge at 800 gives 800 - 500 = 300. An inactive Ceiling
        // falls back to TopMargin.
        return Ceiling->WorldRect().YMin() - middle;
    }
    return middle - TopMargin;
}

float UIDropItemAlarm::LeftEdgeX(const UICanvas& canvas) const {
    const float middle = canvas.Rt().Size().x / 2;
    const float screenEdge = EDGE_MARGIN - middle;
    if (!Wall || !Wall->ActiveInHierarchy()) {
        return screenEdge;
    }
    // On a canvas 1000 wide the screen edge gives -480; a wall ending at 100 gives -380, which
    // wins.
    return std::max(screenEdge, Wall->WorldRect().XMax() + EDGE_MARGIN - middle);
}

float UIDropItemAlarm::FloorY(const UICanvas& canvas) const {
    if (!Floor || !Floor->ActiveInHierarchy()) {
        return std::numeric_limits<float>::lowest();
    }
    // Half a line is added because the result is the line's middle: a floor top at 300 on a canvas
    // 1000 high gives -160.
    return Floor->WorldRect().YMax() - canvas.Rt().Size().y / 2 + LINE_HEIGHT / 2;
}

// Lines hang from the middle of the canvas, as the pick-up point is measured from there.
void UIDropItemAlarm::PushLinesUp(float ceiling) {
    for (const Ref<UIDropItemAlarmSlot>& slot : slotList) {
        if (!slot) {
            continue;
        }
        slot->AddOffset(0, LINE_HEIGHT);
        // AddOffset may already have hidden the slot. TopY counts the full push at once, so a line
        // goes before it would slide over the limit.
        if (slot->ActiveSelf() && slot->TopY() > ceiling) {
            slot->SetActive(false);
        }
    }
}

UIDropItemAlarmSlot& UIDropItemAlarm::GetAvailableSlot() {
    const auto idle = std::ranges::find_if(
        slotList, [](const Ref<UIDropItemAlarmSlot>& slot) { return slot && !slot->ActiveSelf(); });
    if (idle != slotList.end()) {
        (*idle)->SetActive(true);
        return **idle;
    }
    // Reached when every line is in use; the list grows and keeps the new slot for later.
    auto* slot = SlotPrefab.Instantiate<UIDropItemAlarmSlot>(Pos.Get());
    if (!slot) {
        throw InvalidOperationError("The line of the pick-up alarm has no UIDropItemAlarmSlot");
    }
    slotList.emplace_back(slot);
    return *slot;
}

}  // namespace ember
