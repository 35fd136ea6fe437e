#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One buff in a list: its icon, name and value, the value that it replaces, a new mark and a lock for the
/// user level that it needs. Filled from a row of `vipBuffData` or from plain values.
class UIBuffSlot : public Component {
public:
    /// Nothing for a row past the table.
    void SetUI(int id);
    /// The row, with the value of `prevId` beside it when the two read differently.
    void SetUI(int id, int prevId);
    /// Fills the targets that are given from the row; the level lock always follows the row.
    void SetBuff(int id, Text* targetValueText, Text* targetNameText, Image* targetIconImage);
    /// From plain values: the icon in the public atlas, the name as it stands and the value as a percent.
    void SetBuff(std::string_view targetName, double targetValue, std::string_view targetIconImage);
    void SetValueTextColor(Color color);
    void SetActiveNew(bool active);

    Text& TextName() const { return *_textName; }
    Text& TextValue() const { return *_textValue; }
    Text& TextPrevValue() const { return *_textPrevValue; }
    Image& ImageBuffIcon() const { return *_imageBuffIcon; }

    void Bind(Bindings& b) override;

private:
    /// Covers the buff while the user level is below the one that it needs.
    void ShowLevelLock(int minLevel);

    Ref<Text> _textName;
    Ref<Text> _textValue;
    Ref<Text> _textPrevValue;
    Ref<Image> _imageBuffIcon;
    Ref<Node> _goNew;
    Ref<Text> _textMinLevel;
    Ref<Node> _goMinLevel;
};

}  // namespace ember
