#pragma once

#include <map>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "ui/events/OwnedFunction.h"
#include "ui/red_dots/ReddotTree.h"

namespace ember {

class UIReddot;

/// Keeps the red dots on screen up to date. A type with conditions is on when all of them hold; any other is
/// on when one of its children is. Only the types of shown dots, and those below them, are looked at, a few
/// conditions in each frame. The static functions do nothing while there is no manager.
class UIReddotManager : public SingletonObject<UIReddotManager> {
public:
    using Condition = OwnedFunction<bool()>;

    static void Register(ReddotType type, UIReddot& dot);
    static void Unregister(ReddotType type, UIReddot& dot);

    /// A method or lambda that reads as false once its owner has ended. A method is added only once.
    template <class Owner, class Function>
    static void AddCondition(ReddotType type, Owner* owner, Function condition) {
        if (UIReddotManager* manager = Find()) {
            manager->AddActiveCondition(type, {owner, std::move(condition)});
        }
    }

    /// For a condition that depends on no object.
    static void AddCondition(ReddotType type, std::function<bool()> condition);
    static void AddChild(ReddotType parentType, const std::vector<ReddotType>& childs);

    /// Switches every dot of the type, until the next pass comes to it.
    static void Show(ReddotType type, bool active);

    void RegisterReddot(ReddotType type, UIReddot& dot);
    void UnregisterReddot(ReddotType type, UIReddot& dot);
    void AddActiveCondition(ReddotType type, Condition condition);

    const ReddotTree& Tree() const { return tree; }
    /// The types that a condition lights, rather than their children.
    std::vector<ReddotType> ConditionTypes() const;

    /// Forgets the dots and the conditions. The tree stays.
    void Clear();

private:
    /// One round over the types of the shown dots.
    struct Pass {
        /// Children come before their parents.
        std::vector<ReddotType> taskQueue;
        OrderedSet<ReddotType> seen;
        OrderedSet<ReddotType> lit;
        int conditionCount = 0;
    };

    void OnStart() override;

    Routine UpdateReddotRoutine2();
    Routine EvaluateConditions(Pass* pass, ReddotType type);
    void EvaluateChildren(Pass& pass, ReddotType type);
    void EnqueueReddotType(Pass& pass, ReddotType type);
    static void Record(Pass& pass, ReddotType type, bool isOn);

    ReddotTree tree;
    OrderedMap<ReddotType, std::vector<Ref<UIReddot>>> reddotMap;
    std::map<ReddotType, std::vector<Condition>> conditionMap;
    RoutineSlot updateReddotRoutine;
};

}  // namespace ember
