#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

class Image;
class Text;

/// One wished option: a stat and the lowest grade that counts, or an empty row that asks to be filled.
class UICraftingEquipmentOptionPopupSlot : public Component {
public:
    using OnOptionClick = std::function<void(UICraftingEquipmentOptionPopupSlot&)>;

    void SetUI(int index, StatType type, int grade, OnOptionClick onClick);
    void SetEmptyUI(int index, std::string_view text, OnOptionClick onClick);
    /// The mark of a stat that the piece shown can never get.
    void SetNotUsedStatText(bool active);
    void OnSlotClick();

    int Index = 0;
    StatType CurStatType = StatType::NONE;
    int CurGrade = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Text> StatTitleText;
    Ref<Text> GradeTitleText;
    Ref<Text> EmptyOptionText;
    Ref<Node> NotUsedStatTextObj;
    OnOptionClick onOptionClick;
};

}  // namespace ember
