#pragma once

#include <cstdint>

#include "engine/base/Decimal.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Image;
class RectTransform;
class Text;

/// One line of the pick-up alarm: an item's icon, its count and its name. It slides in from the right and
/// then follows the stacking offset that newer lines give it, until it is pushed out at the top.
class UIDropItemAlarmSlot : public Component {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float SLIDE_FROM = 45;
    static constexpr float OFFSET_EASE_SECONDS = 0.25f;
    /// A line pushed higher than this goes back to the pool.
    static constexpr float HIDE_OFFSET = 700;

    /// An item without a row shows no line.
    void SetUI(int64_t itemId, Decimal count, Vector2 pos);
    void AddOffset(float x, float y);
    Routine ShowRoutine();
    Routine MoveOffsetRoutine();

    int64_t ItemId() const { return itemId; }
    Vector2 CurOffset() const { return curOffset; }
    Vector2 TargetOffset() const { return targetOffset; }
    /// Where the top of the line is headed, in its parent's space.
    float TopY() const;

    void Bind(Bindings& b) override;

    Ref<RectTransform> RootTr;
    Ref<Image> ItemIconImage;
    Ref<Text> ItemNameText;
    float LimitOffset = 0;

private:
    void OnCreate() override;

    int64_t itemId = 0;
    Vector2 curOffset;
    Vector2 targetOffset;
    RoutineSlot showRoutine;
    RoutineSlot moveOffsetRoutine;
    RectTransform* rt = nullptr;
};

}  // namespace ember
