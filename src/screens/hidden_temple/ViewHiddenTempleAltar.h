#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Animator;
class Image;
class Text;
class UITweenScale;

/// An altar of the hidden temple with its fire gauge: two rows of small fires, the left lit up to the next
/// fifth of the levels reached and the right up to the last whole fifth, and the big fire in the colour of
/// that step. The temple's page and the altar's popup both draw it; the owner decides what a tap does.
class ViewHiddenTempleAltar : public Component {
public:
    using OnClick = std::function<void()>;

    /// Lights the fires for `upgradeCount` of `levelCount` levels and shows the cover while none is reached.
    void SetLevel(int upgradeCount, int levelCount);
    /// Left fire i is lit while i <= `leftCount`; right fire i while i <= `lit` - 1 (`remainder` is
    /// how far the left row runs ahead of it). The colours take step `leftCount`, clamped to the tables.
    void SetFires(int leftCount, float lit, float remainder);
    /// A page that is still closed: no fire, the cover on, "???" and no tap.
    void SetClosed();
    /// The altar's picture, on the altar and on its cover alike.
    void SetAltarIcon(std::string_view resName);
    void SetLabel(std::string_view text);
    void SetOnClick(OnClick callback);
    /// The pulse after a level is reached.
    void PlayLevelUp();

    // The artwork's own helpers, for owners that show an altar as a framed picture.
    void SetArtifactImage(std::string_view resName);
    void SetArtifactBorderImage(std::string_view resName, Color color);
    void SetLocked(bool locked);
    /// The glow over the artwork: its tint, which stands for its material, and whether it shows.
    void SetEffect(Color tint, bool visible);
    void InitializeUpgradeAnimation();
    void SetUpgradeCompleted() { UpgradeCompleted = true; }
    float GetUpgradeAnimationLength() const;

    bool UpgradeCompleted = false;

    void Bind(Bindings& b) override;

private:
    void OnClickButton();
    void PaintFires(int step);

    Ref<Node> Button;
    std::vector<Ref<Image>> ImageLeftLevelFires;
    std::vector<Ref<Image>> ImageRightLevelFires;
    Ref<Image> ImageMainFire;
    Ref<Image> ImageBlurFire;
    Ref<Image> ImageBrightFire;
    Ref<Image> ImageBlcok;
    Ref<Text> textLabel;
    Ref<Image> ImageAltar;
    std::vector<Color> FireMainColors;
    std::vector<Color> FireBlurColors;
    std::vector<Color> FireBrightColors;
    Ref<UITweenScale> TweenScale;
    Ref<Image> image;
    Ref<Image> imageBorder;
    Ref<Image> imageEffect;
    Ref<Animator> animator;
    OnClick onClick;
};

}  // namespace ember
