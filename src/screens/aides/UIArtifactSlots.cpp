/*
 * Draws artifacts in three shapes: a slot of an aide, a general icon, and a row of icons for one
 * group. Each SetUI takes ids, looks up the table rows and, for the icons, reads level, polishing
 * and count from the player's rules. The group row hands its click on to its icons. A tap runs the
 * stored click with the slot itself as argument, so that the receiver can read ArtifactId from it.
 */
#include "screens/aides/UIArtifactSlots.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "screens/widgets/CountGauge.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "ui/tweens/TweenBase.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr TextId POLISHING_TEXT{9952};

ArtifactRules& Artifacts() {
    return UserInfoManager::Instance().Artifacts();
}

// BlankTweener is an optional binding, so a null tween is accepted and nothing happens.
void Restart(const Ref<TweenBase>& tween) {
    if (tween) {
        tween->Ready();
        tween->StartTween();
    }
}

}  // namespace

REGISTER_COMPONENT(UIArtifactSlotTypeA);

void UIArtifactSlotTypeA::Bind(Bindings& b) {
    b("RootGradeObj", RootGradeObj);
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("LevelText", LevelText);
    b("LockObj", LockObj);
    b("PlusObj", PlusObj);
    b.Optional("BlankTweener", BlankTweener);
    b.Handler("OnSlotClick", &UIArtifactSlotTypeA::OnSlotClick);
}

void UIArtifactSlotTypeA::SetUI(int64_t artifactId, int slotIndex, bool isLocked, ClickAction click) {
    ArtifactId = artifactId;
    SlotIndex = slotIndex;
    IsLockedSlot = isLocked;
    onClick = std::move(click);
    ArtifactLevel = Artifacts().GetArtifactLevel(artifactId);
    // Locked wins over empty: a locked slot shows no plus, whatever its id. An unlocked slot with
    // an id below 1 is empty.
    const bool isEmpty = !isLocked && artifactId < 1;
    LockObj->SetActive(isLocked);
    PlusObj->SetActive(isEmpty);
    // A redraw leaves a running pulse alone: only a plus that has just been shown, and so stands still,
    // starts.
    if (isEmpty && BlankTweener && BlankTweener->TweenState() == TweenBase::State::STOP) {
        ResetBlankFx();
    }
    if (isLocked || isEmpty) {
        RootGradeObj->SetActive(false);
        IconImage->GetNode().SetActive(false);
        LevelText->GetNode().SetActive(false);
        return;
    }
    const ArtifactInfoData* row = TableManager::ArtifactInfoTable().GetValue(artifactId);
    if (!row) {
        return;
    }
    // Turned on again here, because an earlier call for a locked or empty slot may have hidden
    // them.
    RootGradeObj->SetActive(true);
    IconImage->GetNode().SetActive(true);
    LevelText->GetNode().SetActive(true);
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_AIDE, row->ResName);
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, ArtifactLevel));
}

void UIArtifactSlotTypeA::ResetBlankFx() {
    Restart(BlankTweener);
}

void UIArtifactSlotTypeA::OnSlotClick() {
    // The action is copied before it runs: it may lead to a SetUI on this slot, which replaces
    // onClick, and a std::function must not be destroyed while it executes. An empty action is
    // skipped.
    if (const ClickAction action = onClick) {
        action(*this);
    }
}

REGISTER_COMPONENT(UIArtifactSlotTypeB);

void UIArtifactSlotTypeB::Bind(Bindings& b) {
    b("DefaultObj", DefaultObj);
    b("LockObj", LockObj);
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("LevelText", LevelText);
    b("PolishingLevelText", PolishingLevelText);
    b("CountText", CountText);
    b("CoverObj", CoverObj);
    b("SelectObj", SelectObj);
    b("PlusObj", PlusObj);
    b("EquipObj", EquipObj);
    b.Optional("BlankTweener", BlankTweener);
    b.Handler("OnSlotClick", &UIArtifactSlotTypeB::OnSlotClick);
}

void UIArtifactSlotTypeB::SetUI(int64_t artifactId, ClickAction click) {
    int64_t wearer = 0;
    SetUI(artifactId, Artifacts().GetArtifactCount(artifactId),
          UserInfoManager::Instance().Aides().IsEquippedArtifact(artifactId, wearer), std::move(click));
}

