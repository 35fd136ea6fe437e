#pragma once

#include <optional>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
enum class CustomColorType;

/// A bar of hit points or of a count: a front bar for the value, a trailing bar that slides after it, a hit
/// flash, and an optional barrier overlay. It animates on the game clock, so speed mode speeds it up too.
class UIGaugeBarDefault : public Component {
public:
    /// Sets both bars at once, with no animation and no text change.
    void Init(double cur, double max);
    /// Does nothing while the gauge is hidden.
    void SetUI(double cur, double max);
    void SetUI(double cur, double max, double barrier);
    void UpdateGaugeText();

    /// Fills the front bar from empty to `fillAmount` after `delay`, counting the text up with it.
    void FillGauge(float delay, float time, float fillAmount);
    void ShowEffect();
    /// Alternates along the diagonal, one displacement per interval, and ends where it started.
    void Shake(float power, float time, int shakeCount);
    void SetGaugeColor(CustomColorType colorType);

    float FrontFill() const;
    float MiddleFill() const;

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    Routine Fill(float delay, float time, float fillAmount);
    Routine Flash();
    Routine ShakeSteps(float power, float time, int shakeCount);
    void MoveTo(Vector2 position);

    Ref<Image> MiddleImage;
    Ref<Image> FrontImage;
    Ref<Image> EffectImage;
    Ref<Text> GaugeText;
    Ref<Image> _imageFrontBarrier;
    Ref<Image> _imageBackBarrier;

    RoutineSlot fillRoutine;
    RoutineSlot effectRoutine;
    RoutineSlot shakeRoutine;
    Vector2 originalAnchorPos;
    double lastCurHp = 0;
    double lastMaxHp = 0;
    /// The values that the text was last written from: the fight sets the gauge every frame, and grouping
    /// the figures anew each time costs more than the rest of the gauge.
    std::optional<std::pair<double, double>> writtenHp;
};

}  // namespace ember
