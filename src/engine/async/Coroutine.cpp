#include "engine/async/Coroutine.h"

#include <algorithm>

#include "engine/async/Ref.h"

namespace ember {
namespace {

/// Never destroyed, so that a frame that still waits when the program exits stays accounted for.
std::vector<Ref<Coroutine>>& AllCoroutines() {
    static auto* all = new std::vector<Ref<Coroutine>>;
    return *all;
}

}  // namespace

Coroutine::Coroutine(const Object* owner, bool startsAtOnce) : isRunning(true) {
    AppendAndPrune(AllCoroutines(), this);
    if (owner) {
        this->owner = owner;
        ownerType = &typeid(*owner);
        StopWith(owner->DestroyToken());
    }
    isRunning = startsAtOnce;
}

Coroutine::~Coroutine() = default;

void Coroutine::StopWith(const CancellationToken& token) {
    stopTokens.push_back(token);
    token.Register(this, [this] { Stop(); });
}

void Coroutine::Stop() {
    isStopped = true;
    if (isRunning) {
        EndTasks();
        return;
    }

    // Unwinding runs scope guards, which must not be able to stop or resume this frame again.
    isRunning = true;
    EndLifetime();
    frame.destroy();
}

void Coroutine::Resume() {
    const TaskBase* waitedFor = std::exchange(awaited, nullptr);
    const bool isOpeningOver = std::exchange(waitToken, {}).IsCancellationRequested();
    if (isOpeningOver && waitedFor) {
        // The answer was the ended opening's, a refusal too, which it would have told the player of.
        waitedFor->LetErrorGo();
    }
    if (MustStop() || isOpeningOver) {
        Stop();
        return;
    }
    isRunning = true;
    frame.resume();
}

bool Coroutine::SuspendFor(const TaskBase& awaited) {
    if (MustStop()) {
        isRunning = false;
        Stop();
        return true;
    }
    if (awaited.IsDone()) {
        return false;
    }

    isRunning = false;
    if (owner) {
        waitToken = owner->ContinuationToken();
    }
    this->awaited = &awaited;
    awaited.OnDone(Callback(this, &Coroutine::Resume));
    return true;
}

void Coroutine::StopAll() {
    while (!AllCoroutines().empty()) {
        for (const Ref<Coroutine>& coroutine : std::exchange(AllCoroutines(), {})) {
            if (coroutine) {
                coroutine->Stop();
            }
        }
    }
}

void Coroutine::unhandled_exception() {
    producer.StoreError(std::current_exception(), ownerType);
}

bool Coroutine::MustStop() const {
    return isStopped || std::ranges::any_of(stopTokens, &CancellationToken::IsCancellationRequested);
}

void Coroutine::Finish() {
    TaskProducer finished = std::move(producer);
    frame.destroy();
    finished.FinishAndRelease();
}

}  // namespace ember
