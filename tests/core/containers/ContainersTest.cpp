/*
 * Checks the keyed and queued containers on small inputs, mostly at their edges: repeated or
 * absent keys, shared entries, lists of unequal length, and reads from an empty or overfull queue.
 */
#include <gmock/gmock.h>

#include "core/containers/ArrayQueue.h"
#include "core/containers/BaseDictionarySO.h"

namespace ember {
namespace {

using testing::ElementsAre;

using Letters = CustomDictionary<int, char>;

struct LetterHolder : BaseDictionarySO<int, char> {
    LetterHolder() : BaseDictionarySO("LetterHolder") {}
};

TEST(CustomDictionary, WalksInTheOrderOfInsertion) {
    Letters letters;
    letters.Add(30, 'a');
    letters.Add(10, 'b');
    EXPECT_THROW(letters.Add(30, 'x'), DuplicateKeyError);
    // Replacing a value keeps the key's place, so 30 still comes before 10.
    letters.Set(10, 'c');

    EXPECT_THAT(letters.GetValues(), ElementsAre('a', 'c'));
    EXPECT_EQ(letters.TryGetValue(20), nullptr);
    EXPECT_THROW(letters[20], KeyNotFoundError);
    EXPECT_THROW(letters.ForEach([&](int key, char) { letters.Remove(key); }), InvalidOperationError);
}

TEST(CustomDictionary, SharesTheEntriesThatItAdopts) {
    Letters table;
    Letters loaded;
    // Adopting shares the entries instead of copying them: the one added to loaded afterwards
    // shows up in table. Adopting null changes nothing.
    table.LoadFromFile(&loaded);
    loaded.Add(1, 'a');
    table.LoadFromFile(nullptr);

    EXPECT_EQ(table[1], 'a');
}

TEST(BaseDictionarySO, KeepsTheFirstOfARepeatedKeyAndToleratesUnequalLists) {
    LetterHolder holder;
    // The second 5 is skipped together with its 'c', and 9 has no value left, so it gets the
    // default '\0'.
    holder.Restore({5, 7, 5, 9}, {'a', 'b', 'c'});
    const auto adopted = std::any_cast<Letters>(holder.GetRuntimeDictionaryObject());

    holder.SetData(adopted);
    EXPECT_THAT(holder.RuntimeDictionary.GetValues(), ElementsAre('a', 'b', '\0'));

    // The surplus 'y' is ignored. The holder must start new entries here, since adopted still
    // shares the old three.
    holder.Restore({1}, {'x', 'y'});
    EXPECT_THAT(holder.RuntimeDictionary.GetValues(), ElementsAre('x'));
    EXPECT_EQ(adopted.Count(), 3);
}

TEST(ArrayQueue, DropsTheOldestWhenFull) {
    ArrayQueue<int> queue(3);
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_EQ(queue.PeekLast(), 0);

    // With room for three, eight items leave 6, 7 and 8. Reading past them gives the default 0.
    for (int item = 1; item <= 8; ++item) {
        queue.Enqueue(item);
    }
    EXPECT_THAT(queue.ToArray(), ElementsAre(6, 7, 8));
    EXPECT_EQ(queue.PeekLast(), 8);
    EXPECT_EQ(queue.PeekAt(3), 0);
    EXPECT_EQ(queue.Dequeue(), 6);
    EXPECT_EQ(queue.Peek(), 7);
}

}  // namespace
}  // namespace ember
