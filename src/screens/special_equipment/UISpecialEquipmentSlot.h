#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/SpecialEquipmentType.h"

namespace ember {

class Image;
class Text;
class UITabButton;

/// The icon of one special equipment: its grade frame, dark until the player holds it, its level and its
/// enchant letter.
class UISpecialEquipmentSlot : public Component {
public:
    using SlotAction = std::function<void(UISpecialEquipmentSlot&)>;

    void SetUI(int64_t id, SlotAction onClick);
    void OnSlotClick();

    int64_t Id() const { return id; }

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> UpgradeText;
    Ref<Text> EnchantText;

    int64_t id = 0;
    SlotAction onClick;
};

/// One tab of the scrolling row of special equipment types, named by its numeral.
class UISpecialEquipmentPanelTabBtn : public Component {
public:
    using TabAction = std::function<void(UISpecialEquipmentPanelTabBtn&)>;

    void SetUI(SpecialEquipmentType tabType, TabAction onTabBtnClick);
    void OnTabBtnClick();

    SpecialEquipmentType TabType() const { return tabType; }
    Ref<UITabButton> Tab() const { return TabBtn; }

    void Bind(Bindings& b) override;

private:
    Ref<UITabButton> TabBtn;
    Ref<Text> TabText;

    SpecialEquipmentType tabType{};
    TabAction onTabBtnClick;
};

}  // namespace ember
