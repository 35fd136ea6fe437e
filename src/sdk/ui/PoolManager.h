#pragma once

#include "engine/scene/Component.h"

namespace ember::vantel {

/// Marks a node that belongs to a pool.
class Poolable : public Component {
public:
    /// True while it is handed out.
    bool isUsing = false;
};

/// Pools of copies of a node, found by that node's name, which every copy bears too. They go with the scene.
namespace PoolManager {

constexpr int DEFAULT_POOL_SIZE = 5;

/// Makes the node that holds the pools, unless it exists.
void Init();

bool ContainsPool(std::string_view name);
/// Does nothing when there is a pool of that name.
void CreatePool(Node& original, int count = DEFAULT_POOL_SIZE);
/// Adds one idle copy, after making the pool if need be.
void CreateElement(Node& original);

/// The copy that came back last, or a new one. `count` is the size of a pool that has yet to be made.
Poolable& Pop(Node& original, Node* parent = nullptr, int count = DEFAULT_POOL_SIZE);

template <std::derived_from<Component> T>
T* Pop(T& original, Node* parent = nullptr, int count = DEFAULT_POOL_SIZE) {
    return Pop(original.GetNode(), parent, count).template GetComponent<T>();
}

/// Destroys one whose name is that of no pool.
void Push(Poolable* poolable);
/// Hides it and moves it out of its parent, without putting it in a pool.
void TemporaryPooling(Poolable& poolable);

/// The number of idle copies.
int GetPoolNowPoolingObjectsCount(const Node& original);
/// Null when there is no such pool.
Node* GetOriginal(std::string_view name);

/// Destroys the idle copies and forgets the pools.
void Clear();

}  // namespace PoolManager

}  // namespace ember::vantel
