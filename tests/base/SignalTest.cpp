/*
 * Checks which listeners a signal calls, and in what order, while they are added, removed or
 * cancelled, even in the middle of a dispatch. Listeners append a letter to one shared string, so
 * the expected text is the call order. The callback slot and the graveyard are put through the
 * same kind of reentrant use: code that replaces or adds to the thing now running it.
 */
#include "base/Signal.h"
#include "base/Graveyard.h"

#include <gtest/gtest.h>

#include <string>

namespace vrombo {
namespace {

struct SignalTest : testing::Test {
    Scope scope;
    Signal<> signal;
    std::string heard;

    void p() { heard += 'P'; }
    void q() { heard += 'Q'; }

    // Clears the text first, so a listener that dispatches again has to call notify() directly, or
    // it would erase what was heard so far.
    std::string dispatch() {
        heard.clear();
        signal.notify();
        return heard;
    }
};

TEST_F(SignalTest, AMethodIsListedOnceAndTheLastAddDecidesWhetherItStays) {
    signal.addOnce(scope, this, &SignalTest::p);
    signal.add(scope, this, &SignalTest::q);
    signal.add(scope, this, &SignalTest::p);
    signal.addOnce(scope, this, &SignalTest::q);
    EXPECT_EQ(signal.numListeners(), 2U);

    // A disabled signal must not use up the one-shot q: it is still heard once after enabling. p
    // keeps its first place although its last add came later.
    signal.enabled = false;
    EXPECT_EQ(dispatch(), "");
    signal.enabled = true;
    EXPECT_EQ(dispatch(), "PQ");
    EXPECT_EQ(dispatch(), "P");

    signal.remove(this, &SignalTest::q);
    EXPECT_TRUE(signal.has(this, &SignalTest::p));
    signal.remove(this, &SignalTest::p);
    EXPECT_EQ(dispatch(), "");
}

TEST_F(SignalTest, ChangesDuringADispatchTakeEffectInIt) {
    Scope first;
    signal.add(first, [&] {
        // The running listener removes itself and still writes F afterwards, so its captures must
        // outlive its removal. p is skipped, while the newly added N is still reached in this
        // dispatch.
        signal.remove(first);
        signal.remove(this, &SignalTest::p);
        signal.add(scope, [&] { heard += 'N'; });
        heard += 'F';
    });
    signal.add(scope, this, &SignalTest::p);
    signal.add(scope, this, &SignalTest::q);
    EXPECT_EQ(dispatch(), "FQN");
    EXPECT_EQ(dispatch(), "QN");
}

TEST_F(SignalTest, ANestedDispatchCallsAOneShotOnce) {
    signal.add(scope, this, &SignalTest::p);
    // The one-shot must be off the list before it is called; otherwise the nested notify() would
    // enter it again without end.
    signal.addOnce(scope, [&] {
        heard += '(';
        signal.notify();
        heard += ')';
    });
    signal.add(scope, this, &SignalTest::q);
    EXPECT_EQ(dispatch(), "P(PQ)Q");
}

TEST_F(SignalTest, AListenerTakesAllValuesOrNoneAndRemovingAllEndsTheDispatch) {
    Signal<const std::string&, int> valued;
    EXPECT_EQ(valued.valueTypes(), (std::vector<std::type_index>{typeid(std::string), typeid(int)}));
    valued.add(scope, [&](const std::string& text, int number) { heard += text + std::to_string(number); });
    valued.add(scope, this, &SignalTest::p);
    valued.dispatch("a", 1);
    // notify() passes no values, so the first listener adds just the 0 of its int. After
    // removeAll() even the newly added q has to wait for the next dispatch, unlike a plain add.
    valued.add(scope, [&] {
        valued.removeAll();
        valued.add(scope, this, &SignalTest::q);
    });
    valued.add(scope, [&] { heard += 'X'; });
    valued.notify();
    EXPECT_EQ(heard, "a1P0P");
    valued.notify();
    EXPECT_EQ(heard, "a1P0PQ");
}

TEST_F(SignalTest, DestroyingTheSignalEndsItsDispatch) {
    auto doomed = std::make_unique<Signal<int>>();
    doomed->add(scope, [&](int value) { heard += std::to_string(value); });
    doomed->add(scope, [&] {
        // The signal dies while it is calling this closure, which must stay alive to write the
        // exclamation mark; p is not reached.
        doomed.reset();
        heard += '!';
    });
    doomed->add(scope, this, &SignalTest::p);
    doomed->dispatch(7);
    EXPECT_EQ(heard, "7!");
}

TEST_F(SignalTest, ListenersEndWithTheirScopesRun) {
    signal.add(scope, this, &SignalTest::p);
    // cancel() ends the present listeners but leaves the scope usable, while after close() an add
    // has no effect.
    scope.cancel();
    signal.add(scope, this, &SignalTest::q);
    EXPECT_EQ(dispatch(), "Q");

    scope.close();
    signal.add(scope, this, &SignalTest::p);
    EXPECT_EQ(dispatch(), "");
    EXPECT_EQ(signal.numListeners(), 0U);
}

TEST_F(SignalTest, AFiredCallbackMayRefillItsOwnSlot) {
    Callback<> slot;
    // The closure replaces itself and then reads its own string, so fire() has to keep it alive
    // until it returns. The three calls give a, then 2, then nothing, as a slot empties when
    // fired.
    slot = {scope, [&, kept = std::string("a text too long to be stored inline")] {
                slot = {scope, [&] { heard += '2'; }};
                heard += kept.front();
            }};
    for (int i = 0; i < 3; ++i)
        slot.fire();
    EXPECT_EQ(heard, "a2");
}

TEST(Graveyard, FreesWhatDestructorsBuryInTurn) {
    Graveyard graveyard;
    auto child = std::make_shared<int>();
    const std::weak_ptr<int> watched = child;
    // A shared_ptr runs its deleter even for a null pointer, so this one buries the child while
    // clear() is at work. That single clear() must free the child too.
    graveyard.bury(std::shared_ptr<void>(nullptr, [&](void*) { graveyard.bury(std::move(child)); }));
    EXPECT_FALSE(watched.expired());
    graveyard.clear();
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace vrombo
