#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"

namespace ember {

class Image;
class Text;

struct DropdownOption {
    std::string text;
    Sprite icon;
};

/// One line of a dropdown's list.
class DropdownItem : public Button {
public:
    void Show(const DropdownOption& option, bool chosen);
    Text& Label() const { return *label; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> label;
    Ref<Image> icon;
    Ref<Node> mark;
};

/// Shows the chosen one of some options. A click opens a copy of its hidden `dropdownList` over everything
/// else, under the dropdown or above it where there is more room. A press elsewhere closes that.
class Dropdown : public Control {
public:
    ControlEvent<int> changed;
    /// The list has been built and placed, and can be restyled or moved.
    Signal<> opened;

    const std::vector<DropdownOption>& Options() const { return options; }
    /// These keep the value within the options, without notifying.
    void SetOptions(std::vector<DropdownOption> list);
    void AddOption(DropdownOption option);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option.
    int Value() const { return value; }
    /// Emits `changed` when the value is new.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Text& Caption() const { return *caption; }

    void Show();
    void Hide();
    /// Null while it is closed.
    RectTransform* List() const { return openList; }
    /// Moves the list from its usual place whenever it opens.
    void SetListOffset(Vector2 offset) { listOffset = offset; }

    void Bind(Bindings& b) override;

protected:
    void OnBound() override;
    void OnDisable() override;
    void OnClick(const PointerEvent&) override { Show(); }

private:
    void FillList();
    void PlaceList();
    void Choose(int index);

    std::vector<DropdownOption> options;
    int value = 0;
    Vector2 listOffset;
    Ref<Text> caption;
    Ref<Image> captionIcon;
    Ref<Node> listPattern;

    /// Covers the canvas and holds the open list.
    Ref<Node> overlay;
    Ref<RectTransform> openList;
};

}  // namespace ember
