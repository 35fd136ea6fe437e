#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/events/EffectData.h"

namespace ember {

class Image;
class Text;

/// One buff or debuff of the player: its icon on a blue or red ground, a cover that fills as its time passes,
/// and the last seconds as a number. A battle icon counts down on game time and hides itself at the end; an
/// icon of the effect list stands still.
class UIEffectIcon : public Component {
public:
    using ClickHandler = std::function<void(UIEffectIcon&)>;

    /// The seconds left are shown below this.
    static constexpr float COUNTDOWN_SECONDS = 5;

    void SetBattleUI(const EffectData& data, ClickHandler onClick);
    void SetUI(const EffectData& data);
    void OnClickIcon();
    void UpdateBgColor(const EffectData& data);
    void UpdateCoverImage();

    const EffectData& Data() const { return data; }
    float RemainTime() const { return remainTime; }

    void Bind(Bindings& b) override;

private:
    void Update() override;
    /// False for an effect without a row.
    bool SetIcon(const EffectData& data);

    Ref<Image> BgImage;
    Ref<Image> IconImage;
    Ref<Image> CoverImage;
    Ref<Text> CoolTimeText;
    Ref<Node> EffectObj;
    bool isBattleUI = false;
    float remainTime = 0;
    float totalTime = 0;
    ClickHandler onClick;
    EffectData data;
};

}  // namespace ember
