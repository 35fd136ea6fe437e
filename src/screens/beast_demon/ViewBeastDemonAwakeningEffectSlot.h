#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "tables/shared/SoulEffectType.h"

namespace ember::Player {
class BeastDemonCache;
}

namespace ember {

class Image;
class Text;

/// One awakening slot of a beast demon: its element, the ability in it or what it waits for, and its lock.
class ViewBeastDemonAwakeningEffectSlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewBeastDemonAwakeningEffectSlot& SetTextStatName(const std::string& text);
    ViewBeastDemonAwakeningEffectSlot& SetTextStatValue(const std::string& text);
    ViewBeastDemonAwakeningEffectSlot& SetTextOpenCondition(const std::string& text);
    ViewBeastDemonAwakeningEffectSlot& SetActiveLock(bool flag);
    ViewBeastDemonAwakeningEffectSlot& SetActive(bool flag);
    ViewBeastDemonAwakeningEffectSlot& SetGrade(int grade);
    /// Replaces the action of the detail button; none leaves it without one.
    ViewBeastDemonAwakeningEffectSlot& SetOnClickDetail(OnClick action);
    /// Hidden for a type below 0.
    ViewBeastDemonAwakeningEffectSlot& SetElementIconImage(int elementType);
    /// An open slot of that element with nothing awakened in it.
    ViewBeastDemonAwakeningEffectSlot& SetEmpty(int elementType);
    /// The ability's effect, value and grade; false, leaving the row as it was, for an absent ability or one
    /// whose effect the tables do not name.
    bool ShowAbility(const std::optional<vantel::BeastDemonawAkeningAbilityDto>& ability, int elementType);
    void OnClickDetail();

    Ref<Image> ImageElementIcon;
    bool IsLockShown() const;
    bool HasDetailAction() const { return static_cast<bool>(_onClickDetail); }

    static std::string GetElementIconResName(int elementType);

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageGrade;
    Ref<Text> _textName;
    Ref<Text> _textValue;
    Ref<Text> _textOpenCondition;
    Ref<Node> _goLock;
    OnClick _onClickDetail;
};

namespace BeastDemonAwakening {

/// The server's record of that slot of the beast demon; null for a slot never awakened.
const vantel::BeastDemonawAkeningAbilitySlotDto* FindSlot(const Player::BeastDemonCache& cache,
                                                          bool isExtraSlot, int slotNumber);
/// An ability counts once its value is above 0.
bool IsPresent(const std::optional<vantel::BeastDemonawAkeningAbilityDto>& ability);
/// "+{0}%" for a stat counted in percent, else "+{0}".
std::string ValueText(vantel::SoulEffectType type, float value);

}  // namespace BeastDemonAwakening

}  // namespace ember
