#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

namespace Player {
class OrbCache;
}

namespace vantel {
struct OrbSetData;
}

class Image;
class Text;

/// One effect line of the orb popups: an orb's main effect, a crafted effect, one of its enchant steps, or
/// one step of an orb set, each open, closed or locked.
class UICraftingOrbPopupSlot : public Component {
public:
    /// The main effect, with the next value after an arrow when it differs.
    void SetUI(StatType statType, double effectValue, double nextEffectValue);
    /// A crafted effect; below 0 there is none yet.
    void CraftingSetUI(int effectId);
    /// The orb's enchant step at that index.
    void SetLockObj(const Player::OrbCache& orbCache, int index);
    /// The set's step at that index, for so many set orbs on the equipped companions.
    void SetOrbSetObj(const vantel::OrbSetData& orbSetData, int index, int orbCount);
    /// The words of a set step, whose value is already a share.
    static std::string GetSetDesc(StatType statType, double value, const vantel::OrbSetData& orbSetData,
                                  int index);

    Ref<Node> FxRoot() const { return RootFx; }

    void Bind(Bindings& b) override;

private:
    void HideAll();

    Ref<Node> RootFx;
    Ref<Image> GradeImage;
    Ref<Text> StatText;
    Ref<Node> LockObj;
    Ref<Text> LockText;
    Ref<Text> EnchantText;
    Ref<Text> EnchantStatText;
    Ref<Node> BlockObj;
};

}  // namespace ember
