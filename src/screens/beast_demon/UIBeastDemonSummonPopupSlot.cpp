/*
 * Draws one result of a beast demon summon in a reusable slot. InitUI stores the data and resets
 * the slot, Show draws it and starts a short blink, and ShowNameText adds the name afterwards. The
 * calls must come in that order, because Show draws what InitUI stored and hides the name.
 */
#include "screens/beast_demon/UIBeastDemonSummonPopupSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"

namespace ember {
namespace {

/// From this grade on a result glows.
constexpr int GLOW_FROM_GRADE = 4;
constexpr float EFFECT_BLINK_SECONDS = 0.2f;

}  // namespace

REGISTER_COMPONENT(UIBeastDemonSummonPopupSlot);

void UIBeastDemonSummonPopupSlot::Bind(Bindings& b) {
    b("_imageGrade", _imageGrade);
    b("_imageIcon", _imageIcon);
    b("_imageGlow", _imageGlow);
    b("_textCount", _textCount);
    b("_textUpgrade", _textUpgrade);
    b("_textName", _textName);
    b("_imageEffect1", _imageEffect1);
    b("_imageEffect2", _imageEffect2);
    b("_goPiece", _goPiece);
}

void UIBeastDemonSummonPopupSlot::SetActive(bool active) {
    GetNode().SetActive(active);
}

void UIBeastDemonSummonPopupSlot::InitUI(SummonType, const std::vector<SummonData>& dataList) {
    // An empty list leaves the slot as it was, with its earlier data.
    if (dataList.empty()) {
        return;
    }
    changeDataList = dataList;
    changeDataIndex = 0;
    IsAnimationEnd = false;
    _imageEffect1->SetActive(false);
    CommonUI::SetCustomColor(&*_imageIcon, CustomColorType::WHITE);
    // A blink left from the previous draw must not go on, or it would set IsAnimationEnd for the
    // new one.
    showRoutine.StopAndClear();
}

void UIBeastDemonSummonPopupSlot::Show() {
    RefreshUI();
    RestartRoutine(showRoutine, ShowRoutine());
}

void UIBeastDemonSummonPopupSlot::ShowNameText() {
    _textName->SetActive(true);
}

void UIBeastDemonSummonPopupSlot::RefreshUI() {
    if (changeDataList.empty()) {
        return;
    }
    const SummonData& data = CurSummonData();
    const auto* found = Player::BeastDemon::BeastDemonIdMap->Find(static_cast<int>(data.Id));
    const Player::BeastDemonCache* cache = found ? found->get() : nullptr;
    // An unknown kind gets grade 0, which is below the glow limit, so the slot stays without a
    // glow.
    const int grade = cache ? cache->Grade() : 0;
    CommonUI::SetGradeColor(&*_imageGrade, grade);
    CommonUI::SetGradeColor(&*_imageEffect2, grade);
    _textUpgrade->SetActive(false);
    _textName->SetActive(false);
    // A kind that the tables lack or lock is drawn as an empty slot, never as the reused slot's last draw.
    _imageIcon->SetSprite(cache ? ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache->ResName())
                                : Sprite{});
    // A count of 1 is not written out; 3 would be.
    _textCount->SetActive(cache && data.Count > 1);
    _textCount->SetText(cache ? CommonUI::GetCostText(static_cast<double>(data.Count)) : std::string());
    _textName->SetText(cache ? cache->Name() : std::string());
    _goPiece->SetActive(cache && !cache->IsComplete());
    // Grade 3 shows no glow, grade 4 does. The glow's colour is set only when it shows.
    _imageGlow->SetActive(grade >= GLOW_FROM_GRADE);
    if (grade >= GLOW_FROM_GRADE) {
        CommonUI::SetGradeColor(&*_imageGlow, grade);
    }
}

Routine UIBeastDemonSummonPopupSlot::ShowRoutine() {
    // The effect goes dark for 0.2 seconds, then comes on and stays on; only then does the slot
    // report its animation as ended.
    _imageEffect2->SetActive(false);
    co_await WaitSecondsRealtime(EFFECT_BLINK_SECONDS);
    _imageEffect2->SetActive(true);
    IsAnimationEnd = true;
}

}  // namespace ember
