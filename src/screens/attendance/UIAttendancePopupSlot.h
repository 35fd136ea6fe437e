#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UITweenScale;

/// One day of an attendance board: its reward, and a check mark once it has been taken.
class UIAttendancePopupSlot : public Component {
public:
    /// Leaves the slot as it was when the row or its item is unknown.
    void SetUI(int64_t rowId, bool isMarked);
    /// The same, but a stamp or highlight under way runs on.
    void Draw(int64_t rowId, bool isMarked);
    /// Stamps the check mark on again, and then flashes the slot for a moment.
    void ShowFx();

    void Bind(Bindings& b) override;

private:
    Routine PlayFx();

    Ref<Text> DayText;
    Ref<Image> ItemImage;
    Ref<Text> ItemCountText;
    Ref<Node> CheckObj;
    Ref<UITweenScale> CheckImageScale;

    RoutineSlot showFxRoutine;
    /// The highlight of the day just taken, which a refresh drops.
    Ref<Node> flash;
};

}  // namespace ember
