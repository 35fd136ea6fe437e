#pragma once

#include <deque>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/Decimal.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Templates.h"
#include "tables/values/DropItemData.h"

namespace ember {

class Camera;
class RectTransform;
class UICanvas;
class UIDropItemAlarmSlot;

/// The lines that tell what the demon picked up: each item slides in beside the pick-up point, one every
/// moment, and pushes the older lines up until they leave at the top, or reach the bar over the fight. The
/// lines are pooled.
class UIDropItemAlarm : public SingletonObject<UIDropItemAlarm> {
public:
    static constexpr float RELEASE_SECONDS = 0.05f;
    /// How far each new line pushes the older ones up.
    static constexpr float LINE_HEIGHT = 80;
    /// How far right of the pick-up point the lines hang, in canvas units.
    static constexpr float BESIDE_PICK_UP = 80;
    /// How far the lines keep from the screen's left edge, where the demon walks in.
    static constexpr float EDGE_MARGIN = 20;

    void AddItem(int64_t itemId, Decimal count, Vector3 worldPos);
    /// Drops the waiting pick-ups and hides every line.
    void Clear();
    UIDropItemAlarmSlot& GetAvailableSlot();

    size_t QueuedCount() const { return dropItemQueue.size(); }
    const std::vector<Ref<UIDropItemAlarmSlot>>& Slots() const { return slotList; }

    void Bind(Bindings& b) override;

    TemplateRef SlotPrefab;
    Ref<Camera> WorldCamera;
    Ref<Node> Pos;
    float AlarmDelayTimeSec = 0;
    /// How far below the top of the screen the lines stop, so that a long burst never covers the bar there.
    float TopMargin = 0;
    /// Where given, the lines stop under it instead: the display over the fight, whose height changes with
    /// the tab.
    Ref<RectTransform> Ceiling;
    /// Where given, a line starts no lower than over it: the display under the fight, whose words it would
    /// lie under.
    Ref<RectTransform> Floor;
    /// Where given, the lines hang no further left than right of it: the side buttons beside the fight, over
    /// which the lines of a demon still walking in would pile.
    Ref<RectTransform> Wall;

private:
    void Update() override;
    void Release();
    void PushLinesUp(float ceiling);
    /// The height, from the middle of the canvas, above which a line is hidden.
    float CeilingY(const UICanvas& canvas) const;
    /// The lowest height, from the middle of the canvas, at which a new line stands.
    float FloorY(const UICanvas& canvas) const;
    /// The leftmost place of the lines, from the middle of the canvas.
    float LeftEdgeX(const UICanvas& canvas) const;

    std::deque<DropItemData> dropItemQueue;
    std::vector<Ref<UIDropItemAlarmSlot>> slotList;
    Vector3 lastWorldPos;
    float delay = 0;
};

}  // namespace ember
