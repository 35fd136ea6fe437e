#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class DatabaseDataTool;
struct Error;
class Slider;
class Text;
class TextInput;
class UIDatabaseToolSlot;
class UIReuseScrollView;

/// The audit tool's window: the text field, a button for each operation, the bar of a long load's progress
/// and the scrolling list of the current result. The tool itself is kept by the program that opens it.
class DatabaseToolWindow : public Component {
public:
    void Attach(DatabaseDataTool& tool);

    /// An operation by its name, with its number after a colon: "OnActivityLogBtnClick:22".
    void OnOperationClick(std::string call);
    /// Leaves for a demo's scene, whose back button brings the window again.
    void OnDemoClick(std::string sceneName);
    void OnQuitClick();

    int OnGetItemCount() const;
    void OnUpdateItem(int index, UIDatabaseToolSlot& row);

    void Bind(Bindings& b) override;

protected:
    void Update() override;

private:
    /// Advances the running routine by a frame; a fault ends it and is shown.
    void Advance();
    void ShowProgress();
    void ShowRowsIfChanged();
    /// Tells that the operation runs, or that it is over.
    void ShowOutcome(std::string_view operation);
    void ShowFailure(std::string_view operation, const Error& error);

    DatabaseDataTool* tool = nullptr;
    int shownRowsVersion = -1;
    Ref<TextInput> UserNicknameField;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Slider> progressBar;
    Ref<Text> progressText;
    Ref<Text> statusText;
};

}  // namespace ember
