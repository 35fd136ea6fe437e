/*
 * Gives each object a slot and a generation in a global table, so that an id can be checked after
 * its object is gone. Ending an object cancels its tasks first, then retires the id.
 */
#include "engine/async/Object.h"

#include <vector>

#include "engine/async/Cancellation.h"

namespace ember {
namespace {

struct SlotTable {
    /// Slot 0 is never handed out, and its generation matches no id: it stands for "no object".
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> freeSlots;
};

/// Never destroyed, because static objects end in no particular order.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

ObjectId TakeSlot() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }

    const uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {slot, table.generations[slot]};
}

void ReleaseSlot(uint32_t slot) {
    // The first object gets slot 1, generation 1. When it ends, the generation becomes 2, so its
    // id reads as dead, and the next object to take the slot is 1, 2.
    ++Slots().generations[slot];
    Slots().freeSlots.push_back(slot);
}

}  // namespace

bool ObjectId::IsAlive() const {
    return Slots().generations[slot] == generation;
}

Object::Object() : identity(TakeSlot()) {}

Object::~Object() {
    EndLifetime();
}

CancellationToken Object::ContinuationToken() const {
    return {};
}

CancellationToken Object::DestroyToken() const {
    if (!destroySource) {
        destroySource = std::make_unique<CancellationSource>();
    }
    // A token first asked for after the end must arrive cancelled.
    if (tasksEnded) {
        destroySource->Cancel();
    }
    return destroySource->Token();
}

void Object::EndTasks() {
    tasksEnded = true;
    if (destroySource) {
        destroySource->Cancel();
    }
}

void Object::EndLifetime() {
    EndTasks();
    // The destructor may come after an earlier call, and freeing a slot twice would give two
    // objects the same id.
    if (IsAlive()) {
        ReleaseSlot(identity.slot);
    }
}

}  // namespace ember
