/*
 * Draws one circle of the covenant panel and runs the countdown of its contract. The setters pass
 * what they are given straight to the bound widgets, so Bind must have filled those first.
 * UpdateUIRemainTime stores the end time and the callback, then starts a routine that redraws the
 * text and the gauge each frame until the end has passed. The routine and SetActiveRemainTime
 * share the running flag, so a countdown whose time is hidden no longer reports its end.
 */
#include "screens/covenant/ViewCovenantofBloodSlot.h"

#include <utility>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/effects/SpriteAnimator.h"

namespace ember {
namespace {

constexpr TextId REMAIN_TIME_TEXT{9540};

}  // namespace

REGISTER_COMPONENT(ViewCovenantofBloodSlot);

void ViewCovenantofBloodSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("_textRemainTime", _textRemainTime);
    b("_imageGauge", _imageGauge);
    b("_goInfo", _goInfo);
    b("_goAvatar", _goAvatar);
    b("_goPlus", _goPlus);
    b("_goReward", _goReward);
    b("_goRemainTime", _goRemainTime);
    b("_buttonSelect", _buttonSelect);
    b("_buttonCancel", _buttonCancel);
    b("_buttonReward", _buttonReward);
    b("_mainImages", _mainImages);
    b("SpriteAvatarAnimator", SpriteAvatarAnimator);
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetActiveInfo(bool active) {
    _goInfo->SetActive(active);
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetActiveAvatar(bool active) {
    _goAvatar->SetActive(active);
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetActivePlus(bool active) {
    _goPlus->SetActive(active);
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetActiveReward(bool active) {
    _goReward->SetActive(active);
    return *this;
}

// Hiding the time stops its countdown with it.
ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetActiveRemainTime(bool active) {
    // Showing the time starts no countdown; UpdateUIRemainTime does that.
    _goRemainTime->SetActive(active);
    // A contract no longer shown has no end to wait for: a fired one would reload the panel when it passed.
    if (!active) {
        _isUpdateTime = false;
        remainTimeRoutine.StopAndClear();
    }
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetAvatarSprites(std::vector<Sprite> sprites) {
    // The new frames go in before the restart, so that the animation begins on them and not on the
    // old ones.
    SpriteAvatarAnimator->sprites = std::move(sprites);
    // A hidden avatar starts its frames when it is shown.
    if (SpriteAvatarAnimator->ActiveInHierarchy()) {
        SpriteAvatarAnimator->ReStartAnimation();
    }
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetTextStage(const std::string& text) {
    _textStage->SetText(text);
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetMainImageColor(Color color) {
    for (const Ref<Image>& image : _mainImages) {
        image->SetColor(color);
    }
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetOnClickSelect(std::function<void()> action) {
    _buttonSelect->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetOnClickCancel(std::function<void()> action) {
    _buttonCancel->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewCovenantofBloodSlot& ViewCovenantofBloodSlot::SetOnClickReward(std::function<void()> action) {
    _buttonReward->ReplaceOnClick(this, std::move(action));
    return *this;
}

// The first argument is the moment the contract ends, in server ticks, not a length of time. A
// second call replaces the end, the callback and the running routine.
void ViewCovenantofBloodSlot::UpdateUIRemainTime(int64_t remainTimeTicks, std::function<void()> endCallback) {
    const int contractDays = SharedData().covenantofBloodConstData->contractPeriod;
    // Held in ticks despite its name, so that it divides directly into the ticks left.
    maxCovenantDay = contractDays * TimeSpan::TICKS_PER_DAY;
    _remainTimeTicks = remainTimeTicks;
    _endCallback = std::move(endCallback);
    _isUpdateTime = true;
    RestartRoutine(remainTimeRoutine, RemainTimeRoutine());
}

bool ViewCovenantofBloodSlot::DrawRemainTime() {
    const int64_t left = _remainTimeTicks - TimeManager::ServerTimeTick();
    // An end that is exactly now still draws, with zero left; only a later moment finishes the
    // countdown.
    if (left < 0) {
        return false;
    }
    _textRemainTime->SetText(Localization::Dev(REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(left)));
    // The length is zero until UpdateUIRemainTime has run, and a division by it would spoil the
    // gauge.
    if (maxCovenantDay > 0) {
        // The gauge empties as time passes: with a period of 8 days and 2 days left it is filled
        // to 0.25.
        _imageGauge->SetFillAmount(static_cast<float>(left) / static_cast<float>(maxCovenantDay));
    }
    return true;
}

const std::string& ViewCovenantofBloodSlot::RemainTimeText() const {
    return _textRemainTime->GetText();
}

Color ViewCovenantofBloodSlot::MainImageColor() const {
    // SetMainImageColor tints all the images alike, so the first one speaks for the rest; with no
    // images bound the default colour comes back.
    return _mainImages.empty() ? Color() : _mainImages.front()->GetColor();
}

float ViewCovenantofBloodSlot::GaugeFill() const {
    return _imageGauge->FillAmount();
}

Routine ViewCovenantofBloodSlot::RemainTimeRoutine() {
    // Drawing comes before waiting, so an end already past leaves the loop on its first check and
    // goes straight to the callback.
    while (DrawRemainTime()) {
        co_await NextFrame();
    }
    if (_isUpdateTime) {
        // Lowered before the callback runs, because a callback that starts a new countdown raises
        // it again.
        _isUpdateTime = false;
        if (_endCallback) {
            _endCallback();
        }
    }
}

}  // namespace ember
