/*
 * Shows a summon level and lets two arrows move it. OnOpen and Open both go through Init, which
 * attaches the button handlers once and then redraws. An arrow's click goes to ChangeDifficulty,
 * which changes _summonLevel and has SetViewDifficulty bring the text and the arrows in line with
 * it.
 */
#include "screens/summon/UISummonChanceInfoPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

constexpr TextId LEVEL_TEXT{10337};

}  // namespace

REGISTER_COMPONENT(UISummonChanceInfoPopup);

void UISummonChanceInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewSummonChanceSlots", _viewSummonChanceSlots);
    b("_buttonLeft", _buttonLeft);
    b("_buttonRight", _buttonRight);
    b("_textLevel", _textLevel);
    b("_buttonClose", _buttonClose);
}

// The popup is kept between openings, and each of them starts at the lowest level, with its buttons bound
// however it was opened.
void UISummonChanceInfoPopup::OnOpen() {
    _summonLevel = MIN_LEVEL;
    Init();
}

// Changes the summon type but leaves the level alone; the return to the lowest level happens in
// OnOpen.
void UISummonChanceInfoPopup::Open(SummonType summonType) {
    _summonType = summonType;
    Init();
}

void UISummonChanceInfoPopup::Init() {
    if (!_isInitialized) {
        _buttonClose->SetOnClick(this, &UISummonChanceInfoPopup::OnBackBtnClick);
        _buttonLeft->SetOnClick(this, [this] { ChangeDifficulty(-1); });
        _buttonRight->SetOnClick(this, [this] { ChangeDifficulty(1); });
        _isInitialized = true;
    }
    SetUI();
}

// The clamp holds the level at the ends: a step of 1 from level 9 stays at 9.
void UISummonChanceInfoPopup::ChangeDifficulty(int changeValue) {
    _summonLevel = std::clamp(_summonLevel + changeValue, MIN_LEVEL, MAX_LEVEL);
    SetViewDifficulty();
}

void UISummonChanceInfoPopup::SetViewDifficulty() {
    _textLevel->SetText(Localization::Dev(LEVEL_TEXT, _summonLevel));
    // An arrow is hidden at the end it points to, so level 1 shows just the right one and level 9
    // just the left one.
    _buttonLeft->GetNode().SetActive(_summonLevel > MIN_LEVEL);
    _buttonRight->GetNode().SetActive(_summonLevel < MAX_LEVEL);
}

}  // namespace ember
