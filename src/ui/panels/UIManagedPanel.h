#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "engine/async/Cancellation.h"
#include "engine/base/Enum.h"
#include "engine/scene/ContinuationScope.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

/// A window covers the screen and hides the panels under it. A popup lies over them, on a dark backdrop.
NAMED_ENUM(PanelType,
    Window,
    Popup);

/// The base of every window and popup. There is one of each class, built from the template of that name when
/// it is first asked for, and shown only through the panel stack: `PushPanel<UIMailPopup>()`. A panel whose
/// opener hands it something derives from `UIManagedPanelWith`.
class UIManagedPanel : public UIStateFollower, public ContinuationScope {
public:
    using Attachment = std::monostate;

    UIManagedPanel();
    ~UIManagedPanel() override;

    /// The panel of exactly that class, never one of a subclass, found in the scene or else built, but not
    /// opened. A failure is reported and leaves the result absent.
    template <class T>
    static Ref<T> Get() {
        static const std::string className = TypeName(typeid(T));
        return dynamic_cast<T*>(Get(className));
    }
    static UIManagedPanel* Get(const std::string& className);

    /// Makes it the panel of its class. Throws when there is one already.
    static void Add(UIManagedPanel& panel);

    /// The name of its own class, under which it is kept and its template is found.
    const std::string& ClassName() const;

    /// For the current opening only.
    void SetCloseHandler(std::function<void()> handler) { onClose = std::move(handler); }
    /// Leaves it without one, for an opener that closes it and hands the handler on.
    std::function<void()> TakeCloseHandler() { return std::exchange(onClose, nullptr); }
    void InvokeCloseHandler() const;

    /// What the back key and the frame's close button do, unless overridden: `CloseWithAbove`, which is the
    /// top panel's pop when the panel is on top.
    virtual void OnBackBtnClick();

    /// How a panel closes by itself, as when its time runs out or a server answers: it closes with what
    /// stands above it, rather than whatever is on top. Nothing happens when it is not open.
    void CloseWithAbove();

    /// A popup that draws its own dim keeps the shared backdrop away, so that the scene is darkened once.
    virtual bool DrawsOwnDim() const { return false; }

    void Bind(Bindings& b) override;

    /// The current opening, cancelled when the panel closes or opens again: a wait that a coroutine of the
    /// panel, or of a page, slot or building that it holds, begins while it is open ends in silence if the
    /// answer comes after that opening. None while it is closed, so that what runs after it closed goes on.
    CancellationToken ScopeToken() const override;

    PanelType Type = PanelType::Window;

protected:
    /// Answers whether it can open, now or after a wait.
    virtual void OnReady(std::function<void(bool)> onFinish) { onFinish(true); }

    /// Also runs when it is pushed again while it is open.
    virtual void OnOpen() {}
    virtual void OnClose() {}

    /// A window is about to hide it.
    virtual void OnMinimize() {}
    /// It is in view again. A popup also hears this when another popup above it closes. The panels under it
    /// hear it first, so that the one in front sets the bars over the panels last.
    virtual void OnMaximize() {}

    /// How a panel follows the state: it draws again all that it shows from the state as it is now, so that
    /// it equals itself opened afresh, yet keeps its own choices (tab, selection, scroll, typed text) and
    /// leaves an animation in flight alone. `RedrawThoseInView` calls it at most once a frame, after any
    /// change, while the panel is in view, and once it shows again after one. A redraw's own changes of the
    /// state call for no other. Once the panels above it close, the new top is redrawn in the next pass even
    /// without a change, so that it sets its bars again. A panel that does not override it draws only when
    /// its opener tells it to.
    void Redraw() override {}

private:
    friend class UIPanelStackManager;
    friend class PanelOpening;

    virtual void OpenWith(const std::any& /*attachment*/) { OnOpen(); }

    /// Counts a new opening, which ends the one before it, if any.
    void BeginOpening();
    void EndOpening();

    std::function<void()> onClose;
    /// How often it has opened, and the number of the opening that lasts now, 0 while it is closed.
    uint64_t openings = 0;
    uint64_t currentOpening = 0;
    CancellationSource openingSource;
};

/// A panel that is opened with a value, such as the tab to show. `PushPanel` checks its type when it is
/// compiled; an opener that gives none gives `Value{}`.
template <class Value>
class UIManagedPanelWith : public UIManagedPanel {
public:
    using Attachment = Value;

protected:
    virtual void OnOpen(Value attachment) = 0;

private:
    void OnOpen() final { OnOpen(Value{}); }

    void OpenWith(const std::any& attachment) final {
        if (attachment.has_value()) {
            OnOpen(std::any_cast<Value>(attachment));
        } else {
            OnOpen();
        }
    }
};

}  // namespace ember
