#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "player/records/UserMailInfo.h"

namespace ember {

class Text;
class UIItemSlot;

/// One mail of the mailbox: its reward, its message, the time it has left and the button that takes it.
class UIMailInfoPopupSlot : public Component {
public:
    using ReceiveCallback = std::function<void(UIMailInfoPopupSlot&)>;

    void SetUI(const UserMailInfo& info, ReceiveCallback onReceive);
    void UpdateRemainTimeText();
    void OnRecvBtnClick();

    const UserMailInfo& Info() const { return info; }

    void Bind(Bindings& b) override;

private:
    void ShowReward();
    Routine TickRemainTime();

    Ref<UIItemSlot> ItemSlot;
    Ref<Text> MessageText;
    Ref<Text> RemainTimeText;

    UserMailInfo info;
    ReceiveCallback onReceive;
    RoutineSlot timerRoutine;
};

}  // namespace ember
