/*
 * Checks that references, subscriptions and callbacks go quiet once the object they point at is
 * destroyed. Listener keeps totals, so a test can tell delivered calls from dropped ones. The
 * other tests cover the count of live subscriptions, duplicates, and handlers that change or
 * destroy the signal while it is emitting.
 */
#include "engine/async/Ref.h"
#include "engine/async/Signal.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

struct Named {
    virtual ~Named() = default;
};

struct Listener : Named, Object {
    void Add(int amount) { total += amount; }
    void Count() { ++calls; }

    int total = 0;
    int calls = 0;
};

using RefTest = EngineTest;
using SignalTest = EngineTest;

TEST_F(RefTest, ReadsAsAbsentForGoodOnceItsObjectEnds) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    const Ref<Named> asInterface = ref;
    const std::unordered_set<Ref<Listener>> keys{ref};
    EXPECT_EQ(asInterface.As<Listener>(), ref);
    EXPECT_FALSE(ref.As<Node>());

    listener.reset();
    // Built right after the first listener ended, so it may take over bookkeeping that one
    // released; the old references must still read as null.
    const Listener takesTheSlot;

    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(asInterface);
    // The dead key is still found, so its hash and equality can't depend on the object being
    // alive.
    EXPECT_TRUE(keys.contains(ref));
    EXPECT_THROW(ref->Count(), NullReferenceError);
}

TEST_F(SignalTest, CountsTheSubscriptionsThatExist) {
    const int before = SignalBase::LiveSubscriptionCount();
    {
        Signal<> changed;
        const Subscription subscription = changed.Subscribe([] {});
        // Never unsubscribed by hand: the end of the signal has to release it.
        changed.Subscribe([] {});
        EXPECT_EQ(SignalBase::LiveSubscriptionCount(), before + 2);

        changed.Unsubscribe(subscription);
        EXPECT_EQ(SignalBase::LiveSubscriptionCount(), before + 1);
    }
    EXPECT_EQ(SignalBase::LiveSubscriptionCount(), before);
}

TEST_F(SignalTest, DuplicatesAreRemovedOneAtATime) {
    Signal<int> signal;
    Listener listener;
    signal.Subscribe(&listener, &Listener::Add);
    signal.Subscribe(&listener, &Listener::Add);
    signal.Subscribe(&listener, &Listener::Count);

    signal.Emit(1);
    signal.Unsubscribe(&listener, &Listener::Add);
    signal.Emit(10);

    // Both Add subscriptions get the 1 and the one that is left gets the 10, so 1 + 1 + 10 = 12.
    EXPECT_EQ(listener.total, 12);
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(SignalTest, SubscriptionsAndCallbacksEndWithTheirOwner) {
    Signal<int> signal;
    auto listener = std::make_unique<Listener>();
    signal.Subscribe(listener.get(), &Listener::Add);
    const std::function<void(int)> add = Callback(listener.get(), &Listener::Add);
    const std::function<int()> ask = Callback(listener.get(), [] { return 7; });
    EXPECT_EQ(ask(), 7);

    listener.reset();
    signal.Emit(1);
    add(1);

    // An expired callback returns the default value of its result type, not 7.
    EXPECT_EQ(ask(), 0);
    EXPECT_FALSE(signal.HasSubscribers());
}

TEST_F(SignalTest, HandlersMayUnsubscribeThrowAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    std::string order;
    Subscription first{};
    Subscription second{};
    // The handler unsubscribes itself and then reads captured, so its state must outlive its own
    // removal while it runs.
    first = signal->Subscribe([&, captured = std::string(100, 'a')] {
        signal->Unsubscribe(first);
        signal->Unsubscribe(second);
        signal->Subscribe([&] { order += "late"; });
        order += captured.front();
    });
    second = signal->Subscribe([&] { order += "removed"; });
    signal->Subscribe([] { throw Error("broken"); });
    signal->Subscribe([&] { signal.reset(); });
    signal->Subscribe([&] { order += "z"; });

    signal->Emit();

    // "z" still runs after the signal is gone, while the removed handler and the one added during
    // this emit don't.
    EXPECT_EQ(order, "az");
    ExpectError("broken");
}

}  // namespace
}  // namespace ember
