/*
 * Shows one effect either as a running countdown or as a still picture. SetBattleUI copies the
 * effect's times, and Update then counts remainTime down and redraws the cover; SetUI switches the
 * countdown parts off and makes Update return early. Both change nothing for an effect without a
 * row.
 */
#include "screens/hud/UIEffectIcon.h"

#include <cmath>

#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/EffectType.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

REGISTER_COMPONENT(UIEffectIcon);

void UIEffectIcon::Bind(Bindings& b) {
    b("BgImage", BgImage);
    b("IconImage", IconImage);
    b("CoverImage", CoverImage);
    b("CoolTimeText", CoolTimeText);
    b("EffectObj", EffectObj);
    b.Handler("OnClickIcon", &UIEffectIcon::OnClickIcon);
}

bool UIEffectIcon::SetIcon(const EffectData& effect) {
    const EffectInfoData* row = TableManager::EffectInfoTable().TryGetValue(effect.EffectId());
    if (!row) {
        return false;
    }
    UpdateBgColor(effect);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    return true;
}

// Does not switch the icon itself on, so a caller that reuses one hidden by Update must do that.
// Data() keeps the times as given here, while RemainTime() runs down.
void UIEffectIcon::SetBattleUI(const EffectData& effect, ClickHandler handler) {
    if (!TableManager::EffectInfoTable().TryGetValue(effect.EffectId())) {
        return;
    }
    onClick = std::move(handler);
    data = effect;
    isBattleUI = true;
    remainTime = effect.RemainTime;
    totalTime = effect.TotalTime;
    // On only for an effect that has its whole time left, such as 10 of 10 seconds, not 7 of 10.
    EffectObj->SetActive(remainTime == totalTime);
    SetIcon(effect);
    UpdateCoverImage();
}

void UIEffectIcon::SetUI(const EffectData& effect) {
    if (!TableManager::EffectInfoTable().TryGetValue(effect.EffectId())) {
        return;
    }
    data = effect;
    onClick = {};
    isBattleUI = false;
    CoverImage->SetActive(false);
    CoolTimeText->SetActive(false);
    EffectObj->SetActive(false);
    SetIcon(effect);
}

void UIEffectIcon::OnClickIcon() {
    if (onClick) {
        onClick(*this);
    }
}

void UIEffectIcon::UpdateBgColor(const EffectData& effect) {
    // Ids from DEBUFF upwards are debuffs.
    const bool isDebuff = effect.EffectId() >= static_cast<int64_t>(EffectType::DEBUFF);
    CommonUI::SetCustomColor(BgImage, isDebuff ? CustomColorType::DARK_RED : CustomColorType::DARK_BLUE);
}

void UIEffectIcon::UpdateCoverImage() {
    CoverImage->SetActive(true);
    // With 3 of 12 seconds left the cover is filled to 0.75.
    CoverImage->SetFillAmount(1 - remainTime / totalTime);
    const bool isEnding = remainTime < COUNTDOWN_SECONDS;
    CoolTimeText->SetActive(isEnding);
    if (isEnding) {
        // Rounded up, so 4.2 seconds show 5 and 0.3 show 1.
        CommonUI::SetText(CoolTimeText, ToString(static_cast<int>(std::ceil(remainTime))));
    }
}

void UIEffectIcon::Update() {
    if (!isBattleUI) {
        return;
    }
    if (remainTime <= 0) {
        SetActive(false);
        return;
    }
    // Stopping at 0 keeps the cover's fill from passing 1. That full cover is drawn once, and the
    // next Update hides the icon.
    remainTime = std::max(remainTime - Time::DeltaTime(), 0.f);
    UpdateCoverImage();
}

}  // namespace ember
