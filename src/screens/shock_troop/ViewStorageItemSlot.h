#pragma once

#include <functional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TextId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Button;
class Text;
class UIItemSlot;

/// One entry of the troop's storage: its reward, name, the time until it expires, and the divide button.
class ViewStorageItemSlot : public Component {
public:
    ViewStorageItemSlot& SetActive(bool active);
    ViewStorageItemSlot& SetTextName(const std::string& text);
    ViewStorageItemSlot& SetTextRemainTime(const std::string& text);
    ViewStorageItemSlot& SetOnClickDivision(std::function<void()> action);
    /// Counts down to the expiry (UTC) and calls `callback` when it passes; an entry that has already
    /// expired, or a row not shown, starts nothing.
    ViewStorageItemSlot& SetTimeRoutineToEndTime(const std::string& expiredTime, TextId timeFormLmk,
                                                 std::function<void()> callback);

    UIItemSlot& ItemSlot() const { return *_uIItemSlot; }

    void Bind(Bindings& b) override;

private:
    Routine IeUpdateLimitTimeText(DateTime end, TextId timeFormLmk);

    Ref<UIItemSlot> _uIItemSlot;
    Ref<Text> _textName;
    Ref<Text> _textRemainTime;
    Ref<Button> _buttonDivision;
    RoutineSlot _corUpdateTime;
    std::function<void()> _callback;
};

}  // namespace ember
