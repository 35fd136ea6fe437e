/*
 * Shows and stores the choices that narrow the bulk enchant list. The stored preferences are the
 * single source of truth: each click writes one and redraws the view from storage, and the static
 * getters let the list read them without an instance of the view. Confirming closes the view and
 * then calls the handler that rebuilds the list.
 */
#include "screens/equipment/UIBulkEnchantFilterView.h"

#include "core/save/SecuredPrefs.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UITabButton.h"
#include "ui/controls/UIToggleBtn.h"

namespace ember {
namespace {

constexpr int ALL_TYPES = static_cast<int>(ItemType::SPECIAL);
/// The first tab lists all types; tab i after it the type of number TAB_TYPE_BASE + i.
constexpr int TAB_TYPE_BASE = 100;

// A key that was never written reads as false, so both switches start off.
bool GetStoredBool(std::string_view key) {
    return SecuredPrefs::HasKey(key) && SecuredPrefs::GetBool(key);
}

}  // namespace

REGISTER_COMPONENT(UIBulkEnchantFilterView);

void UIBulkEnchantFilterView::Bind(Bindings& b) {
    b("EquipmentTypeTabList", EquipmentTypeTabList);
    b("EquipmentTabIconList", EquipmentTabIconList);
    b("OnlyIncludeCompletedCollectionToggleBtn", OnlyIncludeCompletedCollectionToggleBtn);
    b("IncludeMythItemToggleBtn", IncludeMythItemToggleBtn);
    b.Handler("OnFilterEquipmentTypeClick", &UIBulkEnchantFilterView::OnFilterEquipmentTypeClick);
    b.Handler("OnConfirmFilterBtnClick", &UIBulkEnchantFilterView::OnConfirmFilterBtnClick);
}

// Returns a type number, not a tab index; with nothing stored, it is the number that stands for
// all types.
int UIBulkEnchantFilterView::GetFilterEquipmentType() {
    return SecuredPrefs::HasKey(FilterEquipmentTypeKey) ? SecuredPrefs::GetInt(FilterEquipmentTypeKey)
                                                        : ALL_TYPES;
}

bool UIBulkEnchantFilterView::IsFilterOnlyIncludeCompletedCollection() {
    return GetStoredBool(FilterOnlyIncludeCompletedCollection);
}

bool UIBulkEnchantFilterView::IsIncludeMythItem() {
    return GetStoredBool(FilterIncludeMythItem);
}

bool UIBulkEnchantFilterView::ListsType(ItemType type) {
    const int filter = GetFilterEquipmentType();
    return filter == ALL_TYPES || filter == static_cast<int>(type);
}

void UIBulkEnchantFilterView::Open() {
    SetActive(true);
    UpdateFilterViewUI();
}

void UIBulkEnchantFilterView::Close() {
    SetActive(false);
}

void UIBulkEnchantFilterView::UpdateFilterViewUI() {
    const int stored = GetFilterEquipmentType();
    // Turns the stored type into a tab index: 103 gives tab 3, and the number for all types gives
    // tab 0. A stored type without a tab matches no index, so no tab is shown as chosen.
    const int chosen = stored == ALL_TYPES ? 0 : stored - TAB_TYPE_BASE;
    for (size_t i = 0; i < EquipmentTypeTabList.size(); ++i) {
        EquipmentTypeTabList[i]->DoClick(static_cast<int>(i) == chosen);
    }
    for (size_t i = 0; i < EquipmentTabIconList.size(); ++i) {
        const int type = i == 0 ? ALL_TYPES : TAB_TYPE_BASE + static_cast<int>(i);
        CommonUI::SetDefaultEquipmentIcon(EquipmentTabIconList[i], static_cast<ItemType>(type));
    }
    OnlyIncludeCompletedCollectionToggleBtn->SetUI(
        IsFilterOnlyIncludeCompletedCollection(),
        Callback(this, &UIBulkEnchantFilterView::OnOnlyIncludeCompletedCollectionToggleBtn));
    IncludeMythItemToggleBtn->SetUI(IsIncludeMythItem(),
                                    Callback(this, &UIBulkEnchantFilterView::OnIncludeMythItemToggleBtn));
}

// Stores the argument unchanged, so the tabs have to send type numbers, such as 101 for tab 1, and
// not their index.
void UIBulkEnchantFilterView::OnFilterEquipmentTypeClick(int type) {
    SecuredPrefs::SetInt(FilterEquipmentTypeKey, type);
    UpdateFilterViewUI();
}

void UIBulkEnchantFilterView::OnOnlyIncludeCompletedCollectionToggleBtn(bool isOn) {
    SecuredPrefs::SetBool(FilterOnlyIncludeCompletedCollection, isOn);
    UpdateFilterViewUI();
}

void UIBulkEnchantFilterView::OnIncludeMythItemToggleBtn(bool isOn) {
    SecuredPrefs::SetBool(FilterIncludeMythItem, isOn);
    UpdateFilterViewUI();
}

// The view closes before the handler runs, so the list is rebuilt with the filter already gone.
// Closing in another way skips the handler, but the choices are stored by then and count at the
// list's next rebuild.
void UIBulkEnchantFilterView::OnConfirmFilterBtnClick() {
    Close();
    if (onConfirm) {
        onConfirm();
    }
}

}  // namespace ember
