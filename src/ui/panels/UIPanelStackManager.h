#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

/// What an opener wants to hear of one opening. Wrap what captures `this` in `Callback(this, ...)`.
struct PanelCallbacks {
    /// The panel has opened. It does not run when the panel declines.
    std::function<void()> onFinish;
    std::function<void()> onClose;
};

/// The one path by which screens appear. It opens and closes panels, hides those under a window, keeps the
/// backdrop under the top popup, and hands the back key to the top panel. Any callback may push and pop, and
/// one that throws is reported without upsetting the stack.
class UIPanelStackManager : public SingletonObject<UIPanelStackManager> {
public:
    /// Opens the panel. One that is on the stack already has those above it closed, and opens again in place.
    /// The free `PushPanel` below is the typed way to call this.
    void PushPanel(UIManagedPanel* panel, std::any attachment = {}, PanelCallbacks callbacks = {});

    /// Closes the top panel and shows what lies under it.
    void PopPanel();

    /// Closes the panels above this one, top first, then the panel itself, and shows what lies under it as a
    /// pop does. A panel that asks this while it opens closes once it is on the stack. Nothing happens when
    /// it is not on the stack.
    void ClosePanelAndAbove(const UIManagedPanel& panel);

    /// From the top down. It ends at a panel that was destroyed while it was on the stack.
    void PopPanelAll();

    /// Drops the listeners, and then closes all panels.
    void Clear();

    /// Counting from the bottom. Unlike a pop, it shows nothing that the panel hid.
    void ClosePanel(int index);
    /// The same for that panel, wherever it stands; nothing happens when it is not on the stack.
    void ClosePanel(const UIManagedPanel& panel);

    bool IsEmpty() const { return panelStack.empty(); }
    bool IsPanelExist() const { return !IsEmpty(); }
    bool IsWindowOpened() const;
    /// True also while it is minimised.
    bool Contains(const UIManagedPanel& panel) const;
    /// Null when the stack is empty.
    UIManagedPanel* GetLastPanel() const;
    /// The panel in front, whose are the bars over the panels: the one opening, else the top one.
    UIManagedPanel* FrontPanel() const;
    /// Its place counting from the bottom, or -1 when it is not on the stack.
    int IndexOf(const UIManagedPanel& panel) const;

    /// The handler hears of every window that opens, reopens or closes, for as long as its owner lives.
    template <class Owner, class Function>
    void RegistListener(Owner* owner, Function handler) {
        onStackChanged.Subscribe(owner, std::move(handler));
    }
    void UnregistListener(const Object* owner) { onStackChanged.UnsubscribeAll(owner); }

    /// The same for popups too.
    template <class Owner, class Function>
    void RegistChangePanel(Owner* owner, Function handler) {
        onPanelChanged.Subscribe(owner, std::move(handler));
    }
    void UnregistChangePanel(const Object* owner) { onPanelChanged.UnsubscribeAll(owner); }

    /// What the back key does when no panel is open, and during a tutorial.
    std::function<void()> OnClickEscape;

private:
    /// The type is kept beside the panel, which may be destroyed while it is on the stack.
    struct Entry {
        Ref<UIManagedPanel> panel;
        PanelType type = PanelType::Window;
    };

    /// One push, on its way through the panel's `OnReady`.
    struct Opening {
        Entry entry;
        std::any attachment;
        PanelCallbacks callbacks;
    };

    void Update() override;
    void OnBackKey();
    bool TopTakesPressesWhileLocked() const;

    void OpenPanel(const Opening& opening);
    void ReopenPanel(const Opening& opening);
    static void Present(const Opening& opening);
    void FinishOpening(const Opening& opening);

    void Close(Entry entry);
    void CloseAbove(const Entry& entry);
    /// After panels on top were closed: a window had hidden all down to the next window, a popup nothing.
    /// The new top is in front again, and is redrawn so that it sets its bars.
    void ShowTheNewTop(bool closedAWindow);
    /// Down to the nearest window, bottom first, so that the panel in front sets its bars last.
    void MaximizeBelow(const Entry& entry);

    void MinimizeDownToWindow();
    void MaximizeDownToWindow();
    /// What a window minimised and then did not cover, down to the nearest window.
    void ShowWhatIsHidden();
    static void MinimizePanel(Ref<UIManagedPanel> panel);
    static void MaximizePanel(Ref<UIManagedPanel> panel);

    void SetPopupBackObj() const;
    void InvokeStackChange(PanelType changed) const;

    /// A copy, top first, for walks whose callbacks may change the stack.
    std::vector<Entry> FromTheTop() const;
    /// The entries of a walk from the top, down to the nearest window, listed bottom first.
    static std::vector<Entry> DownToWindowBottomFirst(std::vector<Entry> fromTheTop);
    bool Holds(const Entry& entry) const;
    bool Remove(const Entry& entry);

    /// Bottom first. A panel is on it at most once.
    std::vector<Entry> panelStack;
    /// The panel whose `OnOpen` runs before it is put on the stack, and those that closed themselves there.
    Ref<UIManagedPanel> presenting;
    std::vector<Ref<UIManagedPanel>> closedWhileOpening;
    Signal<> onStackChanged;
    Signal<> onPanelChanged;
};

/// Opens a panel that is at hand, such as one that has just filled itself: `PushPanel(*this)`.
template <std::derived_from<UIManagedPanel> T>
void PushPanel(T& panel, typename T::Attachment attachment = {}, PanelCallbacks callbacks = {}) {
    std::any boxed;
    if constexpr (!std::is_same_v<typename T::Attachment, UIManagedPanel::Attachment>) {
        boxed = std::move(attachment);
    }
    UIPanelStackManager::Instance().PushPanel(&panel, std::move(boxed), std::move(callbacks));
}

/// Fetches the panel of the class, opens it and gives it back:
///
///     PushPanel<UIGuildPanel>(GuildTab::RAID);
///     PushPanel<UIMailPopup>({}, {.onClose = Callback(this, &UIGamePanel::Refresh)});
///     PushPanel<UICostConfirmOkPopup>()->SetUI(message, itemId, price, onConfirm);
template <std::derived_from<UIManagedPanel> T>
Ref<T> PushPanel(typename T::Attachment attachment = {}, PanelCallbacks callbacks = {}) {
    const Ref<T> panel = UIManagedPanel::Get<T>();
    if (panel) {
        PushPanel(*panel, std::move(attachment), std::move(callbacks));
    }
    return panel;
}

/// Closes the top panel.
void PopPanel();

}  // namespace ember
