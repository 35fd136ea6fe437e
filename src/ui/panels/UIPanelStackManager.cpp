/*
 * Keeps the open panels in `panelStack`, bottom first, and decides which of them are visible,
 * whether the backdrop shows and who gets the back key. A push asks the panel whether it is ready,
 * then presents it and adds it; a new window first hides what lies down to the next window, and
 * popping it shows that again. Screen code runs in between and may push, close or destroy panels,
 * so loops walk copies from `FromTheTop`. `Update` drops destroyed panels off the top before it
 * reads the back key.
 */
#include "ui/panels/UIPanelStackManager.h"

#include "core/log/DebugWrapper.h"
#include "core/ports/Panels.h"
#include "core/sound/SoundNames.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/PressableWhileLocked.h"
#include "ui/UISound.h"
#include "ui/panels/UICanvas.h"
#include "ui/ports/BackKey.h"

namespace ember {

namespace {

/// Runs code of a screen. That may fail, and any step before may have destroyed the panel.
template <class Step>
void RunOn(const Ref<UIManagedPanel>& panel, Step step) {
    if (panel) {
        RunGuarded([&] { std::invoke(step, *panel); });
    }
}

void SetPanelActive(const Ref<UIManagedPanel>& panel, bool active) {
    if (panel) {
        panel->SetActive(active);
    }
}

/// Takes a copy, because the callback may replace itself.
void RunIfSet(std::function<void()> callback) {
    if (callback) {
        RunGuarded(callback);
    }
}

}  // namespace

REGISTER_COMPONENT(UIPanelStackManager);

bool IsAnyPanelOpen() {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    return stack && stack->IsPanelExist();
}

void PopPanel() {
    UIPanelStackManager::Instance().PopPanel();
}

void UIPanelStackManager::PushPanel(UIManagedPanel* panel, std::any attachment, PanelCallbacks callbacks) {
    if (!panel) {
        DebugWrapper::LogError("추가한 패널이 null 이므로 추가할 수 없습니다");
        return;
    }

    // The type is copied into the entry, so that closing still knows whether a window went after
    // the panel itself has been destroyed.
    const Opening opening{{panel, panel->Type}, std::move(attachment), std::move(callbacks)};
    const bool isReopening = Holds(opening.entry);
    if (isReopening) {
        CloseAbove(opening.entry);
    } else if (panel->Type == PanelType::Window) {
        MinimizeDownToWindow();
    }

    // The answer may come late: after a second push has opened the panel, or after it has been closed.
    const auto onReady = Callback(this, [this, opening, isReopening](bool isReady) {
        // A reopening ignores a refusal, as the panel is open already, and does nothing if the
        // panel has closed meanwhile. A first push that is refused only has to undo the hiding,
        // which a window alone causes.
        if (Holds(opening.entry) && (isReopening || isReady)) {
            ReopenPanel(opening);
        } else if (isReady && !isReopening) {
            OpenPanel(opening);
        } else if (!isReopening && opening.entry.type == PanelType::Window) {
            ShowWhatIsHidden();
        }
    });
    RunOn(opening.entry.panel, [&](UIManagedPanel& asked) { asked.OnReady(onReady); });
}

void UIPanelStackManager::OpenPanel(const Opening& opening) {
    if (!opening.entry.panel) {
        return;
    }

    PlayUISound(SoundNames::SoundName_UIOpen);
    // Until the `push_back` below, a new panel is not on the stack, so `presenting` stands in for
    // it. Its opening code may open another panel, hence the outer value is put back afterwards.
    const Ref<UIManagedPanel> outer = std::exchange(presenting, opening.entry.panel);
    Present(opening);
    presenting = outer;
    if (!Holds(opening.entry)) {
        panelStack.push_back(opening.entry);
    }
    FinishOpening(opening);
    // A close asked for while the panel was not yet on the stack could only be noted, as there was
    // no entry to remove; it is carried out now.
    if (std::erase(closedWhileOpening, opening.entry.panel) > 0 && opening.entry.panel) {
        ClosePanelAndAbove(*opening.entry.panel);
    }
}

// The panel's own entry keeps its place, and its `OnClose` and former close handler are not
// called; `Present` replaces that handler.
void UIPanelStackManager::ReopenPanel(const Opening& opening) {
    CloseAbove(opening.entry);
    Present(opening);
    FinishOpening(opening);
}

void UIPanelStackManager::Present(const Opening& opening) {
    const Ref<UIManagedPanel>& panel = opening.entry.panel;
    SetPanelActive(panel, true);
    RunOn(panel, [&](UIManagedPanel& opened) {
        opened.GetNode().SetAsLastSibling();
        opened.CountAsDrawn();
        // Before `OpenWith`, so that a wait begun in `OnOpen` belongs to the new opening and not
        // to the one that just ended.
        opened.BeginOpening();
        opened.OpenWith(opening.attachment);
    });
    if (panel) {
        // Set even when empty, so that no handler of an earlier opening remains.
        panel->SetCloseHandler(opening.callbacks.onClose);
    }
}

void UIPanelStackManager::FinishOpening(const Opening& opening) {
    SetPopupBackObj();
    RunIfSet(opening.callbacks.onFinish);
    InvokeStackChange(opening.entry.type);
}

void UIPanelStackManager::PopPanel() {
    if (IsEmpty()) {
        return;
    }

    const Entry top = panelStack.back();
    Close(top);
    ShowTheNewTop(top.type == PanelType::Window);
}

// Closes from the top down to the panel itself. With window A, popup B and window C from the
// bottom up, closing B closes C, then B, and as C was a window, A is maximized again.
void UIPanelStackManager::ClosePanelAndAbove(const UIManagedPanel& panel) {
    const std::vector<Entry> fromTheTop = FromTheTop();
    const auto own =
        std::ranges::find(fromTheTop, &panel, [](const Entry& entry) { return entry.panel.Get(); });
    if (own == fromTheTop.end()) {
        if (presenting.Get() == &panel) {
            closedWhileOpening.emplace_back(presenting);
        }
        return;
    }

    bool closedAWindow = false;
    for (auto closing = fromTheTop.begin(); closing != std::next(own); ++closing) {
        Close(*closing);
        closedAWindow = closedAWindow || closing->type == PanelType::Window;
    }
    ShowTheNewTop(closedAWindow);
}

// A popup hides no panel, so after popups alone only a popup now on top hears `OnMaximize`; a
// closed window calls for everything down to the next window.
void UIPanelStackManager::ShowTheNewTop(bool closedAWindow) {
    if (closedAWindow) {
        MaximizeDownToWindow();
    } else if (!IsEmpty() && panelStack.back().type == PanelType::Popup) {
        MaximizePanel(panelStack.back().panel);
    }
    // The bars of the panels that closed were theirs: the panel in front again sets its own in its redraw.
    if (UIManagedPanel* top = GetLastPanel()) {
        top->RedrawAtTheNextPass();
    }
    SetPopupBackObj();
}

void UIPanelStackManager::PopPanelAll() {
    for (const Entry& entry : FromTheTop()) {
        if (!entry.panel && Remove(entry)) {
            SetPopupBackObj();
            return;
        }
        Close(entry);
    }
}

void UIPanelStackManager::Clear() {
    // The listeners go first, so that the closings below notify none of them.
    onStackChanged.Clear();
    onPanelChanged.Clear();
    PopPanelAll();
}

void UIPanelStackManager::ClosePanel(int index) {
    if (index < 0 || index >= std::ssize(panelStack)) {
        DebugWrapper::LogError(
            "패널 스택에 쌓인 수보다 매개변수로 받은 인덱스가 더 큽니다. 이는 확인이 필요한 사항입니다");
        return;
    }
    Close(panelStack[index]);
}

void UIPanelStackManager::ClosePanel(const UIManagedPanel& panel) {
    const auto own =
        std::ranges::find(panelStack, &panel, [](const Entry& entry) { return entry.panel.Get(); });
    if (own != panelStack.end()) {
        Close(*own);
    }
}

// Takes a copy, as callers pass elements of `panelStack`, which `Remove` erases. The entry goes
// before the close handler runs, so a handler that pushes the panel again gets a new opening
// instead of a reopening. If the panel is back on the stack by then, `OnClose` and the
// deactivation are skipped, since they would hit that new opening.
void UIPanelStackManager::Close(Entry entry) {
    if (!Remove(entry)) {
        return;
    }

    if (entry.panel) {
        entry.panel->EndOpening();
    }
    RunOn(entry.panel, &UIManagedPanel::InvokeCloseHandler);
    // Its close handler may have opened it again.
    if (!Holds(entry)) {
        RunOn(entry.panel, &UIManagedPanel::OnClose);
        SetPanelActive(entry.panel, false);
    }
    SetPopupBackObj();
    InvokeStackChange(entry.type);
}

// The entry must be on the stack, or the loop would not stop before the bottom and would close
// every panel.
void UIPanelStackManager::CloseAbove(const Entry& entry) {
    bool closedAWindow = false;
    for (const Entry& above : FromTheTop()) {
        if (above.panel == entry.panel) {
            break;
        }
        Close(above);
        closedAWindow = closedAWindow || above.type == PanelType::Window;
    }
    // A window above had hidden what lies under the popup, as popping it would show again.
    if (closedAWindow && entry.type == PanelType::Popup) {
        MaximizeBelow(entry);
    }
}

void UIPanelStackManager::MaximizeBelow(const Entry& entry) {
    std::vector<Entry> fromTheTop = FromTheTop();
    const auto own = std::ranges::find(fromTheTop, entry.panel, &Entry::panel);
    if (own == fromTheTop.end()) {
        return;
    }
    fromTheTop.erase(fromTheTop.begin(), std::next(own));
    for (const Entry& below : DownToWindowBottomFirst(std::move(fromTheTop))) {
        if (Holds(below)) {
            MaximizePanel(below.panel);
        }
    }
}

void UIPanelStackManager::MinimizeDownToWindow() {
    for (const Entry& entry : FromTheTop()) {
        MinimizePanel(entry.panel);
        if (entry.type == PanelType::Window) {
            return;
        }

        // A question destroys itself when it is hidden.
        if (!entry.panel) {
            Remove(entry);
        }
    }
}

void UIPanelStackManager::MaximizeDownToWindow() {
    for (const Entry& entry : DownToWindowBottomFirst(FromTheTop())) {
        if (Holds(entry)) {
            MaximizePanel(entry.panel);
        }
    }
}

// Skips panels that are active, so that those which opened during the wait for the answer hear no
// needless `OnMaximize`.
void UIPanelStackManager::ShowWhatIsHidden() {
    for (const Entry& entry : FromTheTop()) {
        if (Holds(entry) && entry.panel && !entry.panel->ActiveSelf()) {
            MaximizePanel(entry.panel);
        }
        if (entry.type == PanelType::Window) {
            break;
        }
    }
    SetPopupBackObj();
}

void UIPanelStackManager::MinimizePanel(Ref<UIManagedPanel> panel) {
    RunOn(panel, &UIManagedPanel::OnMinimize);
    SetPanelActive(panel, false);
}

// The panel is activated before `OnMaximize`, and deactivated only after `OnMinimize`. The
// parameter is a copy, because the hook may change the stack that the argument came from.
void UIPanelStackManager::MaximizePanel(Ref<UIManagedPanel> panel) {
    SetPanelActive(panel, true);
    RunOn(panel, &UIManagedPanel::OnMaximize);
}

// Only the top panel can have the backdrop: with two popups open it lies under the upper one, and
// a window on top hides it.
void UIPanelStackManager::SetPopupBackObj() const {
    const UICanvas* canvas = UICanvas::Find();
    if (!canvas) {
        return;
    }

    const UIManagedPanel* top = GetLastPanel();
    if (top && top->Type == PanelType::Popup && top->ActiveSelf() && !top->DrawsOwnDim()) {
        canvas->ShowBackdropUnder(top->GetNode());
    } else {
        canvas->HideBackdrop();
    }
}

void UIPanelStackManager::InvokeStackChange(PanelType changed) const {
    if (changed == PanelType::Window) {
        onStackChanged.Emit();
    }
    onPanelChanged.Emit();
}

void UIPanelStackManager::Update() {
    // A destroyed panel would otherwise leave its backdrop up, and what it hid out of sight.
    while (!IsEmpty() && !GetLastPanel()) {
        PopPanel();
    }

    if (Input::WasBackPressed() && (!Input::IsLocked() || TopTakesPressesWhileLocked())) {
        OnBackKey();
    }
}

// A window that takes presses while input is locked, as an ad's does, takes the back key as well.
bool UIPanelStackManager::TopTakesPressesWhileLocked() const {
    const UIManagedPanel* top = IsEmpty() ? nullptr : GetLastPanel();
    return top && top->GetNode().GetComponent<PressableWhileLocked>();
}

// The first check that applies uses up the key: loading drops it, a highlighted guide sends it to
// `OnClickEscape`, and only then does the top panel or, with an empty stack, the main screen get
// it.
void UIPanelStackManager::OnBackKey() {
    if (IsSceneLoading()) {
        return;
    }
    if (IsGuideHighlighting()) {
        RunIfSet(OnClickEscape);
        return;
    }
    if (IsEmpty()) {
        if (AnswerBattleFieldQuestion() || IsMainScreenCovered()) {
            return;
        }
        if (!CloseMainTab()) {
            RunIfSet(OnClickEscape);
        }
        return;
    }

    // `Update` has popped destroyed panels off the top before it calls this, so the top exists.
    UIManagedPanel& top = *GetLastPanel();
    if (!CloseDemonTownBuilding(top) && !CloseContentsOpenPopup(top) && !IsSpiritBlessingPopup(top)) {
        top.OnBackBtnClick();
    }
}

bool UIPanelStackManager::IsWindowOpened() const {
    return std::ranges::count(panelStack, PanelType::Window, &Entry::type) > 0;
}

bool UIPanelStackManager::Contains(const UIManagedPanel& panel) const {
    return std::ranges::any_of(panelStack, [&](const Entry& entry) { return entry.panel.Get() == &panel; });
}

UIManagedPanel* UIPanelStackManager::GetLastPanel() const {
    return IsEmpty() ? nullptr : panelStack.back().panel.Get();
}

// A new panel counts as in front while its opening code runs, before it is on the stack.
UIManagedPanel* UIPanelStackManager::FrontPanel() const {
    return presenting ? presenting.Get() : GetLastPanel();
}

int UIPanelStackManager::IndexOf(const UIManagedPanel& panel) const {
    const auto own =
        std::ranges::find(panelStack, &panel, [](const Entry& entry) { return entry.panel.Get(); });
    return own == panelStack.end() ? -1 : static_cast<int>(own - panelStack.begin());
}

std::vector<UIPanelStackManager::Entry> UIPanelStackManager::FromTheTop() const {
    return {panelStack.rbegin(), panelStack.rend()};
}

// Given top first as P2, P1, window W, P0, the result is W, P1, P2: what lies under the topmost
// window is cut, then the order is turned. Without a window the whole list stays.
std::vector<UIPanelStackManager::Entry> UIPanelStackManager::DownToWindowBottomFirst(
    std::vector<Entry> fromTheTop) {
    const auto window = std::ranges::find(fromTheTop, PanelType::Window, &Entry::type);
    if (window != fromTheTop.end()) {
        fromTheTop.erase(std::next(window), fromTheTop.end());
    }
    std::ranges::reverse(fromTheTop);
    return fromTheTop;
}

bool UIPanelStackManager::Holds(const Entry& entry) const {
    return std::ranges::count(panelStack, entry.panel, &Entry::panel) > 0;
}

bool UIPanelStackManager::Remove(const Entry& entry) {
    return std::erase_if(panelStack, [&](const Entry& held) { return held.panel == entry.panel; }) > 0;
}

}  // namespace ember
