/*
 * Fills a monster relationship card from what the player holds now, or from what one upgrade would
 * leave. Both entry points first record the id and click handler through Store, then hand grade,
 * copies and need to Show, which does the drawing. Show reads the recorded Id for the portrait, so
 * Store has to come first. When Store fails, the earlier look stays while the id and handler are
 * already the new ones.
 */
#include "screens/monster_relationships/UIMonsterRelationshipSlot.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/CompanionRecords.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"

namespace ember {

namespace {

using Bonds = MonsterRelationshipRules;

/// What the card at this grade needs for its next step: copies to upgrade, or to compose at the top.
int NeededAt(int grade) {
    return grade >= GameVariables::MaxMonsterRelationshipGrade
               ? Bonds::GetNeedMaterialCountForMonsterRelationshipCompose()
               : Bonds::GetNeedMaterialCountForMonsterRelationshipUpgrade(grade);
}

}  // namespace

REGISTER_COMPONENT(UIMonsterRelationshipSlot);

void UIMonsterRelationshipSlot::Bind(Bindings& b) {
    b("FrameImage", FrameImage);
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("CountImage", CountImage);
    b("CountText", CountText);
    b("LockObj", LockObj);
    b.Handler("OnSlotClick", &UIMonsterRelationshipSlot::OnSlotClick);
}

// The handler and id are replaced before the rows are checked, so a false result still leaves the
// card answering clicks with the new pair.
bool UIMonsterRelationshipSlot::Store(int64_t id, OnClick handler) {
    onSlotClick = std::move(handler);
    Id = id;
    const MonsterRelationshipInfoData* row = TableManager::MonsterRelationshipInfoTable().TryGetValue(id);
    return row && TableManager::MonsterInfoTable().TryGetValue(row->MonsterId);
}

void UIMonsterRelationshipSlot::SetUI(int64_t id, OnClick onClick) {
    if (!Store(id, std::move(onClick))) {
        return;
    }
    const Bonds& rules = UserInfoManager::Instance().MonsterRelationships();
    if (const UserMonsterRelationshipData* owned = rules.GetMonsterRelationshipData(id)) {
        const int grade = rules.GetMonsterRelationshipGrade(id);
        Show(grade, owned->Count, NeededAt(grade), true);
    } else {
        // An unowned card is drawn as a locked grade 1 with none of the copies for its first
        // upgrade.
        Show(1, 0, Bonds::GetNeedMaterialCountForMonsterRelationshipUpgrade(1), false);
    }
}

void UIMonsterRelationshipSlot::SetExpectedUpgradeResultUI(int64_t id, OnClick onClick) {
    if (!Store(id, std::move(onClick))) {
        return;
    }
    const Bonds& rules = UserInfoManager::Instance().MonsterRelationships();
    if (const UserMonsterRelationshipData* owned = rules.GetMonsterRelationshipData(id)) {
        const int grade = rules.GetMonsterRelationshipGrade(id);
        // The upgrade uses up its copies, so with 7 held and 5 needed the preview shows 2 against
        // the following grade's need. With too few copies it shows 0, not a negative count.
        const int spare = std::max(0, owned->Count - NeededAt(grade));
        Show(grade + 1, spare, NeededAt(grade + 1), true);
    } else {
        Show(2, 0, Bonds::GetNeedMaterialCountForMonsterRelationshipUpgrade(2), false);
    }
}

void UIMonsterRelationshipSlot::Show(int grade, int count, int needed, bool isOwned) {
    CommonUI::SetGradeColor(FrameImage, grade);
    CommonUI::SetGradeColor(GradeImage, grade);
    CommonUI::SetMonsterRelationshipUI(IconImage, Id);
    // The bar stops at full while the text gets the raw numbers: 7 of 5 fills 1.0 and still passes
    // 7 and 5. A need of zero gives an empty bar and avoids the division.
    CountImage->SetFillAmount(
        needed > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(needed), 0.0f, 1.0f) : 0.0f);
    CountText->SetText(CountGauge::Pair(count, needed));
    LockObj->SetActive(!isOwned);
}

void UIMonsterRelationshipSlot::OnSlotClick() {
    // Calls a copy, since the handler may set this card up again and replace onSlotClick while it
    // is still running. An empty handler is skipped.
    if (const OnClick handler = onSlotClick) {
        handler(*this);
    }
}

}  // namespace ember
