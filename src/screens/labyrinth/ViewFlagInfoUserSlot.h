#pragma once

#include <functional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TextId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Slider;
class Text;
class ViewProfileSlot;

/// A flag's row in a battle field: the holder on the left with its hit points, debuffs, rest and revival, and
/// on the right whoever fights it. Its countdowns read the server's universal times; an empty one is now.
class ViewFlagInfoUserSlot : public Component {
public:
    using Callback = std::function<void()>;

    ViewFlagInfoUserSlot& SetNumberText(const std::string& text);
    ViewFlagInfoUserSlot& SetNameText(const std::string& text);
    ViewFlagInfoUserSlot& SetStageText(const std::string& text);
    ViewFlagInfoUserSlot& SetRightNameText(const std::string& text);
    ViewFlagInfoUserSlot& SetRightStageText(const std::string& text);
    ViewFlagInfoUserSlot& SetDebuffCountText(const std::string& text);
    ViewFlagInfoUserSlot& SetRightDebuffCountText(const std::string& text);
    ViewFlagInfoUserSlot& SetHPText(const std::string& text);
    ViewFlagInfoUserSlot& SetActive(bool flag);
    ViewFlagInfoUserSlot& SetActiveDebuffCount(bool flag);
    ViewFlagInfoUserSlot& SetActiveRightDebuffCount(bool flag);
    ViewFlagInfoUserSlot& SetActiveVSImage(bool flag);
    ViewFlagInfoUserSlot& SetActiveRestText(bool flag);
    ViewFlagInfoUserSlot& SetActiveRestNumberBack(bool flag);
    ViewFlagInfoUserSlot& SetActiveOffNumberBack(bool flag);
    ViewFlagInfoUserSlot& SetActiveOffBack(bool flag);
    ViewFlagInfoUserSlot& SetActiveProfileBlock(bool flag);
    ViewFlagInfoUserSlot& SetActiveSkulIcon(bool flag);
    /// A mark over the row that no owner shows yet.
    ViewFlagInfoUserSlot& SetActiveState(bool flag);
    /// Writes `textId` with the time left in words into the HP text each second until `time`, then empties it
    /// and calls back.
    ViewFlagInfoUserSlot& SetTimeRoutineToEndTime(const std::string& time, TextId textId, Callback onEnd);
    /// Minutes and seconds until `time` in the left debuff, right debuff and rest texts.
    ViewFlagInfoUserSlot& SetLeftDebuffTimeRoutineToEndTime(const std::string& time, Callback onEnd);
    ViewFlagInfoUserSlot& SetRightDebuffTimeRoutineToEndTime(const std::string& time, Callback onEnd);
    ViewFlagInfoUserSlot& SetRestRemainTimeRoutineToEndTime(const std::string& time, Callback onEnd);

    ViewProfileSlot& LeftViewProfileSlot() const { return *viewProfileSlot; }
    ViewProfileSlot& RightViewProfileSlot() const { return *rightViewProfileSlot; }
    Slider& SliderHP() const { return *sliderHP; }

    void Bind(Bindings& b) override;

private:
    /// One countdown of the row: the text it writes, how, and what runs at its end.
    struct Countdown {
        Ref<Text> text;
        std::function<std::string(TimeSpan)> format;
        Callback onEnd;
        RoutineSlot routine;
    };

    void Start(Countdown& countdown, const std::string& time, std::function<std::string(TimeSpan)> format,
               Callback onEnd);
    Routine Run(Countdown* countdown, DateTime endTime);

    Ref<Text> _textNumber;
    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Text> _textRightName;
    Ref<Text> _textRightStage;
    Ref<Text> _textDebuffCount;
    Ref<Text> _textRightDebuffCount;
    Ref<Text> _textHP;
    Ref<Text> _textDefbuffRemainTime;
    Ref<Text> _textRightDefbuffRemainTime;
    Ref<Text> _textRestRemainTime;
    Ref<Node> _goDebuffCount;
    Ref<Node> _goRightDebuffCount;
    Ref<Node> _goVSImage;
    Ref<Node> _goRestText;
    Ref<Node> _goRestNumberBack;
    Ref<Node> _goOffNumberBack;
    Ref<Node> _goOffBack;
    Ref<Node> _goProfileBlcok;
    Ref<Node> _goSkulIcon;
    Ref<Node> _goState;
    Ref<ViewProfileSlot> viewProfileSlot;
    Ref<ViewProfileSlot> rightViewProfileSlot;
    Ref<Slider> sliderHP;
    Countdown hpCountdown;
    Countdown leftDebuffCountdown;
    Countdown rightDebuffCountdown;
    Countdown restCountdown;
};

}  // namespace ember
