#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/types/MailType.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

class Button;
class Image;
class Text;
class UITweenScale;

/// One slot of a summon event's draw board: a reward of the board, marked as the highlight passes and when
/// it is drawn. Each setter returns the slot.
class SummonEventDrawSlot : public Component {
public:
    /// By the reward's kind; a reward whose rows are missing leaves the slot as it was.
    SummonEventDrawSlot& SetUI(const vantel::MailBundleDto& reward);
    SummonEventDrawSlot& SetSoulUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetWingUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetOrbUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetEgoUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetCarriageUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetSpecialAppearanceUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetBeastDemonUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetItemUI(int64_t id, Decimal count);
    SummonEventDrawSlot& SetCheck(bool active);
    SummonEventDrawSlot& SetSelect(bool active);
    SummonEventDrawSlot& SetTextSelectCount(std::string_view text);
    SummonEventDrawSlot& PlaySelectAnimation();
    SummonEventDrawSlot& PlayFlashAnimation(CustomColorType color);
    /// Replaces every earlier action.
    SummonEventDrawSlot& SetOnClickSlot(std::function<void()> action);

    void Bind(Bindings& b) override;

private:
    SummonEventDrawSlot& SetKindUI(MailType kind, int64_t id, Decimal count);

    Ref<Image> _imageIcon;
    Ref<Text> _textName;
    Ref<Node> _goCheck;
    Ref<Node> _goSelect;
    Ref<UITweenScale> _tweenCheck;
    Ref<Button> _buttonSlot;
    Ref<Text> _textSelectCount;
    Ref<Node> _flash;
};

}  // namespace ember
