/*
 * Moves a component through creation, enabling, disabling and destruction by a few flags, and
 * keeps the table of component types by name. Callers change a flag or the node's state and then
 * call MatchActivity, which compares what should run with what does and calls the matching hook.
 * Hooks go through CallHook, so an error in one is reported and the transition goes on.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/scene/ContinuationScope.h"
#include "engine/scene/RegisteredComponents.h"
#include "engine/scene/SceneRegistry.h"

namespace ember {
namespace {

// Built on first use, because components register while statics are initialised, in no fixed order
// between source files.
std::map<std::string_view, ComponentType>& RegisteredTypes() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

Resettable<Ref<Component>> routineHost;

}  // namespace

Component::Component() = default;
Component::~Component() = default;

CancellationToken Component::ContinuationToken() const {
    const ContinuationScope* scope = node ? node->GetComponentInParent<ContinuationScope>() : nullptr;
    return scope ? scope->ScopeToken() : CancellationToken{};
}

void Component::SetEnabled(bool value) {
    enabled = value;
    MatchActivity();
}

void Component::DestroyComponent() {
    if (isDestroyed) {
        return;
    }

    // The hooks run first, while the component is still on its node and its routines have not been
    // cancelled. Removal from the node comes last.
    NotifyDestroyed();
    EndCoroutines();
    node->RemoveComponent(*this);
}

RoutineSlot Component::StartRoutine(Routine routine) {
    RoutineSlot slot;
    StartRoutine(slot, std::move(routine));
    return slot;
}

void Component::StartRoutine(RoutineSlot& slot, Routine routine) {
    slot.Clear();
    if (isDestroyed || !node->ActiveInHierarchy()) {
        Log::Warning("A routine of " + TypeName(typeid(*this)) + " was not started: its node is inactive");
        return;
    }

    if (!routines) {
        routines.emplace();
    }
    // The slot is filled before the start, because Start runs the routine to its first wait and
    // that code may already use the slot.
    slot.coroutine = routine.unstarted;
    slot.isFilled = true;
    routine.Start(routines->Token());
}

void Component::RestartRoutine(RoutineSlot& slot, Routine routine) {
    slot.Stop();
    StartRoutine(slot, std::move(routine));
}

void Component::StopAllRoutines() {
    if (routines) {
        // The member is emptied before Cancel, so a routine started during the cancellation gets a
        // new source instead of the cancelled one.
        std::exchange(routines, std::nullopt)->Cancel();
    }
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportUncaught(TypeName(typeid(*this)) + " on " + node->Path());
    }
}

void Component::CreateIfActive() {
    if (!isCreated && !isDestroyed && node->ActiveInHierarchy()) {
        isCreated = true;
        CallHook(&Component::OnCreate);
    }
}

void Component::MatchActivity() {
    const bool shouldRun = isCreated && !isDestroyed && enabled && node->ActiveInHierarchy();
    if (shouldRun == isRunning) {
        return;
    }

    // Set before the hook, so that a nested change is seen correctly: if OnEnable calls
    // SetEnabled(false), the inner call finds isRunning true and calls OnDisable.
    isRunning = shouldRun;
    if (isRunning) {
        SceneRegistry::Current().Enlist(*this);
    }
    CallHook(isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroyed() {
    if (std::exchange(isDestroyed, true)) {
        return;
    }

    // With isDestroyed now true, this can only switch off: a running component gets OnDisable
    // before OnDestroy.
    MatchActivity();
    if (isCreated) {
        CallHook(&Component::OnDestroy);
    }
}

void Component::EndCoroutines() {
    StopAllRoutines();
    EndTasks();
}

bool ComponentType::Register(ComponentType type) {
    // The key is a view of `type.name`, so that text must outlive the table, as the macro's
    // literals do. A duplicate met during static initialisation ends the program, since nothing
    // can catch the exception there.
    if (!RegisteredTypes().emplace(type.name, type).second) {
        throw DuplicateKeyError(std::string("Two components are registered as ") + type.name);
    }
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : &found->second;
}

std::vector<std::string_view> RegisteredComponentNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, type] : RegisteredTypes()) {
        names.push_back(name);
    }
    return names;
}

Component& RoutineHost() {
    if (!*routineHost) {
        Node* node = Node::Create("RoutineHost");
        node->SetPersistent();
        routineHost = node->AddComponent<Component>();
    }
    return **routineHost;
}

}  // namespace ember
