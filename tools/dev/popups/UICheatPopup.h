#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Node;
class Text;
class TextInput;
class UIReuseScrollView;

/// The popup of cheat commands. It is kept for the developers' scenes and does nothing: the panel stack never
/// shows it, since it answers that it is not ready.
class UICheatPopup : public UIManagedPanel {
public:
    void OnReady(std::function<void(bool)> onFinish) override;
    void OnOpen() override {}
    void OnClose() override {}
    void OnClickEnter() {}
    void OnEndEdit() {}

    Ref<Text> CheatText;
    Ref<TextInput> CheatField;
    Ref<UIReuseScrollView> SlotListView;
};

/// A command's button in the cheat popup.
class UICheatPopupBtn : public Component {
public:
    void OnBtnClick() {}

    Ref<Text> NameText;
};

/// The popup of hidden stats, kept as the cheat popup is.
class UICheatStatPopup : public UIManagedPanel {
public:
    void OnOpen() override {}
    void OnClose() override {}
    void SetUI() {}
    void OnUpdateItem(int /*index*/, Node& /*row*/) {}
    void OnApplyHiddenStat(StatType /*type*/, double /*value*/) {}
    void OnResetBtnClick() {}
    int OnGetItemCount() const { return static_cast<int>(sortedStatTypeList.size()); }

    Ref<UIReuseScrollView> ScrollView;
    std::vector<StatType> sortedStatTypeList;
    std::map<StatType, double> statValueMap;
    std::string SavedStringKey;
};

/// One hidden stat's row of that popup.
class UICheatStatPopupSlot : public Component {
public:
    using ConfirmCallback = std::function<void(StatType, double)>;

    void SetUI(StatType /*type*/, double /*value*/, ConfirmCallback /*confirm*/) {}
    void OnConfirmBtnClick() {}

    Ref<Text> TitleText;
    Ref<TextInput> ValueInputField;
    StatType CurStatType{};
    ConfirmCallback onConfirm;
};

}  // namespace ember
