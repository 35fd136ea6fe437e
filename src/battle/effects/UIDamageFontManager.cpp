/*
 * Turns an amount or a word into a pooled number and tracks it in two places: the active list, in
 * order of showing, and one pool for each type. Showing runs through Take and SetDefaultUI, which
 * reuse or create a number, push older ones of the same target and append the new one to the
 * active list. Update hands numbers that have gone inactive back to their pool. LateUpdate hides
 * older numbers that collide under the ceiling, and a later Update collects those too.
 */
#include "battle/effects/UIDamageFontManager.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/DamageFontBase.h"
#include "core/options/OptionManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

REGISTER_COMPONENT(UIDamageFontManager);

void DamageFontPrefab::Bind(Bindings& b) {
    b("Type", Type);
    b("Prefab", Prefab);
}

void UIDamageFontManager::Bind(Bindings& b) {
    SingletonObject::Bind(b);
    b("RootDamageFont", RootDamageFont);
    b("prefabList", PrefabList);
    b.Optional("Ceiling", Ceiling);
}

void UIDamageFontManager::ShowDamageFont(DamageFontType type, double damage, Node* target,
                                         Vector3 fixedWorldPos) {
    if (OptionManager::GetOption(OptionType::TURN_ON_DAMAGE_TEXT) == 0) {
        return;
    }
    const std::string text = CommonUI::GetDamageText(damage);
    switch (type) {
        case DamageFontType::NORMAL_DAMAGE:
            Take<UIDamageFontDefault>(type, target, fixedWorldPos).SetUI(type, text, Color::White());
            break;
        case DamageFontType::CRITICAL_DAMAGE:
            Take<UIDamageFontCritical>(type, target, fixedWorldPos).SetUI(type, text);
            break;
        case DamageFontType::DOUBLE_DAMAGE:
        case DamageFontType::DOUBLE_CRITICAL_DAMAGE:
            Take<UIDamageFontDouble>(type, target, fixedWorldPos).SetUI(type, text);
            break;
        case DamageFontType::NORMAL_HEAL:
            Take<UIDamageFontHeal>(type, target, fixedWorldPos).SetUI(type, text);
            break;
        default:
            UINoticeManager::ShowDefaultNotice(
                Format("{0} 은 정의되지 않았으므로 정의할 필요 있음", static_cast<int>(type)));
            break;
    }
}

void UIDamageFontManager::ShowText(DamageFontType type, const std::string& text, Node* target,
                                   Vector3 fixedWorldPos, Color color) {
    // Other types are ignored here, as only the SetUI of the plain class takes a colour.
    if (type == DamageFontType::NORMAL_DAMAGE) {
        Take<UIDamageFontDefault>(type, target, fixedWorldPos).SetUI(type, text, color);
    }
}

template <class Font>
Font& UIDamageFontManager::Take(DamageFontType type, Node* target, Vector3 fixedWorldPos) {
    // The pool holds base references, while SetUI differs from class to class, so the number is
    // cast to the class that the caller names.
    auto* font = dynamic_cast<Font*>(&SetDefaultUI(type, target, fixedWorldPos));
    if (!font) {
        throw InvalidOperationError(Format("The template of damage numbers {0} has the wrong class", type));
    }
    return *font;
}

DamageFontBase& UIDamageFontManager::SetDefaultUI(DamageFontType type, Node* target, Vector3 fixedWorldPos) {
    std::vector<Ref<DamageFontBase>>& pool = fontPool[type];
    // A pooled number keeps its place in the vector while it is shown; IsActivated tells whether
    // it is free. One that has faded but not yet passed through Update still counts as taken, so
    // it cannot enter the active list twice.
    const auto idle = std::ranges::find_if(
        pool, [](const Ref<DamageFontBase>& each) { return each && !each->IsActivated(); });
    DamageFontBase& font = idle != pool.end() ? **idle : CreateDamageFont(type);
    font.SetCeiling(Ceiling);
    font.Init(target, fixedWorldPos);
    // Must come before AddActiveFontList, or the new number would push itself up along with the
    // older ones.
    AddOffsetToFontList(font.GetHeight(), target);
    font.SetActive(true);
    font.SetIsActivated(true);
    AddActiveFontList(font);
    font.GetNode().SetAsLastSibling();
    return font;
}

