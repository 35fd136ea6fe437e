#pragma once

#include <memory>
#include <vector>

#include "engine/async/Ref.h"

namespace ember::Player {
class BeastDemonCache;
class BeastDemonPromoteCache;
}  // namespace ember::Player

namespace ember {

class ViewBeastDemonSlot;

/// The material slots of one promotion: each asks for a grade and a star grade and holds the pk id chosen
/// for it, or none. The promote panel and the star promotion fill them the same way.
class BeastDemonMaterialSlots {
public:
    static constexpr int EMPTY = -1;

    /// Empty slots for the row's material entries from `firstEntry` on, as many per entry as its amount.
    void Build(const Player::BeastDemonPromoteCache& row, size_t firstEntry);
    void Clear();
    /// The first slots, as many as there are views; the rest still count but are not drawn.
    void Draw(const std::vector<Ref<ViewBeastDemonSlot>>& views) const;
    /// A chosen beast demon frees its slot; another takes the first empty slot asking for its star grade, or
    /// a notice says why none can take it.
    void Toggle(int pkId, int starGrade);
    /// The first empty slot asking for that star grade takes it; false when none does.
    bool Fill(int pkId, int starGrade);

    bool Contains(int pkId) const;
    bool HasEmpty() const;
    bool WantsStarGrade(int starGrade) const;
    size_t Size() const { return _selectBeastDemons.size(); }
    const std::vector<int>& PkIds() const { return _selectBeastDemons; }

private:
    std::vector<int> _selectBeastDemons;
    std::vector<int> _selectStarGrades;
    std::vector<int> _selectGrades;
};

namespace BeastDemonMaterials {

using CacheList = std::vector<std::shared_ptr<Player::BeastDemonCache>>;

/// The whole beast demons of that grade that may be spent: released, neither worn nor in a preset, in the
/// model's order.
CacheList FreeOfGrade(int grade);
/// Whether the beast demon may be spent at all.
bool IsFree(const Player::BeastDemonCache& cache);
/// A candidate's card: its look, stars, name, marks and whether it is chosen.
void DrawCandidate(ViewBeastDemonSlot& view, const Player::BeastDemonCache& cache, bool selected);
/// An empty card of the grade and star grade a slot or a result asks for.
void DrawEmpty(ViewBeastDemonSlot& view, int grade, int starGrade);
/// An owned beast demon's look on a card already drawn empty.
void DrawIcon(ViewBeastDemonSlot& view, int pkId);

}  // namespace BeastDemonMaterials

}  // namespace ember
