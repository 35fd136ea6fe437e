#pragma once

#include <map>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/TextId.h"
#include "engine/platform/StorageFaults.h"
#include "engine/scene/Templates.h"
#include "ui/notices/NoticeBase.h"
#include "ui/ports/IconNotices.h"

namespace ember {

/// Shows the toasts: each new one appears at the foot of the stack and pushes the older ones up. They are
/// pooled by kind. While a popup is open the stack stands above it, or below it when there is no room above,
/// so that no toast hides its title or its content. Over a tab's open view they stand below the status bar,
/// where there is room for one: they then show one after another. Otherwise the stack stands where the main
/// screen's display has none of its words. The static functions do nothing while there is no manager.
class UINoticeManager : public SingletonObject<UINoticeManager>, public IconNotices {
public:
    /// An empty message shows nothing.
    static void ShowDefaultNotice(std::string_view message);
    static void ShowDefaultNotice(TextId lmk);
    /// Tells that an event has ended; offline every event reads as closed, so it then says that the network
    /// is gone instead.
    static void ShowEventEndedNotice(TextId endedText);

    /// This one stands apart from the stack.
    static void ShowEnterWaitNotice(std::string_view message);

    /// Takes a free notice of the kind, fills it with `SetUI` and stacks it.
    template <class Kind, class... Args>
    static void Show(NoticeType type, const Args&... args) {
        if (NoticeBase* notice = TakeNotice(type)) {
            dynamic_cast<Kind&>(*notice).SetUI(args...);
            RegisterNotice(*notice);
        }
    }

    /// While a button is held, a notice of words says them once: an action that the hold repeats and that is
    /// refused would otherwise stack the same refusal every few frames. The hold lasts until the frame after
    /// the release, so that the click which ends it says nothing new either.
    static void BeginHold(const void* holder);
    static void EndHold(const void* holder);

    static void RegisterNotice(NoticeBase& notice);
    static void CloseNotice(NoticeBase& notice);

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnStorageFault(StorageFault fault);

    /// Where the stack stands: the foot in the space of the manager's rectangle, and the world height that it
    /// may not reach past.
    struct StackPlace {
        Vector2 foot;
        float ceiling = 0;
        /// The room holds one notice, so the others wait for it to go.
        bool oneAtATime = false;
    };

    /// Clear of the top popup; with none, below the status bar over an open view, or in the band that the
    /// display's words leave free; else where the template puts it, below the top of the screen.
    StackPlace FindStackPlace() const;
    /// Moves the stack to its place; false when it stood there already.
    bool PlaceStack();
    /// Stacks a notice that is ready to show, and sounds it.
    void Stack(NoticeBase& notice);
    /// Where the room holds one: a notice takes the place of progress on show, and otherwise waits its turn
    /// unless it says what is on show or waiting already.
    void TakeTurn(NoticeBase& notice);
    /// The next that waits, once the one on show has gone; all of them once the room holds more than one.
    void ShowWaiting();
    bool IsWaiting(const NoticeBase& notice) const;

    /// Which template serves a kind.
    struct NoticeObject {
        NoticeType Type = NoticeType::DEFAULT;
        TemplateRef NoticePrefab;

        void Bind(Bindings& b);
    };

    /// Active and ready to be filled, or null.
    static NoticeBase* TakeNotice(NoticeType type);

    NoticeBase* FindAvailableNotice(NoticeType type);
    NoticeBase* CreateNotice(NoticeType type);
    /// Moves the stacked notices up to make room for the new one, and hides those that find none. False when
    /// the new one is itself hidden.
    bool MakeRoomFor(NoticeBase& notice);
    /// Lays the notices out from the foot, newest first, and hides those that find no room below the top of
    /// the screen; the newest stays where it stands. False when the newest is itself hidden.
    bool Restack(const std::vector<NoticeBase*>& newestFirst);

    Ref<Node> RootNotice;
    /// Where the template puts the foot of the stack, for when neither a popup nor the display is open.
    Vector2 restingFoot;
    /// The world height that the stack may not reach past.
    float ceiling = 0;
    std::vector<NoticeObject> NoticeObjList;
    /// The stacked notices, oldest first.
    std::vector<Ref<NoticeBase>> noticeList;
    /// Whether the room holds one notice at a time, as it was last placed.
    bool oneAtATime = false;
    /// Filled, hidden and kept from the pool until their turn comes, oldest first.
    std::vector<Ref<NoticeBase>> waiting;
    std::map<NoticeType, std::vector<Ref<NoticeBase>>> noticePool;
    /// The real time of the last notice of each fault, since a refused write is tried again every few
    /// seconds.
    std::map<StorageFault, double> storageNoticeTimes;
};

}  // namespace ember
