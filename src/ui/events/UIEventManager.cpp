/*
 * Keeps a list of subscribers for each event type and runs them when that event is raised. A call
 * first checks the record against the type, then goes through the list in order of registration.
 * Registering and unregistering change the stored lists, which are emptied when the bus is
 * destroyed.
 */
#include "ui/events/UIEventManager.h"

#include "core/log/DebugWrapper.h"

namespace ember {

namespace {

void RequireFittingRecord(UIEventType type, const IEventData& attachment) {
    const std::type_info* given = attachment.Type();
    const std::type_info* expected = RecordOf(type);
    // An event raised without a record passes even where one is expected. A record of the wrong
    // type, or one for an event that carries none, throws.
    if (given && (!expected || *given != *expected)) {
        throw InvalidOperationError(Format("{0} does not carry {1}.", EnumName(type), TypeName(*given)));
    }
}

}  // namespace

REGISTER_COMPONENT(UIEventManager);

void UIEventManager::UnregisterAll(const Object* owner) {
    if (!IsState()) {
        return;
    }

    for (auto& [type, subscribers] : Instance().eventMap) {
        std::erase_if(subscribers, [owner](const Subscriber& entry) { return entry.BelongsTo(*owner); });
    }
}

void UIEventManager::Call(UIEventType type, const IEventData& attachment) {
    // Checked before the bus is looked for, so a wrong record throws even when there is no bus.
    RequireFittingRecord(type, attachment);
    if (!IsState()) {
        return;
    }

    // A copy, so that what the handlers register and unregister counts only from the next call.
    const std::vector<Subscriber> subscribers = Instance().eventMap[type];
    for (const Subscriber& subscriber : subscribers) {
        RunGuarded([&] { subscriber.call(attachment); });
    }
}

void UIEventManager::RegisterEvent(UIEventType type, Subscriber subscriber) {
    std::vector<Subscriber>& subscribers = eventMap[type];
    // Subscribers whose owner is gone are swept out when the type gets its next one, which keeps
    // the list from growing with dead entries.
    std::erase_if(subscribers, std::mem_fn(&Subscriber::HasEnded));
    subscribers.push_back(std::move(subscriber));
}

void UIEventManager::UnregisterEvent(UIEventType type, const Subscriber& subscriber) {
    std::vector<Subscriber>& subscribers = eventMap[type];
    const auto latest = std::find_if(subscribers.rbegin(), subscribers.rend(),
                                     [&](const Subscriber& entry) { return entry.IsSameAs(subscriber); });
    if (latest != subscribers.rend()) {
        // The base of a reverse iterator lies one element further on. For a match at index 2,
        // latest.base() is at index 3, and stepping once more brings it back to 2.
        subscribers.erase(std::next(latest).base());
    }
}

void UIEventManager::Clear() {
    eventMap.clear();
    DebugWrapper::Log("이벤트 매니저가 클리어 되었음");
}

}  // namespace ember
