/*
 * Lists the player's current effects in a popup. OnCreate ties the scroll view to sortedEffectList
 * and OnUpdateItem; after that, opening and redrawing both go through RefreshList, which fills the
 * vector anew before the view reads it.
 */
#include "screens/hud/UIEffectInfoPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "screens/hud/UIEffectIcon.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/EffectTexts.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(UIEffectInfoPopupSlot);
REGISTER_COMPONENT(UIEffectInfoPopup);

void UIEffectInfoPopupSlot::Bind(Bindings& b) {
    b("EffectIcon", EffectIcon);
    b("TitleText", TitleText);
    b("DescText", DescText);
}

void UIEffectInfoPopupSlot::SetUI(int type, double effectValue) {
    const EffectInfoData* row = TableManager::EffectInfoTable().TryGetValue(type);
    if (!row) {
        return;
    }
    // Zeros do for the other arguments: the icon's SetUI picks its picture and ground by the
    // effect id alone and shows no time.
    EffectIcon->SetUI(EffectData(static_cast<EffectType>(type), effectValue, 0, false, 0));
    TitleText->SetText(row->Name);
    DescText->SetText(CommonGame::GetEffectValueDesc(row->Desc, effectValue));
}

void UIEffectInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EffectListView", EffectListView);
    b("EmptyEffectObj", EmptyEffectObj);
}

void UIEffectInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    EffectListView->Init<UIEffectInfoPopupSlot>(this, &UIEffectInfoPopup::OnUpdateItem,
                                                &UIEffectInfoPopup::sortedEffectList);
}

void UIEffectInfoPopup::OnOpen() {
    RefreshList(true);
}

// The fight goes on below: effects start and run out while the list is read.
void UIEffectInfoPopup::Redraw() {
    RefreshList(false);
}

void UIEffectInfoPopup::RefreshList(bool resetPosition) {
    sortedEffectList = UserInfoManager::Instance().Effects().GetPlayerEffectList();
    // Debuffs come last, as their ids start at EffectType::DEBUFF. Being stable, the sort leaves
    // effects with the same id in the order they were given.
    std::ranges::stable_sort(sortedEffectList, {}, &EffectData::EffectId);
    // Has to follow the new contents at once: OnUpdateItem indexes the vector without a bounds
    // check, so the view must not go on with an old, longer count.
    EffectListView->Refresh(resetPosition);
    EmptyEffectObj->SetActive(sortedEffectList.empty());
}

void UIEffectInfoPopup::OnUpdateItem(int index, UIEffectInfoPopupSlot& slot) {
    const EffectData& effect = sortedEffectList[index];
    slot.SetUI(static_cast<int>(effect.EffectId()), effect.EffectValue);
}

}  // namespace ember
