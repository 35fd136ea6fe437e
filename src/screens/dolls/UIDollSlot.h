#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

class Image;
class Text;

/// One doll card: its icon and step, the copies held against the five that the next step takes, and a mark
/// when it is the summoned companion.
class UIDollSlot : public Component {
public:
    using OnClick = std::function<void(UIDollSlot&)>;

    /// A null handler makes the card inert.
    void SetUI(int64_t dollId, OnClick onClick, int index);
    void SetActiveEquipObj(bool isActive);
    void OnSlotClick();

    int64_t Id = 0;
    int Index = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Text> LevelText;
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> StepText;
    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<Node> EquipObj;
    OnClick onClick;
};

/// One stat of a doll: its value at the level shown, and at the next one when that is worth showing.
class UIDollInfoPopupStatSlot : public Component {
public:
    void SetUI(StatType type, double value);
    void SetUI(StatType type, double value, double nextValue);

    void Bind(Bindings& b) override;

private:
    Ref<Text> StatText;
};

}  // namespace ember
