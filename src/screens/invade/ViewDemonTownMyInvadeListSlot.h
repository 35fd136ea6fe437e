#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace ember {

class Node;
class Slider;
class Text;
class ViewProfileSlot;

/// One of the player's own raids under way: the host's server and name, the raider's hit points and
/// debuffs, and the time left, whose end runs the action that it was given.
class ViewDemonTownMyInvadeListSlot : public Component {
public:
    ViewDemonTownMyInvadeListSlot& SetTextTitle(const std::string& text);
    ViewDemonTownMyInvadeListSlot& SetTextName(const std::string& text);
    ViewDemonTownMyInvadeListSlot& SetTextRemainTime(const std::string& text);
    ViewDemonTownMyInvadeListSlot& SetTextDebuffCount(const std::string& text);
    ViewDemonTownMyInvadeListSlot& SetTextInvadePercent(const std::string& text);
    ViewDemonTownMyInvadeListSlot& SetActiveDebuffIcon(bool active);
    ViewDemonTownMyInvadeListSlot& SetActive(bool active);

    /// Counts down to `endTime` (Korean time) and then runs `onEnd`; an end already past starts nothing.
    void SetTimeRoutineToEndTime(DateTime endTime, std::function<void()> onEnd);
    bool IsCounting() const { return _corUpdateTime.has_value(); }

    Slider& SliderInvade() const { return *_sliderInvade; }
    ViewProfileSlot& ProfileSlot() const { return *_viewProfileSlot; }

    void Bind(Bindings& b) override;

private:
    // A hidden or removed row stops counting, as a stopped routine would.
    void OnDisable() override { StopCountdown(); }
    void OnDestroy() override { StopCountdown(); }
    void StopCountdown();
    Task<> UpdateTime(DateTime endTime, CancellationToken token);

    Ref<Text> _textTitle;
    Ref<Text> _textUserName;
    Ref<Text> _textInvadeRemainTime;
    Ref<Text> _textDebuffCount;
    Ref<Text> _textInvadePercent;
    Ref<Node> _goDebuffIcon;
    Ref<Slider> _sliderInvade;
    Ref<ViewProfileSlot> _viewProfileSlot;
    /// The running countdown; none when idle.
    std::optional<CancellationSource> _corUpdateTime;
    std::function<void()> _callback;
};

}  // namespace ember
