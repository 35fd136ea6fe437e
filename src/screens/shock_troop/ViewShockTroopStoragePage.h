#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIButton;
class UIReuseScrollView;

/// The troop's storage: its entries with the two sort headers, and the merge of entries. It shows only
/// what it is given.
class ViewShockTroopStoragePage : public Component {
public:
    ViewShockTroopStoragePage& SetActive(bool active);
    ViewShockTroopStoragePage& SetActiveEmpty(bool active);
    ViewShockTroopStoragePage& SetTextGrade(const std::string& text);
    ViewShockTroopStoragePage& SetTextRemainTime(const std::string& text);
    /// Without an action the header only loses its earlier one.
    ViewShockTroopStoragePage& SetOnClickGrade(std::function<void()> action);
    ViewShockTroopStoragePage& SetOnClickRemainTime(std::function<void()> action);

    UIReuseScrollView& StorageItemListView() const { return *_storageItemListView; }
    UIButton& ButtonMerge() const { return *_buttonMerge; }

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goEmpty;
    Ref<Button> _buttonGrade;
    Ref<Text> _textGrade;
    Ref<Button> _buttonRemainTime;
    Ref<Text> _textRemainTime;
    Ref<UIReuseScrollView> _storageItemListView;
    Ref<UIButton> _buttonMerge;
};

}  // namespace ember
