#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/events/EventData.h"

namespace ember {

class Image;
class Text;
class UICharacterIcon;
class UIResValue;
class UITweenAlpha;

/// The strip over the main screen and over popups: portrait, name, level, experience gauge and currency
/// counters that flash when an amount changes. The screen that owns it fills it with `SetUI`.
class UITopStatusBar : public Component {
public:
    /// With `moveToLast` the bar draws over the popup that called it.
    void SetUI(std::function<void()> onCharacterIconClick, bool moveToLast,
               const std::vector<int64_t>& resIds);
    /// The counters keep their items and callbacks, and stop listening while hidden.
    void Hide();
    /// What a tap on the counters does; with none they are only a picture.
    void SetOnResValuesClick(std::function<void()> onClick);
    void OnResValuesClick();

    void OnUpdateExp(const UpdateUserExpEventData& data);
    void SetIsEffect(bool isEffect) { _isEffect = isEffect; }
    void ShowResValueEffect(UIResValue& value);
    void ShowCharacterInfoPopup();

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowExpEffect();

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
};

}  // namespace ember