DamageFontBase& UIDamageFontManager::CreateDamageFont(DamageFontType type) {
    const auto prefab = std::ranges::find(PrefabList, type, &DamageFontPrefab::Type);
    if (prefab == PrefabList.end()) {
        throw InvalidOperationError(Format("There is no template of damage numbers {0}", type));
    }
    // Spawned inactive, like an idle one from the pool, so that SetDefaultUI can run Init before
    // showing it. It first enters the pool when AddToPool takes it back.
    auto* font = prefab->Prefab.Instantiate<DamageFontBase>(RootDamageFont.Get(), Spawn::INACTIVE);
    if (!font) {
        throw InvalidOperationError(Format("The template of damage numbers {0} has no number", type));
    }
    return *font;
}

void UIDamageFontManager::AddOffsetToFontList(float offset, Node* target) {
    if (!target) {
        return;
    }
    // Limits the push for numbers at a fixed point. With a monster spacing of 2 the reach is 1.6:
    // a number at x 5 is pushed while its fighter stands at 6.5, but no longer at 7.
    const float reach = STACK_REACH * GameVariables::StageMonsterInterval;
    for (const Ref<DamageFontBase>& font : activeFontList) {
        // A faded number waits inactive for its pool, and has nowhere to move.
        if (!font || !font->ActiveSelf() || font->Target() != target) {
            continue;
        }
        if (font->FollowsTarget() || std::abs(font->FixedWorldPos().x - target->Position().x) < reach) {
            font->AddOffset(offset);
        }
    }
}

void UIDamageFontManager::AddActiveFontList(DamageFontBase& font) {
    activeFontList.emplace_back(&font);
}

void UIDamageFontManager::AddToPool(DamageFontBase& font) {
    std::vector<Ref<DamageFontBase>>& pool = fontPool[font.GetFontType()];
    // A reused number was never removed from its pool, so it is added only on its first return.
    if (std::ranges::find(pool, &font, &Ref<DamageFontBase>::Get) == pool.end()) {
        pool.emplace_back(&font);
    }
    font.SetIsActivated(false);
}

size_t UIDamageFontManager::PoolSize(DamageFontType type) const {
    // Looks the type up with find, as indexing the map would insert an empty pool.
    const auto found = fontPool.find(type);
    return found == fontPool.end() ? 0 : found->second.size();
}

void UIDamageFontManager::Update() {
    // Walks backwards so that an erase shifts only entries already visited.
    for (auto each = activeFontList.size(); each-- > 0;) {
        // A copy, not a reference: the erase below destroys the list's own entry before AddToPool
        // uses the font.
        const Ref<DamageFontBase> font = activeFontList[each];
        if (!font || !font->ActiveSelf()) {
            activeFontList.erase(activeFontList.begin() + static_cast<std::ptrdiff_t>(each));
            if (font) {
                AddToPool(*font);
            }
        }
    }
}

// Under a low ceiling the fresh numbers of fighters that stand apart, or of one that walked on, all wait on
// one line: an older one that a newer one runs into goes, as one pushed past the ceiling does, so that two
// numbers never read as one.
void UIDamageFontManager::LateUpdate() {
    std::vector<const DamageFontBase*> newer;
    // Goes from newest to oldest, so each number is tested against the newer ones that stay. A
    // hidden one is not added to that list and so hides nothing itself: if the newest hides the
    // second, the third is compared with the newest alone.
    for (auto each = activeFontList.rbegin(); each != activeFontList.rend(); ++each) {
        DamageFontBase* font = each->Get();
        if (!font || !font->ActiveSelf()) {
            continue;
        }
        const auto runsInto = [font](const DamageFontBase* shown) { return font->RunsInto(*shown); };
        if (font->WaitsUnderCeiling() && std::ranges::any_of(newer, runsInto)) {
            font->SetActive(false);
            continue;
        }
        newer.push_back(font);
    }
}

}  // namespace ember
