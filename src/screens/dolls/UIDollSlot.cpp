/*
 * Draws a doll card and a single stat line. The card's SetUI keeps the id, index and click
 * handler, then fills the picture from two sources: the table row gives icon, step and grade, and
 * the player's own record gives copies, level and tint. A press passes the card itself to the
 * handler, so the list that set it up can read Id and Index back from it.
 */
#include "screens/dolls/UIDollSlot.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/dolls/DollRules.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"

namespace ember {

namespace {

// Indexed by Step - 1, so step 1 shows D and step 4 shows A. SetUI checks the step against
// MaxDollStep and not against this array, so a higher maximum needs more letters here.
constexpr const char* STEP_LETTERS[] = {"D", "C", "B", "A"};
constexpr Color NOT_OWNED_TINT = Color::Black();
constexpr TextId LEVEL_TEXT{10734};

}  // namespace

REGISTER_COMPONENT(UIDollSlot);

void UIDollSlot::Bind(Bindings& b) {
    b("LevelText", LevelText);
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("StepText", StepText);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("EquipObj", EquipObj);
    b.Handler("OnSlotClick", &UIDollSlot::OnSlotClick);
}

void UIDollSlot::SetUI(int64_t dollId, OnClick handler, int index) {
    onClick = std::move(handler);
    Id = dollId;
    Index = index;
    const DollInfoData* row = TableManager::DollInfoTable().TryGetValue(dollId);
    if (!row) {
        return;
    }

    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->IconResName);
    if (row->Step >= 1 && row->Step <= GameVariables::MaxDollStep) {
        StepText->SetText(STEP_LETTERS[row->Step - 1]);
    } else {
        DebugWrapper::LogErrorFormat("{0} 은 잘못된 인형 step 데이터 값", row->Step);
    }

    const int needed = GameVariables::NeedDollCountForUpgrade;
    const UserDollInfo* owned = UserInfoManager::Instance().Dolls().GetDollInfo(dollId);
    if (owned) {
        // The cast comes before the division, as whole numbers would give 0 for each partial set.
        // With five needed, three copies fill 0.6 and seven are clamped to 1, while the text
        // beside it still gets the real count.
        GaugeImage->SetFillAmount(
            std::clamp(static_cast<float>(owned->Count) / static_cast<float>(needed), 0.0f, 1.0f));
        IconImage->SetColor(Color::White());
        GaugeText->SetText(CountGauge::Pair(owned->Count, needed));
        const bool isLast = DollRules::IsLastDoll(dollId);
        LevelText->GetNode().SetActive(isLast);
        if (isLast) {
            LevelText->SetText(Localization::Dev(LEVEL_TEXT, owned->Level));
        }
    } else {
        LevelText->GetNode().SetActive(false);
        GaugeImage->SetFillAmount(0);
        IconImage->SetColor(NOT_OWNED_TINT);
        GaugeText->SetText(Localization::Dev("0/{0}", needed));
    }
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    EquipObj->SetActive(UserInfoManager::Instance().Dolls().GetSummonedDollId() == dollId);
}

void UIDollSlot::SetActiveEquipObj(bool isActive) {
    EquipObj->SetActive(isActive);
}

void UIDollSlot::OnSlotClick() {
    // The handler is copied before the call, so a SetUI on this card from within it can replace
    // onClick without destroying the function that is running.
    if (const OnClick handler = onClick) {
        handler(*this);
    }
}

REGISTER_COMPONENT(UIDollInfoPopupStatSlot);

void UIDollInfoPopupStatSlot::Bind(Bindings& b) {
    b("StatText", StatText);
}

void UIDollInfoPopupStatSlot::SetUI(StatType type, double value) {
    StatText->SetText(CommonUI::GetStatValueText(type, value));
}

void UIDollInfoPopupStatSlot::SetUI(StatType type, double value, double nextValue) {
    StatText->SetText(CommonUI::GetStatValueText(type, value, nextValue));
}

}  // namespace ember
