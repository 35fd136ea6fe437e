#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/notices/NoticeType.h"

namespace ember {

class RectTransform;

/// The base of every kind of toast. Its template hides it after a while, which frees it for the next message.
class NoticeBase : public Component {
public:
    using CloseHandler = std::function<void(NoticeBase&)>;

    NoticeType CurType() const { return type; }
    /// The room that it takes among the other notices.
    float Height() const { return height; }
    bool IsActive() const { return ActiveSelf(); }
    /// All that it says, to tell the same message shown again.
    std::string Words() const;

    /// Puts it back at the foot of the stack.
    void Init(CloseHandler handler);

    /// Eases to the place, or hides at once when that is too far up.
    void Move(Vector2 targetPos);

protected:
    NoticeBase(NoticeType type, float height) : type(type), height(height) {}

    void OnCreate() override;
    void OnDisable() override;

private:
    Routine MoveRoutine(Vector2 targetPos);

    NoticeType type;
    float height;
    Ref<RectTransform> rt;
    CloseHandler onClose;
    RoutineSlot moveRoutine;
};

}  // namespace ember
