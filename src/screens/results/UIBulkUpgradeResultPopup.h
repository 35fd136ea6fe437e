#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "tables/values/DropItemData.h"
#include "tables/values/SummonData.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::CompanionModels {
struct NewOrb;
}

namespace ember {

class UIArtifactSlotTypeB;
class UIDollSlot;
class UIEquipmentSlot;
class UIFoodSlot;
class UIItemSlot;
class UIMonsterRelationshipSlot;
class UIPhantomSlot;
class UIRuneSlot;
class UISkillSlot;
class UISkillStoneSlot;
class UISoulStoneSlot;
class UISpecialEquipmentSlot;
class RectTransform;
class Text;

/// What the player has just received: a title, a description, and the rewards, which appear one after
/// another with a flash. Callers push it first and fill it after, since a fill of a hidden popup reveals
/// nothing. Slots are kept and reused by later fills.
class UIBulkUpgradeResultPopup : public UIManagedPanel {
public:
    /// Fewer rewards than this stand in a fixed row; more scroll.
    static constexpr int FIXED_ROW_SLOTS = 5;

    void SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                   const std::string& desc, float delaySeconds, bool showFx, bool isNewEvent);
    /// Runs `onClose` when the popup closes.
    void SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                   const std::string& desc, std::function<void()> onClose, float delaySeconds, bool showFx);
    void SetTextConfirmBtn(const std::string& text);

    /// Each skill at its level now, marked with the levels that it gained; both lists go in the same order.
    void SetSkillUI(const std::vector<int64_t>& skillIds, const std::vector<int>& levelGains);
    /// The dolls that a compose-all made.
    void SetDollUI(const std::vector<int64_t>& dollIds);
    /// The runes that a compose made, each with its count.
    void SetRuneUI(const std::vector<SummonData>& runes, const std::string& title, const std::string& desc);
    /// The skill stones that a compose made, each with its count.
    void SetSkillStoneUI(const std::vector<SummonData>& stones, const std::string& title,
                         const std::string& desc);
    /// The player's phantoms, as a level-all or awaken-all left them; an id the player lacks shows nothing.
    void SetPhantomUI(const std::vector<int64_t>& phantomIds, const std::string& title,
                      const std::string& desc);
    /// The monster relationships that a compose or an upgrade made.
    void SetMosnterRelationshipUI(const std::vector<int64_t>& ids, const std::string& title,
                                  const std::string& desc);
    /// The artifacts that a compose-all made, each with its count.
    void SetArtifactUI(const std::vector<SummonData>& artifacts, const std::string& title,
                       const std::string& desc);
    /// The foods that a cook-all made, each with its count.
    void SetFoodUI(const std::vector<SummonData>& foods, const std::string& title, const std::string& desc);
    /// The soul stones that a compose-all made, each with its count.
    void ComposeSoulstoneSuccessUI(const std::vector<SummonData>& soulStones);
    /// One special equipment.
    void SetSpecialEquipmentUI(int64_t specialEquipmentId, const std::string& title, const std::string& desc);
    /// One piece of the player's, as a socket or a blessing has just changed it.
    void SetEquipmentUI(int64_t dbKey, const std::string& title, const std::string& desc);
    /// The piece of equipment at its new level.
    void UpgradeSuccessUI(int64_t itemId, int upgrade);
    /// The piece broke apart, and this much mysteric powder was given for it.
    void UpgrdaeFailUI(Decimal powder);
    /// The orb at its new enchant level. Orb names come already in the player's language.
    void UpgradeOrbSuccessUI(int orbId, const std::string& orbName, int enchantLevel);
    /// An enchant that failed: only the words, with no slot.
    void UpgrdaeOrbFailUI(const std::string& orbName);

    /// The stop of repeated draws.
    virtual void OnClickStopAutoGacha();
    /// After the fill, for a run that goes on by itself while the popup covers its own stop: shows the stop,
    /// which runs `onStop` before the back action. Closing hides it and forgets `onStop`.
    void OfferStop(std::function<void()> onStop);
    void SetActiveStopAutoButton(bool active);
    /// A tap of an item slot that opens its item's details; no filler uses it.
    void OnItemSlotClick(UIItemSlot& slot);

    int SlotCount() const { return static_cast<int>(itemSlotPool.size()); }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnClose() override;

    /// Hides the countdown label and shows the confirm label, with the template's word on it.
    void InitConfirmText();
    /// The stop that the opener offered, run once.
    void RunOfferedStop();
    /// Hides the stop and forgets what it would run.
    void ForgetStop();
    Ref<Text> TextRemainTime() const { return _textRemainTime; }
    Ref<Text> ConfirmBtnText() const { return confirmBtnText; }

    std::function<void()> _callback;

    /// The root of the item-like slots for that many, a fixed row or a scroll view.
    Node& GetRootItemSlot(int count);
    /// The root of the other kinds of slot (dolls, skills and the like) for that many.
    Node& GetRootSlot(int count);

    UIItemSlot& GetAvailableItemSlot(Node& root, int index);
    /// The orb list again; each orb that the reward brought gets its set icon and its own info on a tap.
    void FetchNewOrbs(std::vector<DropItemData> rewards);
    void MarkNewOrbs(const std::vector<DropItemData>& rewards, std::vector<CompanionModels::NewOrb> orbs);
    /// What every filler does first.
    void Prepare();
    /// What every filler of a list does after choosing its root.
    void ScrollListsToTop();
    /// What every filler does last: the title, the description and the reveal.
    void Finish(std::vector<Ref<Node>> shown, CustomColorType titleColor, const std::string& title,
                const std::string& desc, bool showFx, std::string_view sound);

