#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/singletons/SingletonObject.h"

namespace ember {

class Node;
class RectTransform;
class ScrollView;
class Text;
enum class MainTabType;
enum class QuickMenuType;
enum class TrainingMissionType;

/// Walks the player through the current training mission: a title and description, and then page by page
/// a copy of the control to press next, drawn over a dimming layer with a looping frame and a finger.
/// Pressing the copy does what the control does and turns the page. It is no screen of the panel stack;
/// while it runs the back key goes to the stack's empty-stack handler.
class UITutorialPanel : public SingletonObject<UITutorialPanel> {
public:
    /// The mission that first asks for a review of the game instead of a tutorial.
    static constexpr int64_t GOOGLE_REVIEW_TUTORIAL_ID = 36000;
    /// How far the description box stands off the highlight.
    static constexpr float DESC_OFFSET = 300;

    void Show(bool showGoogleReview);
    void Hide();
    void MoveNextTutorial();

    /// Null for no object.
    Node* CreateObject(Node* obj);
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

    void Bind(Bindings& b) override;

private:
    Routine ShowRoutine();
    void ShowFirstPage(TrainingMissionType type);
    void RunPage(TrainingMissionType type, int page);

    /// Closes the tab when it is the open one, so that the player has to press it, and highlights it.
    void HighlightTab(MainTabType tab);
    /// Highlights the named control, and ends the tutorial when it is not on screen.
    void HighlightOrHide(std::string_view name);
    /// Presses the control of the latest highlight on the player's behalf.
    void PressRemembered();
    /// Highlights the menu tab's entry, pressed as the screen behind it opens.
    void HighlightQuickMenu(QuickMenuType type);
    void OnSkipTutoBtnClick();

    Ref<Node> RootTutorialObj;
    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<RectTransform> DescRt;
    Ref<Node> RootCopiedObj;
    TemplateRef FingerObj;
    TemplateRef Deem;
    Ref<Node> skipTutoBtn;

    int64_t trainingMissionId = 0;
    int tutorialPage = 0;
    int maxTutorialPage = 0;
    Ref<Node> tutoDeem;
    std::vector<Ref<Node>> tutorialObjs;
    Ref<Node> copiedObject;
    /// The control that the latest highlight copies, for pages that press it on the player's behalf.
    Ref<Node> rememberedControl;
    RoutineSlot showRoutine;
};

}  // namespace ember
