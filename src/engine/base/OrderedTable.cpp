/*
 * Keeps each owned node in two structures: `order` lists nodes by arrival, and `buckets` holds the
 * heads of linked chains for lookup by hash. Append adds to both, Erase unlinks the node and
 * leaves a null in `order`, and Rebuild closes those gaps and makes the chains anew. Iterators
 * hold positions in `order`, which Erase leaves alone but Rebuild can shift.
 */
#include "engine/base/OrderedTable.h"

#include <algorithm>
#include <bit>

#include "engine/base/Errors.h"

namespace ember::detail {
namespace {

constexpr size_t FEWEST_BUCKETS = 8;

// Ids are often multiples of a round number, and hash to themselves; this spreads them out.
constexpr uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;

}  // namespace

OrderedTable::OrderedTable() = default;

// The source is left as an empty table that can be filled again.
OrderedTable::OrderedTable(OrderedTable&& other) noexcept
    : order(std::move(other.order)),
      buckets(std::move(other.buckets)),
      count(std::exchange(other.count, 0)) {}

OrderedTable& OrderedTable::operator=(OrderedTable&& other) noexcept {
    // After the swaps `taken` holds the old nodes and deletes them on return. Moving a table to
    // itself brings its nodes back.
    OrderedTable taken(std::move(other));
    std::swap(order, taken.order);
    std::swap(buckets, taken.buckets);
    std::swap(count, taken.count);
    return *this;
}

OrderedTable::~OrderedTable() {
    Clear();
}

OrderedTable::Node* OrderedTable::Bucket(size_t hash) const {
    // There are no buckets before the first Append or after Clear, and BucketIndex needs at least
    // one.
    return buckets.empty() ? nullptr : buckets[BucketIndex(hash)];
}

OrderedTable::Node* OrderedTable::NodeAt(size_t position) const {
    if (position >= order.size() || !order[position]) {
        throw InvalidOperationError("The iterator points at no entry");
    }
    return order[position];
}

size_t OrderedTable::Occupied(size_t position) const {
    while (position < order.size() && !order[position]) {
        ++position;
    }
    return position < order.size() ? position : END;
}

void OrderedTable::Append(Node* node, size_t hash) {
    // Gaps count towards the limit too. The first Append finds 0 >= 0 and so creates the buckets
    // that Link needs.
    if (order.size() >= buckets.size()) {
        Rebuild();
    }

    node->hash = hash;
    node->position = order.size();
    order.push_back(node);
    Link(node);
    ++count;
}

void OrderedTable::Erase(Node* node) {
    // `link` points at whichever pointer leads to the node, so the head of a chain needs no
    // special case. The node must belong to this table, or the walk runs off the chain.
    Node** link = &buckets[BucketIndex(node->hash)];
    while (*link != node) {
        link = &(*link)->nextInBucket;
    }
    *link = node->nextInBucket;

    order[node->position] = nullptr;
    --count;
    delete node;
}

void OrderedTable::Clear() {
    // Emptied first, in case an entry's destructor looks at its container.
    const std::vector<Node*> nodes = std::exchange(order, {});
    buckets.clear();
    count = 0;

    for (Node* node : nodes) {
        delete node;
    }
}

size_t OrderedTable::BucketIndex(size_t hash) const {
    // The mask works because the number of buckets is a power of two. With 8 buckets, hashes 8 and
    // 16 land in 3 and 7, where the mask alone would send both to 0.
    return ((hash * GOLDEN_RATIO) >> 32) & (buckets.size() - 1);
}

void OrderedTable::Link(Node* node) {
    node->nextInBucket = std::exchange(buckets[BucketIndex(node->hash)], node);
}

void OrderedTable::Rebuild() {
    std::erase(order, nullptr);
    // Eight live nodes give 16 buckets. Three live nodes among eight slots give 8 again, and the
    // room comes from the closed gaps.
    buckets.assign(std::bit_ceil(std::max(count * 2, FEWEST_BUCKETS)), nullptr);

    for (size_t position = 0; position < order.size(); ++position) {
        order[position]->position = position;
        Link(order[position]);
    }
}

void ThrowKeyNotFound(const std::string& key) {
    throw KeyNotFoundError("The key " + key + " was not found");
}

void ThrowDuplicateKey(const std::string& key) {
    throw DuplicateKeyError("The key " + key + " has already been added");
}

}  // namespace ember::detail