private:
    /// The slot of that kind at the index, taken from its pool or made, under the root.
    template <class Slot>
    Slot& GetAvailableSlot(std::vector<Ref<Slot>>& pool, const TemplateRef& prefab, Node& root, int index);
    void DisableSlotAll();
    Routine ShowSlotRoutine(std::vector<Ref<Node>> slots, bool showFx, float delaySeconds);

    Ref<Node> RootBg;
    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<Node> RootSlot;
    Ref<Node> SlotScrollViewObj;
    Ref<RectTransform> RootSlotScrollViewContents;
    Ref<Node> RootItemSlot;
    Ref<Node> ItemSlotScrollViewObj;
    Ref<Node> RootItemSlotScrollViewContents;
    Ref<Text> confirmBtnText;
    /// A draw puts its own word on the button; the next result reads this one again.
    std::string templateConfirmText;
    Ref<Text> _textRemainTime;
    Ref<Node> stopAutoButton;
    std::function<void()> onStop;
    TemplateRef ItemSlotPrefab;
    TemplateRef SkillSlotPrefab;
    TemplateRef DollSlotPrefab;
    TemplateRef RuneSlotPrefab;
    TemplateRef EquipmentSlotPrefab;
    TemplateRef SkillStoneSlotPrefab;
    TemplateRef PhantomSlotPrefab;
    TemplateRef MonsterRelationshipSlotPrefab;
    TemplateRef ArtifactSlotPrefab;
    TemplateRef FoodSlotPrefab;
    TemplateRef SoulStoneSlotPrefab;
    TemplateRef SpecialEquipmentSlotPrefab;

    std::vector<Ref<UIItemSlot>> itemSlotPool;
    std::vector<Ref<UISkillSlot>> skillSlotPool;
    std::vector<Ref<UIDollSlot>> dollSlotPool;
    std::vector<Ref<UIRuneSlot>> runeSlotPool;
    std::vector<Ref<UIEquipmentSlot>> equipmentSlotPool;
    std::vector<Ref<UISkillStoneSlot>> skillStoneSlotPool;
    std::vector<Ref<UIPhantomSlot>> phantomSlotPool;
    std::vector<Ref<UIMonsterRelationshipSlot>> monsterRelationshipSlotPool;
    std::vector<Ref<UIArtifactSlotTypeB>> artifactSlotPool;
    std::vector<Ref<UIFoodSlot>> foodSlotPool;
    std::vector<Ref<UISoulStoneSlot>> soulStoneSlotPool;
    std::vector<Ref<UISpecialEquipmentSlot>> specialEquipmentSlotPool;
    RoutineSlot showSlotRoutine;
    /// The popup's own flash of the last fill.
    Ref<Node> rootFlash;
    /// Counts the fills, so that what a fill awaits is not put on the slots of a later one.
    int fillCount = 0;
};

}  // namespace ember
