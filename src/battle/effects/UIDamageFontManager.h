#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/ports/BattleHud.h"
#include "core/singletons/SingletonObject.h"
#include "engine/base/Color.h"
#include "engine/scene/Templates.h"

namespace ember {

class RectTransform;

class DamageFontBase;

/// Which template makes the numbers of one kind.
struct DamageFontPrefab {
    DamageFontType Type = DamageFontType::NORMAL_DAMAGE;
    TemplateRef Prefab;

    void Bind(Bindings& b);
};

/// The floating numbers of the fight. It takes a number of the right kind from its pool, places it over
/// the fighter that was hit, pushes that fighter's older numbers up, and takes each back once it has faded.
class UIDamageFontManager : public SingletonObject<UIDamageFontManager> {
public:
    /// How near an older number must still be to its fighter to be pushed, in monster spacings.
    static constexpr float STACK_REACH = 0.8f;

    void ShowDamageFont(DamageFontType type, double damage, Node* target, Vector3 fixedWorldPos);
    /// A word instead of a number. It shows whatever the option of damage numbers says.
    void ShowText(DamageFontType type, const std::string& text, Node* target, Vector3 fixedWorldPos,
                  Color color);

    DamageFontBase& SetDefaultUI(DamageFontType type, Node* target, Vector3 fixedWorldPos);
    DamageFontBase& CreateDamageFont(DamageFontType type);
    void AddOffsetToFontList(float offset, Node* target);
    void AddActiveFontList(DamageFontBase& font);
    void AddToPool(DamageFontBase& font);

    /// The numbers on screen now, oldest first.
    const std::vector<Ref<DamageFontBase>>& ActiveFonts() const { return activeFontList; }
    /// The numbers of a kind that have ever been taken back.
    size_t PoolSize(DamageFontType type) const;

    void Bind(Bindings& b) override;

    Ref<Node> RootDamageFont;
    std::vector<DamageFontPrefab> PrefabList;
    /// The lowest piece of the display above the fight, which the numbers stay under; optional.
    Ref<RectTransform> Ceiling;

private:
    void Update() override;
    /// After the numbers have moved, so that none is drawn running into another.
    void LateUpdate() override;

    template <class Font>
    Font& Take(DamageFontType type, Node* target, Vector3 fixedWorldPos);

    std::vector<Ref<DamageFontBase>> activeFontList;
    std::map<DamageFontType, std::vector<Ref<DamageFontBase>>> fontPool;
};

}  // namespace ember
