#pragma once

#include <map>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "ui/events/EventData.h"
#include "ui/events/OwnedFunction.h"

namespace ember {

/// The bus on which rules tell screens and actors what has changed. Its static functions do nothing while
/// there is no bus.
///
///     UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{itemId, count});
///     UIEventManager::Register(UIEventType::EVENT_DROP_ITEM, this, &UIItemView::OnDropItem);
///
/// A handler is a method or a lambda. It takes the event's record, an `IEventData`, or nothing, and its
/// subscription ends with its owner.
class UIEventManager : public SingletonObject<UIEventManager> {
public:
    using Subscriber = OwnedFunction<void(const IEventData&)>;

    /// A handler that is registered twice runs twice.
    template <class Owner, class Function>
    static void Register(UIEventType type, Owner* owner, Function handler) {
        if (UIEventManager* bus = Find()) {
            bus->RegisterEvent(type, {owner, std::move(handler)});
        }
    }

    /// Removes the latest registration of the method.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    static void Unregister(UIEventType type, Owner* owner, Method method) {
        if (UIEventManager* bus = Find()) {
            bus->UnregisterEvent(type, {owner, method});
        }
    }

    /// Removes all the owner's handlers, lambdas too.
    static void UnregisterAll(const Object* owner);

    /// Calls those who are subscribed now, in their order. One that throws is reported, and the rest still
    /// run. Throws when the record is not the one that the type carries.
    static void Call(UIEventType type, const IEventData& attachment = {});

    void RegisterEvent(UIEventType type, Subscriber subscriber);
    void UnregisterEvent(UIEventType type, const Subscriber& subscriber);
    void Clear();

private:
    void OnDestroy() override { Clear(); }

    std::map<UIEventType, std::vector<Subscriber>> eventMap;
};

}  // namespace ember
