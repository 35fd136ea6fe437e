#pragma once

#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;

/// A section title of the drop table.
class ViewFishingEventDropInfoLabelSlot : public Component {
public:
    void SetUI(const std::string& label);

    void Bind(Bindings& b) override;

private:
    Ref<Text> labelText;
};

/// One fish of the drop table: its picture and grade, name, chance, points and fish coins.
class ViewFishingEventDropInfoSlot : public Component {
public:
    void SetUI(const std::string& iconName, int grade, const std::string& name, const std::string& info,
               const std::string& rate, const std::string& point, const std::string& coin);

    void Bind(Bindings& b) override;

private:
    void OnClickFishInfo();

    Ref<Image> fishIcon;
    Ref<Image> GradeImage;
    Ref<Text> fishName;
    Ref<Text> fishRate;
    Ref<Text> fishPoint;
    Ref<Text> fishCoin;
    std::string _iconName;
    std::string _name;
    std::string _info;
};

/// Every fish of the event, the normal ones and then the mythic ones, with the chance of each.
class UIFishingEventDropInfoPopup : public UIManagedPanel {
public:
    void SetUI();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override { SetUI(); }
    void OnClose() override {}
    void OnMaximize() override {}

private:
    /// The row of that index, made under the contents when there are fewer.
    ViewFishingEventDropInfoSlot& RowAt(std::vector<Ref<ViewFishingEventDropInfoSlot>>& rows, size_t index);
    Ref<ViewFishingEventDropInfoLabelSlot> ShowLabel(Ref<ViewFishingEventDropInfoLabelSlot> label,
                                                     TextId text);

    TemplateRef labelSlot;
    TemplateRef infoSlot;
    Ref<Node> contents;
    Ref<ViewFishingEventDropInfoLabelSlot> normalFishingLabel;
    std::vector<Ref<ViewFishingEventDropInfoSlot>> normalFishingSlots;
    Ref<ViewFishingEventDropInfoLabelSlot> mythicFishingLabel;
    std::vector<Ref<ViewFishingEventDropInfoSlot>> mythicFishingSlots;
};

}  // namespace ember
