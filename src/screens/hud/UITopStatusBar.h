#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Decimal.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UICharacterIcon;
class UIResValue;
class UITweenAlpha;

/// The strip over the main screen and over popups: portrait, name, level, experience gauge and currency
/// counters that flash when an amount changes. The screen that owns it fills it with `SetUI`, and it follows
/// the state by itself; the experience's event only plays the gauge's flash.
class UITopStatusBar : public UIStateFollower {
public:
    /// With `moveToLast` the bar draws over the popup that called it.
    void SetUI(std::function<void()> onCharacterIconClick, bool moveToLast,
               const std::vector<int64_t>& resIds);
    /// The counters keep their items and callbacks, and stop listening while hidden.
    void Hide();
    /// The panel whose counters a bar that panels share shows; null for none or one that is gone.
    void SetShownFor(UIManagedPanel* panel) { shownFor = panel; }
    UIManagedPanel* ShownFor() const { return shownFor.Get(); }
    /// Keeps this bar at least as tall as the other while it shows, whenever the other's height changes: the
    /// popups' bar, with fewer counters, still hides all of the main bar under it.
    void Cover(UITopStatusBar& under) { covered = &under; }
    /// What a tap on the counters does; with none they are only a picture.
    void SetOnResValuesClick(std::function<void()> onClick);
    void OnResValuesClick();

    /// The gauge flashes as experience comes; what it shows is redrawn with the state.
    void PlayExpEffect();
    void SetIsEffect(bool isEffect) { _isEffect = isEffect; }
    void ShowResValueEffect(UIResValue& value);
    void ShowCharacterInfoPopup();

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Takes the height of the bar it covers.
    void FollowCovered();
    /// The portrait, the name, the level and the gauge, from the player's state.
    void Redraw() override;
    Routine ShowExpEffect();

    /// The level and experience that the gauge last flashed for.
    struct GaugeState {
        int64_t level = 0;
        Decimal exp;
        bool operator==(const GaugeState&) const = default;
    };
    static std::optional<GaugeState> CurrentGauge();

    Ref<UICharacterIcon> CharacterIcon;
    Ref<Text> NameText;
    Ref<Text> LevelText;
    Ref<Image> ExpGaugeImage;
    Ref<UITweenAlpha> ExpGaugeEffectTweener;
    std::vector<Ref<UIResValue>> ResValueList;
    Ref<Node> ResValues;
    std::vector<Ref<UITweenAlpha>> ResValueEffectList;
    RoutineSlot showExpEffectRoutine;
    std::function<void()> onCharacterIconClick;
    std::function<void()> onResValuesClick;
    bool _isEffect = false;
    std::optional<GaugeState> flashedGauge;
    Ref<UIManagedPanel> shownFor;
    Ref<UITopStatusBar> covered;
};

}  // namespace ember
