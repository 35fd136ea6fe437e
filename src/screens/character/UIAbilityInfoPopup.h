#pragma once

#include <functional>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "player/records/StatRecords.h"
#include "tables/types/PromotionType.h"
#include "tables/types/StatType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class PanelOpening;
class Text;
class UIButton;
class UICharacterIcon;

/// One ability slot of a class: its stat in the colour of its grade, and the lock that keeps it through a
/// reroll.
class UIAbilityInfoPopupSlot : public Component {
public:
    using UpdatePopup = std::function<void(UIAbilityInfoPopupSlot&)>;

    void SetUI(PromotionType type, UserAbilityStatInfo& record, UpdatePopup onLock);
    /// A slot that the class does not have.
    void SetLockUI();
    void UpdateLockIcon();
    void ShowFx();
    void OnLockBtnClick();

    UserAbilityStatInfo* UserData() const { return userData; }

    void Bind(Bindings& b) override;

private:
    Ref<Node> OpenObj;
    Ref<Node> LockObj;
    Ref<Node> RootFx;
    Ref<Image> GradeImage;
    Ref<Text> StatText;
    Ref<Node> StatLockFrame;
    Ref<Image> StatLockImage;

    UserAbilityStatInfo* userData = nullptr;
    UpdatePopup updatePopup;
    /// The flash of the last reroll, handed back before the next one lights the slot.
    Ref<Node> rerollFlash;
};

/// The ability slots of one class, rerolled all at once for dark stones. Locked slots keep their stats; a
/// list of wished stats stops the rerolls, also the automatic ones that run every twentieth of a second.
class UIAbilityInfoPopup : public UIManagedPanel {
public:
    static constexpr const char* AUTO_RESET_MODE_KEY = "uiAbilityInfoPopup_AutoResetMode";

    void SetUI(PromotionType type);
    bool IsAutoResetting(bool showNotice) const;
    void StopAutoResetAbility();
    /// One guarded reroll; true only when one was carried out.
    bool ResetAbility();
    void ResetStat(int64_t costId, Decimal cost);

    PromotionType SlotPromotionType() const { return slotPromotionType; }
    const OrderedMap<StatType, int>& AbilityOptionMap() const { return abilityOptionMap; }

    void Bind(Bindings& b) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackBtnClick() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// The class's slots, the reroll's price and whether the stones pay it; the marks of the last reroll and
    /// an automatic reroll run on.
    void Redraw() override;

private:
    void UpdateAbilityOptionMap();
    bool CheckAbilityOption() const;
    void OnLockSlot(UIAbilityInfoPopupSlot& slot);
    void OnResetBtnClick();
    void OnResetBtnHold();
    void OnAutoResetBtnClick();
    void OnOptionBtnClick();
    void OnInfoBtnClick();
    void AfterOptions();
    void AskOnceTheWishIsStored();
    void AskAboutTheWish(const PanelOpening& opening, bool isStored);
    void ConfirmWishedReroll();
    void StartAutoReset();
    Routine AutoResetAbilityRoutine();

    Ref<UICharacterIcon> CharacterIcon;
    Ref<Text> PromotionTitleText;
    std::vector<Ref<UIAbilityInfoPopupSlot>> SlotList;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> ResetBtn;
    Ref<UIButton> OptionBtn;
    Ref<Node> AutoResetCheckObj;

    PromotionType slotPromotionType = PromotionType::NONE;
    bool isAutoResetAbility = false;
    OrderedMap<StatType, int> abilityOptionMap;
    RoutineSlot autoResetAbilityRoutine;
    bool isLoopCutShort = false;
    /// While the roll that met a wish uploads, before the player is asked whether to reroll it.
    bool isStoringWish = false;
};

}  // namespace ember
