#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;

/// One currency of another player's town: its stock against the cap, the lock while either lumber mill is too
/// low, the thief and the time left while it is being invaded, and the buttons to invade or help. Setters
/// chain.
class ViewDemonTownInvadeUserCurrencySlot : public Component {
public:
    ViewDemonTownInvadeUserCurrencySlot& SetTextLockDesc(std::string_view text);
    ViewDemonTownInvadeUserCurrencySlot& SetTextAmount(std::string_view text);
    ViewDemonTownInvadeUserCurrencySlot& SetTextName(std::string_view text);
    ViewDemonTownInvadeUserCurrencySlot& SetTextPercent(std::string_view text);
    ViewDemonTownInvadeUserCurrencySlot& SetActiveLock(bool active);
    ViewDemonTownInvadeUserCurrencySlot& SetActive(bool active);
    ViewDemonTownInvadeUserCurrencySlot& SetActiveInvadeTimeText(bool active);
    ViewDemonTownInvadeUserCurrencySlot& SetActiveThiefIcon(bool active);

    /// Counts down to `endTime` (UTC; empty is now) while the row is shown, then runs `callback`.
    void SetTimeRoutineToEndTime(const std::string& endTime, std::function<void()> callback);

    UIItemSlot& ItemSlot() const { return *UIItemSlot_; }
    Image& ImageGauge() const { return *ImageGauge_; }
    UIButton& ButtonInvade() const { return *UIButtonInvade; }
    UIButton& ButtonHelp() const { return *UIButtonHelp; }

    void Bind(Bindings& b) override;

private:
    Routine UpdateTime(DateTime endTime);

    Ref<Text> _textName;
    Ref<Text> _textAmount;
    Ref<Text> _textPercent;
    Ref<Node> _goLock;
    Ref<Text> _textInvadeTime;
    Ref<Node> _goThiefIcon;
    Ref<Text> _textLockDesc;
    Ref<UIItemSlot> UIItemSlot_;
    Ref<Image> ImageGauge_;
    Ref<UIButton> UIButtonInvade;
    Ref<UIButton> UIButtonHelp;
    RoutineSlot _corUpdateTime;
    std::function<void()> _callback;
};

}  // namespace ember
