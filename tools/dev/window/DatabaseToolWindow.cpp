#include "tools/dev/window/DatabaseToolWindow.h"

#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "tools/dev/ToolOperations.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/dev/window/UIDatabaseToolSlot.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

constexpr TextId IDLE_TEXT{997510};
constexpr TextId DONE_TEXT{997511};
constexpr TextId FAILED_TEXT{997512};
constexpr TextId RUNNING_TEXT{997513};
constexpr TextId REFUSED_TEXT{997514};
constexpr std::string_view PROGRESS_FORMAT = "{0} / {1}";

}  // namespace

REGISTER_COMPONENT(DatabaseToolWindow);

void DatabaseToolWindow::Bind(Bindings& b) {
    b("UserNicknameField", UserNicknameField);
    b("SlotListView", SlotListView);
    b("progressBar", progressBar);
    b("progressText", progressText);
    b("statusText", statusText);
    b.Handler("OnOperationClick", &DatabaseToolWindow::OnOperationClick);
    b.Handler("OnDemoClick", &DatabaseToolWindow::OnDemoClick);
    b.Handler("OnQuitClick", &DatabaseToolWindow::OnQuitClick);
}

void DatabaseToolWindow::Attach(DatabaseDataTool& attached) {
    tool = &attached;
    UserNicknameField->SetText(tool->UserNicknameField);
    SlotListView->Init<UIDatabaseToolSlot>(this, &DatabaseToolWindow::OnUpdateItem,
                                           &DatabaseToolWindow::OnGetItemCount);
    // Back from a demo, a load may still be running.
    if (tool->IsBusy()) {
        ShowOutcome(tool->RunningOperation());
    } else {
        statusText->SetText(Localization::Dev(IDLE_TEXT));
    }
    ShowRowsIfChanged();
    ShowProgress();
}

int DatabaseToolWindow::OnGetItemCount() const {
    return tool ? tool->OnGetItemCount() : 0;
}

void DatabaseToolWindow::OnUpdateItem(int index, UIDatabaseToolSlot& row) {
    row.SetUI(index, tool->RowAt(index));
}

void DatabaseToolWindow::OnOperationClick(std::string call) {
    if (!tool) {
        return;
    }
    const auto [name, number] = ToolOperations::Split(call);
    const std::string_view running = tool->RunningOperation();
    // Every operation works on the one list of players and the one live state, which the routine is still
    // rebuilding. Starting the same routine again stops the one that runs.
    if (!running.empty() && running != name) {
        statusText->SetText(Localization::Dev(REFUSED_TEXT, name, running));
        return;
    }
    tool->UserNicknameField = UserNicknameField->GetText();
    try {
        ToolOperations::Find(name).run(*tool, number.value_or(0));
        ShowOutcome(name);
    } catch (const Error& error) {
        ShowFailure(name, error);
    }
    ShowRowsIfChanged();
    ShowProgress();
}

void DatabaseToolWindow::OnDemoClick(std::string sceneName) {
    Scenes::Load(std::move(sceneName));
}

void DatabaseToolWindow::OnQuitClick() {
    Engine::RequestQuit();
}

void DatabaseToolWindow::Update() {
    if (!tool) {
        return;
    }
    Advance();
    ShowRowsIfChanged();
    ShowProgress();
}

void DatabaseToolWindow::Advance() {
    if (!tool->IsBusy()) {
        return;
    }
    const std::string operation(tool->RunningOperation());
    try {
        tool->Tick();
        // While it runs, the status keeps what it said: the start, or a refusal that names the routine.
        if (!tool->IsBusy()) {
            ShowOutcome(operation);
        }
    } catch (const Error& error) {
        ShowFailure(operation, error);
    }
}

void DatabaseToolWindow::ShowProgress() {
    const bool busy = tool->IsBusy();
    progressBar->GetNode().SetActive(busy);
    progressText->GetNode().SetActive(busy);
    if (!busy) {
        return;
    }
    const ToolProgress progress = tool->Progress();
    progressBar->SetMaxValue(static_cast<float>(std::max(progress.total, 1)));
    progressBar->SetValueWithoutNotify(static_cast<float>(progress.done));
    progressText->SetText(Format(PROGRESS_FORMAT, progress.done, progress.total));
}

void DatabaseToolWindow::ShowRowsIfChanged() {
    if (tool->RowsVersion() == shownRowsVersion) {
        return;
    }
    shownRowsVersion = tool->RowsVersion();
    SlotListView->Refresh(true);
}

void DatabaseToolWindow::ShowOutcome(std::string_view operation) {
    statusText->SetText(Localization::Dev(tool->IsBusy() ? RUNNING_TEXT : DONE_TEXT, operation));
}

void DatabaseToolWindow::ShowFailure(std::string_view operation, const Error& error) {
    statusText->SetText(Localization::Dev(FAILED_TEXT, operation, std::string(error.what())));
}

}  // namespace ember
