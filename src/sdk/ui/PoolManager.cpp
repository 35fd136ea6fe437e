/*
 * Keeps idle copies of nodes in pools that are keyed by node name and sit under one common root.
 * Pop finds or makes the pool and takes a copy off the end of its stack; Push finds the way back
 * by the name the copy bears. A copy must therefore keep its name while in use. Once a pool's root
 * is destroyed the pool counts as absent, and the next use replaces it.
 */
#include "sdk/ui/PoolManager.h"

namespace ember::vantel::PoolManager {

namespace {

/// The idle copies of one node.
class Pool {
public:
    Pool(Node& original, Node& poolsRoot)
        : original(&original),
          originalName(original.Name()),
          root(Node::Create(originalName + "_Root", &poolsRoot)) {}

    Node* Original() const { return original; }
    bool IsAlive() const { return root != nullptr; }

    // Copies destroyed elsewhere leave null references in the stack, which are removed before
    // counting.
    int IdleCount() {
        std::erase_if(poolStack, [](const Poolable* idle) { return !idle; });
        return static_cast<int>(poolStack.size());
    }

    // Clones the original, which must therefore still exist whenever the pool has to grow.
    void Grow() {
        Node* copy = original->Clone(root, Spawn::INACTIVE);
        // The public Push looks the pool up by this name, so it must match the original's exactly.
        copy->SetName(originalName);
        Push(*copy->GetOrAddComponent<Poolable>());
    }

    void Push(Poolable& poolable) {
        poolable.GetNode().SetParent(root);
        poolable.SetActive(false);
        poolable.isUsing = false;

        // One that is listed twice would be handed to two users.
        std::erase(poolStack, Ref(&poolable));
        poolStack.emplace_back(&poolable);
    }

    Poolable& Pop(Node* parent) {
        // IdleCount rather than a plain test for empty, since it also guarantees that back() is a
        // living copy.
        if (IdleCount() == 0) {
            Grow();
        }
        Poolable& poolable = *poolStack.back();
        poolStack.pop_back();

        poolable.GetNode().SetParent(parent);
        poolable.SetActive(true);
        poolable.isUsing = true;
        return poolable;
    }

private:
    Ref<Node> original;
    std::string originalName;
    Ref<Node> root;
    std::vector<Ref<Poolable>> poolStack;
};

Resettable<std::map<std::string, Pool, std::less<>>> pools;
Resettable<Ref<Node>> poolsRoot;

/// A pool that went with its scene counts as none.
Pool* FindPool(std::string_view name) {
    const auto found = pools->find(name);
    return found != pools->end() && found->second.IsAlive() ? &found->second : nullptr;
}

Pool& PoolOf(Node& original, int count) {
    if (Pool* existing = FindPool(original.Name())) {
        return *existing;
    }

    // The common root may have gone with its scene, and it is dereferenced on the next line.
    Init();
    // Assigns over the entry of a dead pool, which a plain insert would keep. The reference stays
    // valid as other pools are added, since map entries do not move.
    Pool& pool = pools->insert_or_assign(original.Name(), Pool(original, **poolsRoot)).first->second;
    for (int made = 0; made < count; ++made) {
        pool.Grow();
    }
    return pool;
}

}  // namespace

void Init() {
    if (!*poolsRoot) {
        poolsRoot = Node::Create("@Pool_Root");
    }
}

bool ContainsPool(std::string_view name) {
    return FindPool(name) != nullptr;
}

void CreatePool(Node& original, int count) {
    PoolOf(original, count);
}

void CreateElement(Node& original) {
    PoolOf(original, DEFAULT_POOL_SIZE).Grow();
}

Poolable& Pop(Node& original, Node* parent, int count) {
    return PoolOf(original, count).Pop(parent);
}

void Push(Poolable* poolable) {
    if (!poolable) {
        return;
    }

    if (Pool* pool = FindPool(poolable->GetNode().Name())) {
        pool->Push(*poolable);
    } else {
        poolable->GetNode().Destroy();
    }
}

// Touches neither the stack nor `isUsing`, so the copy still counts as handed out until it is
// pushed.
void TemporaryPooling(Poolable& poolable) {
    Init();
    poolable.SetActive(false);
    poolable.GetNode().SetParent(*poolsRoot, KeepPose::WORLD);
}

int GetPoolNowPoolingObjectsCount(const Node& original) {
    Pool* pool = FindPool(original.Name());
    return pool ? pool->IdleCount() : 0;
}

Node* GetOriginal(std::string_view name) {
    const Pool* pool = FindPool(name);
    return pool ? pool->Original() : nullptr;
}

void Clear() {
    if (Node* root = *poolsRoot) {
        // Takes the pools' roots with their idle copies, and whatever TemporaryPooling has parked
        // here. Copies under other parents survive, and pushing one later destroys it unless a
        // pool of its name exists again.
        root->DestroyChildren();
    }
    pools->clear();
}

}  // namespace ember::vantel::PoolManager
