/*
 * Draws one phantom's card from a record handed in by the list's owner, and reports clicks back to
 * it. SetUI copies the id, levels and handler, then sets each part of the card, so a card can be
 * reused for another phantom. Ownership and whether the phantom can be drawn come from
 * PhantomRules, while the level and copies come from the record. Selection is set apart, through
 * SetSelected.
 */
#include "screens/phantoms/UIPhantomSlot.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/CompanionRecords.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "screens/widgets/CountGauge.h"
#include "tables/TableManager.h"
#include "tables/rows/PhantomRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr TextId OPENS_AT_SUMMON_LEVEL_TEXT{9769};
constexpr const char* SUMMON_LEVEL_COLOR = "FFA6A6";

}  // namespace

REGISTER_COMPONENT(UIPhantomSlot);

void UIPhantomSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("LevelText", LevelText);
    b("AwakeObj", AwakeObj);
    b("AwakeText", AwakeText);
    b("FrontCountImage", FrontCountImage);
    b("CountText", CountText);
    b("ActivateObj", ActivateObj);
    b("ActivatedText", ActivatedText);
    b("SelectObj", SelectObj);
    b.Handler("OnSlotClick", &UIPhantomSlot::OnSlotClick);
}

void UIPhantomSlot::SetUI(const UserPhantomInfoData& phantom, OnClick handler) {
    Id = phantom.Id;
    Level = phantom.Level;
    AwakeLevel = phantom.AwakeLevel;
    // Replaced on every fill, even when the id has no row and the rest of the card stays as it
    // was.
    onClick = std::move(handler);
    const PhantomInfoData* row = TableManager::PhantomInfoTable().TryGetValue(Id);
    if (!row) {
        return;
    }

    const PhantomRules& phantoms = UserInfoManager::Instance().Phantoms();
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PHANTOM, row->IconResName);
    if (phantoms.HasPhantom(Id)) {
        LevelText->SetText(Localization::Dev(LEVEL_TEXT, Level));
        IconImage->SetColor(Color::White());
    } else {
        LevelText->SetText("");
        IconImage->SetColor(Color::Black());
    }

    AwakeObj->SetActive(AwakeLevel > 0);
    if (AwakeLevel > 0) {
        AwakeText->SetText(Localization::Dev("{0}", AwakeLevel));
    }

    const int material = PhantomRules::GetLevelUpPhantomMaterialValue(Id, Level);
    // Two copies of 8 fill a quarter. More than enough stops at 1, and a need of 0 shows a full
    // bar.
    FrontCountImage->SetFillAmount(
        material > 0 ? std::min(static_cast<float>(phantom.Count) / static_cast<float>(material), 1.0f)
                     : 1.0f);
    CountText->SetText(CountGauge::Pair(phantom.Count, material));

    // Separate from ownership: the cover depends on this answer alone, whether or not the phantom
    // is held.
    const bool isDrawable = phantoms.IsActivatedPhantom(Id);
    ActivateObj->SetActive(!isDrawable);
    if (!isDrawable) {
        ActivatedText->SetText(Localization::Dev(
            OPENS_AT_SUMMON_LEVEL_TEXT,
            CommonUI::AddColorToString(SUMMON_LEVEL_COLOR, std::to_string(row->ActivateLevel))));
    }
}

void UIPhantomSlot::SetSelected(bool isSelected) {
    SelectObj->SetActive(isSelected);
}

void UIPhantomSlot::OnSlotClick() {
    // Calls a copy, because the handler may refresh the list, which can fill this very card again
    // and replace onClick while it is still running.
    if (const OnClick handler = onClick) {
        handler(*this);
    }
}

}  // namespace ember
