#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class UIReddot;

/// One research node of the laboratory's tree, or the large copy in the detail area. Setters chain.
class ViewLaboratoryNode : public Component {
public:
    using OnClick = std::function<void()>;

    ViewLaboratoryNode& SetTextLevel(std::string_view text);
    /// The overlay of a node not researched yet or in research.
    ViewLaboratoryNode& SetActiveBlock(bool active);
    ViewLaboratoryNode& SetActiveSelect(bool active);
    ViewLaboratoryNode& SetActiveGradationActive(bool active);
    ViewLaboratoryNode& SetActiveGradationPassive(bool active);
    ViewLaboratoryNode& SetActiveClockIcon(bool active);
    ViewLaboratoryNode& SetActiveResearchText(bool active);
    ViewLaboratoryNode& SetActiveMax(bool active);
    ViewLaboratoryNode& SetActive(bool active);
    /// The only handler of the node's button; none for null.
    ViewLaboratoryNode& OnClickAbility(OnClick callback);

    Image& ImageIcon() const { return *ImageIcon_; }
    /// Laid out for a grade frame that no node shows.
    Image& ImageGrade() const { return *ImageGrade_; }
    UIReddot& GetUIReddot() const { return *UIReddot_; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLevel;
    Ref<Button> _buttonAbility;
    Ref<Node> _goBlock;
    Ref<Node> _goSelect;
    Ref<Node> _goActive;
    Ref<Node> _goPassive;
    Ref<Node> _goClockIcon;
    Ref<Node> _goResearchText;
    Ref<Node> _goMax;
    Ref<Image> ImageIcon_;
    Ref<Image> ImageGrade_;
    Ref<UIReddot> UIReddot_;
    OnClick onClickAbility;
};

/// One row of the research tree: three node places and the connectors that lead down to the next rows.
class ViewLaboratoryNodeWrap : public Component {
public:
    static constexpr int COLUMNS = 3;

    /// By column.
    std::vector<Ref<Image>> Verticals;
    /// 0 joins columns 0 and 1, 1 joins columns 1 and 2.
    std::vector<Ref<Image>> Horizontals;
    /// By column.
    std::vector<Ref<ViewLaboratoryNode>> ViewLaboratoryNodes;

    ViewLaboratoryNodeWrap& SetActive(bool active);
    /// The connectors from a node in column `from` down to a child in column `to`.
    std::vector<Ref<Image>> ConnectorsBetween(int from, int to) const;

    void Bind(Bindings& b) override;
};

/// One unmet condition of a research, with a jump to the node that it names.
class ViewLaboratoryConditionSlot : public Component {
public:
    ViewLaboratoryConditionSlot& SetTextCondition(std::string_view text);
    ViewLaboratoryConditionSlot& SetActive(bool active);

    Button& ButtonMove() const { return *ButtonMove_; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textCondition;
    Ref<Button> ButtonMove_;
};

}  // namespace ember
