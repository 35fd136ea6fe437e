/*
 * Implements the three views of the recipe book: big category, middle category and recipe row. The
 * setters pass values on to the bound widgets and return the view, so a caller can chain them.
 * Selection takes two steps: the caller sets `IsSelect`, then calls SetActiveSelect or
 * SetActiveItemList to make it visible. A tap goes from the bound handler through Run to the
 * action last given to SetOnClick.
 */
#include "screens/alchemy/ViewAlchemySlots.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"

namespace ember {
namespace {

constexpr const char* MIDDLE_TEMPLATE = "ViewAlchemyMiddleCategorySlot";

// Runs a copy, because the action may lead to a redraw that calls SetOnClick on the same view.
// That would replace the stored function, and what it captured, while it is still running. An
// empty action is skipped, as calling an empty std::function throws.
void Run(const std::function<void()>& action) {
    if (const std::function<void()> copy = action) {
        copy();
    }
}

}  // namespace

REGISTER_COMPONENT(ViewAlchemyMiddleCategorySlot);
REGISTER_COMPONENT(ViewAlchemyBigCategorySlot);
REGISTER_COMPONENT(ViewAlchemyItemListSlot);

void ViewAlchemyMiddleCategorySlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_goSelectImage", _goSelectImage);
    b.Handler("OnClickSelect", &ViewAlchemyMiddleCategorySlot::OnClickSelect);
}

ViewAlchemyMiddleCategorySlot& ViewAlchemyMiddleCategorySlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewAlchemyMiddleCategorySlot& ViewAlchemyMiddleCategorySlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// Replaces the earlier action, so a reused view answers for what it shows now and not for what it
// showed before.
ViewAlchemyMiddleCategorySlot& ViewAlchemyMiddleCategorySlot::SetOnClick(OnClick action) {
    onClick = std::move(action);
    return *this;
}

// Reads `IsSelect` at the time of the call; changing the flag alone leaves the picture as it was.
void ViewAlchemyMiddleCategorySlot::SetActiveSelect() {
    _goSelectImage->SetActive(IsSelect);
}

void ViewAlchemyMiddleCategorySlot::OnClickSelect() {
    Run(onClick);
}

void ViewAlchemyBigCategorySlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_goItemList", _goItemList);
    b("_goDownImage", _goDownImage);
    b("_goSelectImage", _goSelectImage);
    // Parent of the middle views that MiddleSlot makes, so it has to be bound before the first of
    // them is asked for.
    b("TrsCategoryListHolder", TrsCategoryListHolder);
    b.Handler("OnClickSelect", &ViewAlchemyBigCategorySlot::OnClickSelect);
}

ViewAlchemyBigCategorySlot& ViewAlchemyBigCategorySlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewAlchemyBigCategorySlot& ViewAlchemyBigCategorySlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewAlchemyBigCategorySlot& ViewAlchemyBigCategorySlot::SetOnClick(OnClick action) {
    onClick = std::move(action);
    return *this;
}

// Shows the state in `IsSelect`: the middle list and the selection image appear together, and the
// down image takes their place when the category is folded.
void ViewAlchemyBigCategorySlot::SetActiveItemList() {
    _goItemList->SetActive(IsSelect);
    _goSelectImage->SetActive(IsSelect);
    _goDownImage->SetActive(!IsSelect);
}

// Grows the list up to `index` and then reuses what is there: with 2 views made, index 4 makes 3
// more and returns the fifth, while a later call for index 1 makes none.
ViewAlchemyMiddleCategorySlot& ViewAlchemyBigCategorySlot::MiddleSlot(size_t index) {
    while (ViewAlchemyMiddleCategorySlots.size() <= index) {
        ViewAlchemyMiddleCategorySlots.emplace_back(Templates::Instantiate<ViewAlchemyMiddleCategorySlot>(
            MIDDLE_TEMPLATE, TrsCategoryListHolder.Get()));
    }
    return *ViewAlchemyMiddleCategorySlots[index];
}

// Hides the views without removing them, so MiddleSlot returns the same ones later. A caller that
// reuses one has to set it active again.
void ViewAlchemyBigCategorySlot::HideMiddleSlots() {
    for (const Ref<ViewAlchemyMiddleCategorySlot>& slot : ViewAlchemyMiddleCategorySlots) {
        slot->SetActive(false);
    }
}

void ViewAlchemyBigCategorySlot::OnClickSelect() {
    Run(onClick);
}

void ViewAlchemyItemListSlot::Bind(Bindings& b) {
    b("UIItemSlot", UIItemSlot);
    b("_textTitle", _textTitle);
    b("_textLimitCount", _textLimitCount);
    b("_textMinGrade", _textMinGrade);
    b("_goMinGrade", _goMinGrade);
    b.Handler("OnClickSelect", &ViewAlchemyItemListSlot::OnClickSelect);
}

ViewAlchemyItemListSlot& ViewAlchemyItemListSlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewAlchemyItemListSlot& ViewAlchemyItemListSlot::SetTextLimitCount(std::string_view text) {
    _textLimitCount->SetText(text);
    return *this;
}

ViewAlchemyItemListSlot& ViewAlchemyItemListSlot::SetTextMinGrade(std::string_view text) {
    _textMinGrade->SetText(text);
    return *this;
}

// Separate from SetTextMinGrade: setting the text does not show the level, and hiding it does not
// clear the text.
ViewAlchemyItemListSlot& ViewAlchemyItemListSlot::SetActiveMinGrade(bool active) {
    _goMinGrade->SetActive(active);
    return *this;
}

ViewAlchemyItemListSlot& ViewAlchemyItemListSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewAlchemyItemListSlot& ViewAlchemyItemListSlot::SetOnClick(OnClick action) {
    onClick = std::move(action);
    return *this;
}

void ViewAlchemyItemListSlot::OnClickSelect() {
    Run(onClick);
}

}  // namespace ember