void UIArtifactSlotTypeB::SetUI(int64_t artifactId, int count, bool isEquipped, ClickAction click) {
    ArtifactId = artifactId;
    onClick = std::move(click);
    const ArtifactInfoData* row =
        artifactId == 0 ? nullptr : TableManager::ArtifactInfoTable().GetValue(artifactId);
    if (!row) {
        return;
    }
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_AIDE, row->ResName);
    // The tint follows HasArtifact, not the count argument, so an artifact the player has stays
    // white even when the caller passes a count of 0.
    IconImage->SetColor(Artifacts().HasArtifact(artifactId) ? Color::White() : Color::Black());
    const int level = Artifacts().GetArtifactLevel(artifactId);
    LevelText->GetNode().SetActive(level > 0);
    if (level > 0) {
        LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    }
    const int polishing = Artifacts().GetArtifactPolishingLevel(artifactId);
    PolishingLevelText->GetNode().SetActive(polishing > 0);
    if (polishing > 0) {
        PolishingLevelText->SetText(Localization::Dev(POLISHING_TEXT, polishing));
    }
    // A count of 0 hides the text instead of showing a zero; SetUseCountText is the one that shows
    // a zero.
    CountText->GetNode().SetActive(count > 0);
    if (count > 0) {
        CountText->SetText(CommonUI::GetCostText(count));
    }
    EquipObj->SetActive(isEquipped);
}

// Call it after SetUI: it relies on the ArtifactId stored there, and SetUI would overwrite or hide
// the text again. With 3 held and 5 needed the text turns red; with 5 held it is white.
void UIArtifactSlotTypeB::SetUseCountText(int useCount) {
    const int held = Artifacts().GetArtifactCount(ArtifactId);
    CountText->GetNode().SetActive(true);
    CountText->SetText(CountGauge::Pair(held, useCount));
    CommonUI::SetCustomColor(CountText, held < useCount ? CustomColorType::RED : CustomColorType::WHITE);
}

void UIArtifactSlotTypeB::SetCoverObj(bool isShown) {
    CoverObj->SetActive(isShown);
}

void UIArtifactSlotTypeB::SetSelectObj(bool isShown) {
    SelectObj->SetActive(isShown);
}

void UIArtifactSlotTypeB::SetLockObj(bool isShown) {
    LockObj->SetActive(isShown);
}

void UIArtifactSlotTypeB::SetDefaultObj(bool isShown) {
    DefaultObj->SetActive(isShown);
}

// Replaces the click given to SetUI, even when the plus is being hidden, so the later of the two
// calls decides what a tap does.
void UIArtifactSlotTypeB::SetPlusObj(bool isShown, ClickAction click) {
    onClick = std::move(click);
    PlusObj->SetActive(isShown);
}

void UIArtifactSlotTypeB::ResetBlankFx() {
    Restart(BlankTweener);
}

void UIArtifactSlotTypeB::OnSlotClick() {
    // Copied for the same reason as in the other slot; here both SetUI and SetPlusObj can replace
    // onClick during the call.
    if (const ClickAction action = onClick) {
        action(*this);
    }
}

REGISTER_COMPONENT(UIArtifactGroupSlot);

void UIArtifactGroupSlot::Bind(Bindings& b) {
    b("SelectColor", SelectColor);
    b("DefaultColor", DefaultColor);
    b("BgImage", BgImage);
    b("ArtifactSlotList", ArtifactSlotList);
}

void UIArtifactGroupSlot::SetUI(int64_t aideId, int groupNo, UIArtifactSlotTypeB::ClickAction click) {
    const auto* group = TableManager::CachedArtifactInfoTable().GetValue(groupNo);
    if (!group || group->empty()) {
        return;
    }
    // An id below 1 means that no aide is being filled, so no group is highlighted.
    if (aideId >= 1) {
        const AideInfoData* aide = TableManager::AideInfoTable().GetValue(aideId);
        if (!aide) {
            return;
        }
        BgImage->SetColor(aide->ArtifactGroupNo == groupNo ? SelectColor : DefaultColor);
    } else {
        BgImage->SetColor(DefaultColor);
    }
    // The number of icons is fixed by the binding. With five icons and a group of four, the fifth
    // is hidden; artifacts beyond the last icon are not shown.
    for (size_t i = 0; i < ArtifactSlotList.size(); ++i) {
        const bool hasArtifact = i < group->size();
        ArtifactSlotList[i]->GetNode().SetActive(hasArtifact);
        if (hasArtifact) {
            // The click is copied, not moved, since the following icons need it too.
            ArtifactSlotList[i]->SetUI((*group)[i]->Id, click);
        }
    }
}

}  // namespace ember
