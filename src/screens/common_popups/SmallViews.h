#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;

/// A control that shows whether it is on, in a look that its subclass gives.
class ButtonOnOffAbstract : public Component {
public:
    virtual void SetOnOff(bool /*on*/) {}
};

/// Tints an image in one of two colours, such as an arrow that can or cannot be used.
class ButtonOnOffColor : public ButtonOnOffAbstract {
public:
    void SetOnOff(bool on) override;

    void Bind(Bindings& b) override;

private:
    Ref<Image> image;
    Color onColor = Color::White();
    Color offColor = Color::Gray();
};

/// One raid of the boss raids' clear-all popup: its boss, the clears left today, a lock and a check box.
class UIBossRaidAutoClearAllPopupSlot : public Component {
public:
    UIBossRaidAutoClearAllPopupSlot& SetTextName(std::string_view text);
    UIBossRaidAutoClearAllPopupSlot& SetTextRaidCount(std::string_view text);
    UIBossRaidAutoClearAllPopupSlot& SetActive(bool isActive);
    /// Replaces whatever the check box did; an empty action leaves it doing nothing.
    UIBossRaidAutoClearAllPopupSlot& SetOnClickCheck(std::function<void()> action);
    UIBossRaidAutoClearAllPopupSlot& SetActiveCheck(bool isActive);
    UIBossRaidAutoClearAllPopupSlot& SetActiveLock(bool isActive);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textRaidCount;
    Ref<Button> _buttonCheck;
    Ref<Node> _goCheck;
    Ref<Node> _goLock;
};

/// One chance of a blessed equipment upgrade: what it is and how likely.
class ViewEquipmentUpgradeChance : public Component {
public:
    ViewEquipmentUpgradeChance& SetTextTitle(std::string_view text);
    ViewEquipmentUpgradeChance& SetTextValue(std::string_view text);
    ViewEquipmentUpgradeChance& SetActive(bool isActive);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Text> _textValue;
};

/// One chance of the summon chances' table.
class ViewSummonChanceSlot : public Component {
public:
    ViewSummonChanceSlot& SetTextChance(std::string_view text);
    ViewSummonChanceSlot& SetActive(bool isActive);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textChance;
};

}  // namespace ember
