/*
 * Starts, awaits and stops coroutines that belong to a component. A Routine holds its coroutine as
 * unstarted until Start takes it out, and until then its destructor stops it. Afterwards the token
 * handed to Start can stop it, and the finished task tells others of its end.
 */
#include "engine/scene/Routine.h"

namespace ember {

Routine Routine::promise_type::get_return_object() {
    frame = std::coroutine_handle<promise_type>::from_promise(*this);
    return Routine(*this);
}

Routine::Routine(Coroutine& coroutine) : unstarted(&coroutine), finished(coroutine.Handle()) {}

// Emptying the source keeps its destructor from stopping the coroutine that has moved here.
Routine::Routine(Routine&& other) noexcept
    : unstarted(std::exchange(other.unstarted, nullptr)), finished(std::move(other.finished)) {}

Routine::~Routine() {
    if (unstarted) {
        unstarted->Stop();
    }
}

void Routine::Start(const CancellationToken& stop) {
    const Ref<Coroutine> coroutine = std::exchange(unstarted, nullptr);
    if (coroutine) {
        coroutine->StopWith(stop);
    }
    // Tested again because StopWith may already have ended the coroutine, which empties the
    // reference.
    if (coroutine) {
        coroutine->Resume();
    }
}

bool Routine::RunAsStepOf(Coroutine& parent) {
    Start(parent.DestroyToken());
    return parent.SuspendFor(finished);
}

bool RoutineSlot::IsRunning() const {
    return coroutine && !coroutine->MustStop();
}

void RoutineSlot::Stop() const {
    if (coroutine) {
        coroutine->Stop();
    }
}

void RoutineSlot::Clear() {
    *this = {};
}

void RoutineSlot::StopAndClear() {
    std::exchange(*this, {}).Stop();
}

Task<> RoutineSlot::Finished() const {
    return coroutine ? Task<>(coroutine->Handle()) : Task<>();
}

}  // namespace ember
