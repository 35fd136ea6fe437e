/*
 * Runs an endless routine that works out which red-dot types are lit and switches their dots. Each
 * pass gathers the types of the registered dots, with children ahead of parents, then evaluates
 * them in that order, so a parent can read its children's results from `lit`. Types with
 * conditions ask those, and the others ask their children in the tree. `Record` both notes a lit
 * type and passes the state to its dots.
 */
#include "ui/red_dots/UIReddotManager.h"

#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr int CONDITIONS_PER_FRAME = 3;

/// A condition that throws is reported and counts as false, so that the other dots go on.
bool Holds(const UIReddotManager::Condition& condition) {
    bool holds = false;
    // `holds` is set only if the call returns, so a condition that throws leaves it false.
    RunGuarded([&] { holds = condition.call(); });
    return holds;
}

}  // namespace

REGISTER_COMPONENT(UIReddotManager);

void UIReddotManager::Register(ReddotType type, UIReddot& dot) {
    if (UIReddotManager* manager = Find()) {
        manager->RegisterReddot(type, dot);
    }
}

void UIReddotManager::Unregister(ReddotType type, UIReddot& dot) {
    if (UIReddotManager* manager = Find()) {
        manager->UnregisterReddot(type, dot);
    }
}

void UIReddotManager::AddCondition(ReddotType type, std::function<bool()> condition) {
    if (UIReddotManager* manager = Find()) {
        manager->AddActiveCondition(type, Condition(std::move(condition)));
    }
}

void UIReddotManager::AddChild(ReddotType parentType, const std::vector<ReddotType>& childs) {
    if (UIReddotManager* manager = Find()) {
        manager->tree.AddChildNode(parentType, childs);
    }
}

void UIReddotManager::Show(ReddotType type, bool active) {
    if (!IsState()) {
        return;
    }

    for (UIReddot* dot : Instance().reddotMap[type]) {
        // A reference to a dot that has been destroyed reads as null and is passed over.
        if (dot) {
            dot->Show(active);
        }
    }
}

void UIReddotManager::RegisterReddot(ReddotType type, UIReddot& dot) {
    if (!IsManaged(dot.Type)) {
        return;
    }

    std::vector<Ref<UIReddot>>& dots = reddotMap[type];
    if (std::ranges::count(dots, Ref(&dot)) == 0) {
        dots.emplace_back(&dot);
    }
}

void UIReddotManager::UnregisterReddot(ReddotType type, UIReddot& dot) {
    if (IsManaged(type)) {
        std::erase(reddotMap[type], Ref(&dot));
    }
}

void UIReddotManager::AddActiveCondition(ReddotType type, Condition condition) {
    std::vector<Condition>& conditions = conditionMap[type];
    if (std::ranges::none_of(conditions, [&](const Condition& known) { return known.IsSameAs(condition); })) {
        conditions.push_back(std::move(condition));
    }
}

std::vector<ReddotType> UIReddotManager::ConditionTypes() const {
    std::vector<ReddotType> types;
    for (const auto& [type, conditions] : conditionMap) {
        types.push_back(type);
    }
    return types;
}

void UIReddotManager::Clear() {
    reddotMap.Clear();
    conditionMap.clear();
}

void UIReddotManager::OnStart() {
    RestartRoutine(updateReddotRoutine, UpdateReddotRoutine2());
}

Routine UIReddotManager::UpdateReddotRoutine2() {
    while (true) {
        // A new pass for every round drops the old `lit` set, so no result outlives the round that
        // found it.
        Pass pass;
        // The whole queue is built before the first wait. Dots may come and go while the routine
        // is suspended without disturbing this loop, and a type that is new by then waits for the
        // next pass.
        for (const auto& [type, dots] : reddotMap) {
            if (!dots.empty()) {
                EnqueueReddotType(pass, type);
            }
        }

        for (const ReddotType type : pass.taskQueue) {
            // Looked up again here, since conditions can be added or cleared during an earlier
            // wait.
            if (conditionMap.contains(type)) {
                co_await EvaluateConditions(&pass, type);
            } else {
                EvaluateChildren(pass, type);
            }
        }

        // A pass with few conditions has not given up the frame yet.
        co_await NextFrame();
    }
}

Routine UIReddotManager::EvaluateConditions(Pass* pass, ReddotType type) {
    // Works on a copy, because the list may grow or be cleared while this routine waits for a
    // frame.
    const std::vector<Condition> conditions = conditionMap.at(type);
    bool isOn = true;
    for (auto next = conditions.begin(); isOn && next != conditions.end(); ++next) {
        isOn = Holds(*next);
        // The count runs on across types. If one type stops at its second condition because that
        // is false, the first condition of the next type is the third call, and the routine waits
        // a frame before going on.
        if (++pass->conditionCount % CONDITIONS_PER_FRAME == 0) {
            co_await NextFrame();
        }
    }
    Record(*pass, type, isOn);
}

void UIReddotManager::EvaluateChildren(Pass& pass, ReddotType type) {
    const ReddotNode* node = tree.Find(type);
    const auto isLit = [&](const ReddotNode& child) { return pass.lit.Contains(child.Type); };
    Record(pass, type, node && std::ranges::any_of(node->ChildList, isLit));
}

void UIReddotManager::EnqueueReddotType(Pass& pass, ReddotType type) {
    // Marking the type before going down handles a child shared by several parents once, and ends
    // the recursion if types lead back to each other.
    if (!pass.seen.Add(type)) {
        return;
    }

    if (!conditionMap.contains(type)) {
        const ReddotNode* node = tree.Find(type);
        if (!node) {
            // With neither conditions nor a node there is nothing to decide by, so the type is not
            // queued and its dots keep their state.
            return;
        }
        for (const ReddotNode& child : node->ChildList) {
            EnqueueReddotType(pass, child.Type);
        }
    }
    // Queued after its children: for A above B and C, the order is B, C, A.
    pass.taskQueue.push_back(type);
}

void UIReddotManager::Record(Pass& pass, ReddotType type, bool isOn) {
    if (isOn) {
        pass.lit.Add(type);
    }
    Show(type, isOn);
}

}  // namespace ember
