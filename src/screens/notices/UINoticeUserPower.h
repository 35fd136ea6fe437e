#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class UIAutoDisableTimer;
class UITweenGroup;
struct UpdateUserPowerEventData;

/// The strip that shows a change of battle power, and counts to the new value. While a popup is open it
/// stands beside it, as the other notices do; else above its floor, the open view of the main tabs, whose
/// tabs it would cover in the middle of the screen.
class UINoticeUserPower : public Component {
public:
    /// Listens from now until it is disabled.
    void Init();

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void KeepClearOfPopup();
    /// Where its foot stands in the middle of the fight's room, in world units; none without that room.
    std::optional<float> FootOverTheFight(float height);

    void OnUpdateEventData(const UpdateUserPowerEventData& change);
    void ShowDifference(std::string_view format, double amount, Color color);
    void PlaySound(std::string_view soundName);

    Routine CountUp(double nextPower);
    void ShowPower(double power, bool isShortened);

    Ref<Node> RootPower;
    Ref<UIAutoDisableTimer> DisableTimer;
    Ref<UITweenGroup> TweenGroup;
    Ref<Text> PowerText;
    Ref<Text> DiffPowerText;
    std::vector<Ref<Image>> EffectImageList;
    Ref<RectTransform> Ceiling;
    Ref<RectTransform> Floor;
    Color gainColor;
    Color lossColor;

    /// The value on screen.
    double tweenPower = 0;
    RoutineSlot showNoticeRoutine;
    /// Where the template puts it, for when no popup is open.
    Vector2 restingPosition;

    std::string lastSoundName;
    /// Seconds until that sound may play again.
    float soundTime = 0;
};

}  // namespace ember
