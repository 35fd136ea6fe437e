/*
 * Slides a toast to its place in the stack, and reports through the handler given to Init when it
 * is disabled. Init also ends a slide left from the last showing, so that a pooled notice starts
 * from rest.
 */
#include "ui/notices/NoticeBase.h"

#include "core/math/EasingCurve.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace {

constexpr float HIGHEST_POSITION = 1000;
constexpr float MOVE_SECONDS = 0.154f;

}  // namespace

void NoticeBase::OnCreate() {
    rt = &RectTransform::Of(GetNode());
}

void NoticeBase::OnDisable() {
    if (onClose) {
        onClose(*this);
    }
}

std::string NoticeBase::Words() const {
    std::string words;
    // Hidden parts count too, since UINoticeManager compares the words of waiting notices, which
    // are inactive.
    for (const Text* text : GetNode().GetComponentsInChildren<Text>(Inactive::INCLUDE)) {
        words += text->GetText();
        words += '\n';
    }
    return words;
}

void NoticeBase::Init(CloseHandler handler) {
    onClose = std::move(handler);
    rt->SetAnchoredPosition({});
    moveRoutine.StopAndClear();
}

void NoticeBase::Move(Vector2 targetPos) {
    if (targetPos.y > HIGHEST_POSITION) {
        SetActive(false);
    } else {
        RestartRoutine(moveRoutine, MoveRoutine(targetPos));
    }
}

Routine NoticeBase::MoveRoutine(Vector2 targetPos) {
    const Vector2 start = rt->AnchoredPosition();
    for (float timer = Time::UnscaledDeltaTime(); timer < MOVE_SECONDS; timer += Time::UnscaledDeltaTime()) {
        rt->SetAnchoredPosition(
            Common::GetValue(EaseType::EaseOutCubic, start, targetPos, timer / MOVE_SECONDS));
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact place is set here.
    rt->SetAnchoredPosition(targetPos);
}

}  // namespace ember
