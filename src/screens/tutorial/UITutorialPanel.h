#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/Geometry.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Button;
class Node;
class RectTransform;
class ScrollView;
class Text;
class UIBattleSkillSlot;
class UIEquipmentSlot;
class UIItemSlot;
class UIRuneSlot;
class UISkillSlot;
class UIStoreViewSlot;
enum class MainTabType;
enum class QuickMenuType;
enum class TrainingMissionType;
struct TrainingMissionInfoData;

/// Walks the player through the current training mission: a title and description, and then page by page
/// a copy of the control to press next, drawn over a dimming layer with a looping frame and a finger.
/// Pressing the copy does what the control does and turns the page. It is no screen of the panel stack;
/// while a highlight stands the back key goes to the stack's empty-stack handler.
class UITutorialPanel : public SingletonObject<UITutorialPanel, UIStateFollower> {
public:
    /// The mission that first asks for a review of the game instead of a tutorial.
    static constexpr int64_t GOOGLE_REVIEW_TUTORIAL_ID = 36000;
    /// How far the description box stands off the highlight.
    static constexpr float DESC_OFFSET = 300;
    /// How far it stands off a popup whose control is highlighted.
    static constexpr float DESC_POPUP_GAP = 20;
    /// The page of the upgrade missions that looks for a piece, and the pages that open a box before it.
    static constexpr int FIRST_EQUIPMENT_PAGE = 2;
    static constexpr int BOX_PAGES = 4;

    void Show(bool showGoogleReview);
    void Hide();
    void MoveNextTutorial();

    /// Null for no object.
    Node* CreateObject(Node* obj);
    /// The drag highlight over the game panel's skill list; null without that list.
    Node* CreateObjectbyAllSkillEquip();
    void SetDescObjPosition();
    void Clear();
    static void SetTrainingState(bool pState);
    static void ScrollToCenter(ScrollView& scrollRect, RectTransform& targetItem);
    /// The canvas layer that holds the object, or null.
    static Node* FindLayerParents(const Node* pObj);
    void RunSkipTuto() const;

    int TutorialPage() const { return tutorialPage; }
    int MaxTutorialPage() const { return maxTutorialPage; }
    Node* CopiedObject() const { return copiedObject.Get(); }
    /// A copy, or the drag catcher, stands over the dimming; a page turning hides the dimming until its own
    /// highlight stands.
    bool IsHighlighting() const;
    /// The sleep screen lies beneath the guide: while the game sleeps the guide is neither drawn nor touched,
    /// and a highlight still to come waits for the wake. It comes back as it was, unless it ended meanwhile.
    void SetAsleep(bool asleep);

    void Bind(Bindings& b) override;

protected:
    /// Ends the guide once its mission is met or another has taken its place, as a fresh one would not begin.
    void Redraw() override;

private:
    Routine ShowRoutine();
    void ShowFirstPage(TrainingMissionType type);
    void RunPage(const TrainingMissionInfoData& row, int page);
    /// The pages that lie inside the growth screens, each of them in the pages' own file.
    void RunCharacterPage(const TrainingMissionInfoData& row, int page);
    void RunItemPage(const TrainingMissionInfoData& row, int page);
    void RunEquipmentPage(const TrainingMissionInfoData& row, int page);
    void RunSkillPage(const TrainingMissionInfoData& row, int page);
    void RunDollPage(const TrainingMissionInfoData& row, int page);
    void RunRunePage(const TrainingMissionInfoData& row, int page);
    void RunStorePage(const TrainingMissionInfoData& row, int page);
    void RunAdventurePage(const TrainingMissionInfoData& row, int page);
    /// The equipment page 2 of the upgrade missions: an equipped piece below +4 turns the page at once, else
    /// the first listed piece below +4 is highlighted. For the missions that want +4 in every slot, only a
    /// piece for a slot still below +4 counts, and with none left a held box of pieces is opened first.
    void HighlightEquipmentBelowGoal(bool everySlot);
    /// The pages that open the box: the consumables, the box, its use button, and back to the equipment,
    /// after which the guide goes on from its equipment page.
    void RunBoxPage(int page);
    /// Once the piece of the upgrade pages stands at +4, the guide ends with the mission met, or else goes on
    /// to the next slot below +4.
    void NextPieceOrEnd();
    /// Presses the remembered equipment slot, which opens its popup, and highlights the popup's control.
    void PressEquipmentAndHighlight(std::string_view control);
    /// Highlights the control, and ends the tutorial when there is none.
    void HighlightOrHide(Node* control);
    /// Highlights the first button of the confirm popup on top, or ends the tutorial.
    void HighlightConfirmButton();

    /// Closes the tab when it is the open one, so that the player has to press it, and highlights it.
    void HighlightTab(MainTabType tab);
    /// Presses the control of the latest highlight on the player's behalf.
    void PressRemembered();
    /// Highlights the menu tab's entry, pressed as the screen behind it opens.
    void HighlightQuickMenu(QuickMenuType type);
    void OnSkipTutoBtnClick();
    /// A tap on the skill list's catcher goes to the battle slot below it, and turns the page.
    void PressSkillSlotAt(Vector2 position);
    /// Moves the description off the popup that holds the highlighted control, above or else below it, so
    /// that it hides neither the popup's title nor the highlight; where neither fits it stays where it was.
    void KeepOffPopup();
    /// The popup's frame with the parts that stand out over it.
    static Rect DrawnBounds(Node& popup);
    /// Puts the description back under the overlay, from the layer of the latest highlight.
    void BringDescriptionHome();
    /// The path below the store view to the second summon button of the mission's gacha slot.
    static std::string_view GachaSummonPath(TrainingMissionType type);
    /// The button of a control: its own, or else the first inside it, as on a side button.
    static Button* PressOf(Node& control);
    /// Whether pressing the copy already did what the control does: its press is bound in its template.
    static bool CopyPressesItself(Node* copy);
    /// Where a control stands, read before its copy joins the control's row, which would move it.
    struct Placement {
        Rect world;
        Vector2 size;
    };
    static Placement PlacementOf(Node& control);
    /// Puts the dimming layer over the control's canvas layer, and the node on top of it where the control
    /// stands.
    void PlaceOverLayer(Node& node, const Node& original, const Placement& place);

    Ref<Node> RootTutorialObj;
    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<RectTransform> DescRt;
    Ref<Node> RootCopiedObj;
    TemplateRef FingerObj;
    TemplateRef Deem;
    TemplateRef skillDragFingerAni;
    TemplateRef ScrollEventProxy;
    Ref<Node> skipTutoBtn;

    int64_t trainingMissionId = 0;
    int tutorialPage = 0;
    int maxTutorialPage = 0;
    Ref<Node> tutoDeem;
    std::vector<Ref<Node>> tutorialObjs;
    Ref<Node> copiedObject;
    /// The control that the latest highlight copies, for pages that press it on the player's behalf.
    Ref<Node> rememberedControl;
    /// Controls that a later page presses; they outlive a tutorial.
    Ref<UIEquipmentSlot> equipMentSlot;
    Ref<UIItemSlot> itemSlot;
    Ref<UISkillSlot> skillSlot;
    Ref<UIBattleSkillSlot> battleSkillSlot;
    Ref<UIRuneSlot> tutoRuneSlot;
    Ref<UIStoreViewSlot> storeSlot;
    /// While the upgrade missions open a box of pieces, their pages count from its first page.
    bool openingBox = false;
    bool isAsleep = false;
    RoutineSlot showRoutine;
};

}  // namespace ember
