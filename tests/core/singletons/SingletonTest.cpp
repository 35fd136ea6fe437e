/*
 * Checks how the two kinds of singleton choose their instance and when they let go of it.
 * SingletonObject registers the newest and searches hidden nodes when none is registered, while
 * CachedSingleton keeps the first active one it finds.
 */
#include "core/singletons/CachedSingleton.h"
#include "core/singletons/CoroutineManager.h"
#include "core/singletons/SingletonObject.h"
#include "engine/base/Errors.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

struct Keeper : SingletonObject<Keeper> {};
struct Logger : CachedSingleton<Logger> {};

struct SingletonTest : EngineTest {
    template <class T>
    T* MakeHidden() {
        // The node is inactive before the component is added, so the component does not register
        // itself and can only be found by a search.
        Node* node = Node::Create("hidden");
        node->SetActive(false);
        return node->AddComponent<T>();
    }
};

TEST_F(SingletonTest, TheNewestIsRegisteredUntilItIsDestroyed) {
    EXPECT_THROW(Keeper::Instance(), InvalidOperationError);

    Keeper* first = Make<Keeper>();
    Keeper* second = Make<Keeper>();
    // Destroying the older one must not clear the registration of the newer.
    first->GetNode().Destroy();
    EXPECT_EQ(&Keeper::Instance(), second);

    second->GetNode().Destroy();
    EXPECT_FALSE(Keeper::IsState());
}

TEST_F(SingletonTest, ASearchFindsOneHiddenManagerButRefusesTwo) {
    Keeper* first = MakeHidden<Keeper>();
    Keeper* second = MakeHidden<Keeper>();
    EXPECT_THROW(Keeper::Instance(), InvalidOperationError);

    first->GetNode().Destroy();
    // Find does not search hidden nodes, so it is null until Instance has searched and registered
    // the survivor.
    EXPECT_EQ(Keeper::Find(), nullptr);
    EXPECT_EQ(&Keeper::Instance(), second);
    EXPECT_TRUE(Keeper::IsState());
}

TEST_F(SingletonTest, TheCachedKindRemembersTheFirstActiveOne) {
    MakeHidden<Logger>();
    EXPECT_EQ(Logger::Find(), nullptr);

    Logger* first = Make<Logger>();
    Logger* second = Make<Logger>();
    EXPECT_EQ(&Logger::Instance(), first);

    first->SetActive(false);
    // The remembered instance stays valid while inactive. Only DestroyInstance makes room for the
    // second.
    EXPECT_EQ(&Logger::Instance(), first);
    Logger::DestroyInstance();
    EXPECT_EQ(&Logger::Instance(), second);
}

TEST_F(SingletonTest, OnlyTheRoutineHostOutlastsAScene) {
    Make<Keeper>();
    // Instance creates the host on demand, and the Ref shows afterwards whether the same object is
    // still there.
    const Ref host = &CoroutineManager::Instance();

    Templates::Define("Empty", "<Node/>");
    Await(Scenes::Load("Empty"));

    EXPECT_FALSE(Keeper::IsState());
    EXPECT_EQ(host.Get(), &CoroutineManager::Instance());
}

}  // namespace
}  // namespace ember
