#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/base/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class SpriteAnimator;
class Text;

/// One covenant slot: empty with its plus mark, or a player with its avatar, rate and the time its contract
/// has left. It shows only what it is given; the setters chain.
class ViewCovenantofBloodSlot : public Component {
public:
    ViewCovenantofBloodSlot& SetActive(bool active);
    ViewCovenantofBloodSlot& SetActiveInfo(bool active);
    ViewCovenantofBloodSlot& SetActiveAvatar(bool active);
    ViewCovenantofBloodSlot& SetActivePlus(bool active);
    ViewCovenantofBloodSlot& SetActiveReward(bool active);
    ViewCovenantofBloodSlot& SetActiveRemainTime(bool active);
    ViewCovenantofBloodSlot& SetAvatarSprites(std::vector<Sprite> sprites);
    ViewCovenantofBloodSlot& SetTextName(const std::string& text);
    ViewCovenantofBloodSlot& SetTextStage(const std::string& text);
    ViewCovenantofBloodSlot& SetMainImageColor(Color color);
    ViewCovenantofBloodSlot& SetOnClickSelect(std::function<void()> action);
    ViewCovenantofBloodSlot& SetOnClickCancel(std::function<void()> action);
    ViewCovenantofBloodSlot& SetOnClickReward(std::function<void()> action);

    /// Counts down to `remainTimeTicks` (Korean time); `endCallback` runs once when it has passed.
    void UpdateUIRemainTime(int64_t remainTimeTicks, std::function<void()> endCallback);
    /// Draws the time left; false once the end has passed.
    bool DrawRemainTime();

    const std::string& RemainTimeText() const;
    float GaugeFill() const;
    /// The tint of the circle's images: filled or empty.
    Color MainImageColor() const;

    void Bind(Bindings& b) override;

private:
    Routine RemainTimeRoutine();

    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Text> _textRemainTime;
    Ref<Image> _imageGauge;
    Ref<Node> _goInfo;
    Ref<Node> _goAvatar;
    Ref<Node> _goPlus;
    Ref<Node> _goReward;
    Ref<Node> _goRemainTime;
    Ref<Button> _buttonSelect;
    Ref<Button> _buttonCancel;
    Ref<Button> _buttonReward;
    std::vector<Ref<Image>> _mainImages;
    Ref<SpriteAnimator> SpriteAvatarAnimator;

    int64_t _remainTimeTicks = 0;
    int64_t maxCovenantDay = 0;
    std::function<void()> _endCallback;
    bool _isUpdateTime = false;
    RoutineSlot remainTimeRoutine;
};

}  // namespace ember
