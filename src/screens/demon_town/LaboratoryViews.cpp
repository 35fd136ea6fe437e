/*
 * Binds the laboratory's scene parts by name and changes them through small setters that return
 * the view, so that one statement can set up a whole node. `Bind` has to come before the setters,
 * which use the bound refs without a check. The views hold no research state: the caller decides
 * what is blocked, selected or running and switches the parts one by one. A row also works out
 * which of its connector images join a parent to a child in the tree.
 */
#include "screens/demon_town/LaboratoryViews.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewLaboratoryNode);
REGISTER_COMPONENT(ViewLaboratoryNodeWrap);
REGISTER_COMPONENT(ViewLaboratoryConditionSlot);

void ViewLaboratoryNode::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textLevel", _textLevel);
    b("_buttonAbility", _buttonAbility);
    b("_goBlock", _goBlock);
    b("_goSelect", _goSelect);
    b("_goActive", _goActive);
    b("_goPassive", _goPassive);
    b("_goClockIcon", _goClockIcon);
    b("_goResearchText", _goResearchText);
    b("_goMax", _goMax);
    b("ImageIcon", ImageIcon_);
    b("ImageGrade", ImageGrade_);
    b("UIReddot", UIReddot_);
}

ViewLaboratoryNode& ViewLaboratoryNode::SetTextLevel(std::string_view text) {
    _textLevel->SetText(text);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActiveBlock(bool active) {
    _goBlock->SetActive(active);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActiveSelect(bool active) {
    _goSelect->SetActive(active);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActiveGradationActive(bool active) {
    _goActive->SetActive(active);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActiveGradationPassive(bool active) {
    _goPassive->SetActive(active);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActiveClockIcon(bool active) {
    _goClockIcon->SetActive(active);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActiveResearchText(bool active) {
    _goResearchText->SetActive(active);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActiveMax(bool active) {
    _goMax->SetActive(active);
    return *this;
}

ViewLaboratoryNode& ViewLaboratoryNode::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// Stores the callback and makes it the button's single subscriber. Everything subscribed before is
// cleared first, so setting a node up again for another research does not make one click run
// twice. The check keeps an empty callback from being subscribed, since calling an empty
// `std::function` throws.
ViewLaboratoryNode& ViewLaboratoryNode::OnClickAbility(OnClick callback) {
    onClickAbility = std::move(callback);
    _buttonAbility->clicked.Clear();
    if (onClickAbility) {
        _buttonAbility->clicked.Subscribe(this, [this] { onClickAbility(); });
    }
    return *this;
}

void ViewLaboratoryNodeWrap::Bind(Bindings& b) {
    Component::Bind(b);
    b("Verticals", Verticals);
    b("Horizontals", Horizontals);
    b("ViewLaboratoryNodes", ViewLaboratoryNodes);
}

ViewLaboratoryNodeWrap& ViewLaboratoryNodeWrap::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// The path runs sideways along this row and drops in the child's column. From column 0 to 2 it
// gives vertical 2 and horizontals 0 and 1; from 2 to 1, vertical 1 and horizontal 1; with equal
// columns the loop does not run and the vertical stands alone. `at` throws for a column outside
// the bound lists.
std::vector<Ref<Image>> ViewLaboratoryNodeWrap::ConnectorsBetween(int from, int to) const {
    std::vector<Ref<Image>> connectors{Verticals.at(static_cast<size_t>(to))};
    // Horizontal i lies between columns i and i + 1.
    for (int i = std::min(from, to); i < std::max(from, to); ++i) {
        connectors.push_back(Horizontals.at(static_cast<size_t>(i)));
    }
    return connectors;
}

void ViewLaboratoryConditionSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textCondition", _textCondition);
    b("ButtonMove", ButtonMove_);
}

ViewLaboratoryConditionSlot& ViewLaboratoryConditionSlot::SetTextCondition(std::string_view text) {
    _textCondition->SetText(text);
    return *this;
}

ViewLaboratoryConditionSlot& ViewLaboratoryConditionSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
