/*
 * Binds the info popup's widgets and draws the parts that do not depend on the kind of companion.
 * `Bind` has to run before the drawing methods, since they use the widgets without a null check.
 * The popup template works out rows, texts and list position for its kind and hands them in, so
 * nothing here reads a model. The widgets are reused from one companion to the next, so each
 * drawing method also overwrites or hides what the last one left.
 */
#include "screens/soul/DemonPowerInfoPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/orbs/ViewOrbSetIcon.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "screens/soul/DemonPowerCard.h"
#include "ui/controls/UIButton.h"

namespace ember {

void DemonPowerInfoPopupBase::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_selectSlot", _selectSlot);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("_buttonPreview", _buttonPreview);
    b("_textCost", _textCost);
    b("_imageCost", _imageCost);
    b("_buttonUpgrade", _buttonUpgrade);
    b("_buttonEquip", _buttonEquip);
    b("_textEquip", _textEquip);
    b("_buttonOrb", _buttonOrb);
    b("_equipEffectViewSoulEffectSlots", _equipEffectViewSoulEffectSlots);
    b("_goEquipEffectEmptyText", _goEquipEffectEmptyText);
    b("_holdingEffecttViewSoulEffectSlots", _holdingEffecttViewSoulEffectSlots);
    b("_goHoldingEffectEmptyText", _goHoldingEffectEmptyText);
    b("_textSkillName", _textSkillName);
    b("_textSkillDesc", _textSkillDesc);
    b("_textCoolTime", _textCoolTime);
    b("_goEquipSkillEmptyText", _goEquipSkillEmptyText);
    b("_imageElement", _imageElement);
    b("_textObtained", _textObtained);
    b("_uiButtonAppearance", _uiButtonAppearance);
    b("_buttonExpeditionDetail", _buttonExpeditionDetail);
    b("_textAppearance", _textAppearance);
    b("_viewOrbSlots", _viewOrbSlots);
    b("_viewOrbSetIcons", _viewOrbSetIcons);
}

// Without a list both arrows are hidden and their click state is left alone. With one, each arrow
// is told whether it has a neighbour: index 2 of 3 passes true to the left and false to the right,
// as 2 < 2 fails.
void DemonPowerInfoPopupBase::ShowArrows(bool hasList, int index, int count) {
    _uiButtonLeft->GetNode().SetActive(hasList);
    _uiButtonRight->GetNode().SetActive(hasList);
    if (hasList) {
        _uiButtonLeft->DoClick(index > 0);
        _uiButtonRight->DoClick(index < count - 1);
    }
}

void ShowEffectRows(const std::vector<EffectRow>& rows, bool owned,
                    const std::vector<Ref<ViewSoulEffectSlot>>& views, Node& emptyText) {
    emptyText.SetActive(rows.empty());
    // All rows are hidden first, so a companion with two effects does not keep a third row from
    // the one before.
    for (const Ref<ViewSoulEffectSlot>& view : views) {
        view->GetNode().SetActive(false);
    }
    for (size_t i = 0; i < rows.size() && i < views.size(); ++i) {
        const EffectRow& row = rows[i];
        ViewSoulEffectSlot& view = *views[i];
        // The single value is the fallback, drawn again as a rise where there is one: owned at 5
        // with 7 next becomes 5 to 7, unowned at 5 becomes 0 to 5. At the last level next equals
        // current, so the single value stays.
        view.SetUI(row.name, row.current, row.format);
        if (owned && row.current < row.next) {
            view.SetUI(row.name, row.current, row.next, row.format);
        } else if (!owned && row.current > 0) {
            view.SetUI(row.name, 0.0f, row.current, row.format);
        }
        view.GetNode().SetActive(true);
    }
}

void DemonPowerInfoPopupBase::ShowSkill(const std::string& name, const std::string& description,
                                        const std::string& coolTime) {
    _goEquipSkillEmptyText->SetActive(false);
    _textSkillName->SetText(name);
    _textSkillDesc->SetText(description);
    _textCoolTime->SetText(coolTime);
}

void DemonPowerInfoPopupBase::ShowNoSkill() {
    _goEquipSkillEmptyText->SetActive(true);
    _textSkillName->SetText(std::string_view{});
    _textSkillDesc->SetText(std::string_view{});
    _textCoolTime->SetText(std::string_view{});
}

}  // namespace ember
