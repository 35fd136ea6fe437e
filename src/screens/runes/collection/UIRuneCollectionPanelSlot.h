#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// One entry of the rune collection: the rune, under a cover until it is collected; its level, points and
/// stat; and the reward that levelling it up now pays, on the button that does it.
class UIRuneCollectionPanelSlot : public Component {
public:
    void SetUI(int64_t runeId, std::function<void()> onLevelUp);
    void OnRewardBtnClick();

    int64_t RuneId() const { return runeId; }

    void Bind(Bindings& b) override;

private:
    Ref<Image> RuneImage;
    Ref<Image> ExpImage;
    Ref<Text> ExpText;
    Ref<Image> GradeImage;
    Ref<Text> NameText;
    Ref<Text> StatText;
    Ref<Image> RewardImage;
    Ref<Text> RewardValueText;
    Ref<UIButton> RewardBtn;
    Ref<Node> CoverObj;

    int64_t runeId = 0;
    std::function<void()> onLevelUp;
};

}  // namespace ember
