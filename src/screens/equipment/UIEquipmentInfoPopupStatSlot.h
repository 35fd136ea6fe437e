#pragma once

#include "engine/scene/Component.h"
#include "player/wording/StatLines.h"

namespace ember {

class Text;

/// One row of a list of stats: a name with one value, a value before and after, a value with a coloured
/// change mark against what is worn, or a centred free text. Lists recycle it, so each form sets every
/// element.
class UIEquipmentInfoPopupStatSlot : public Component, public StatSlot {
public:
    /// The engine draws no italics, so those keep only their weight.
    enum class FontStyle {
        NORMAL,
        BOLD,
        ITALIC,
        BOLD_AND_ITALIC
    };

    void SetUI(StatType type, double value) override;
    /// Equal sides show as the one value.
    void SetUI(StatType type, double left, double right) override;
    void SetUI(StatType type, double value, StatChangeType pStatChangeType, double pChangeValue) override;
    void SetCenterTitleText(const std::string& titleStr, Color color) override;

    void SetFontSize(int fontSize) override;
    void SetBold(bool isBold) override;
    void SetFontStyle(FontStyle style);

    void Bind(Bindings& b) override;

private:
    /// Hides all but the title, which every stat form shows.
    void ShowOnlyTitle(StatType type);
    void HideValues();
    std::vector<Ref<Text>> AllTexts() const;

    Ref<Text> TitleText;
    Ref<Text> StatTextCenter;
    Ref<Text> StatTextLeft;
    Ref<Text> StatTextRight;
    Ref<Text> CenterTitleText;
    Ref<Node> ArrowObj;
    Ref<Text> BaseStatText;
    Ref<Node> ChangeStatObj;
    Ref<Text> ChangeTextIcon;
    Ref<Text> ChangeStatText;
};

}  // namespace ember
