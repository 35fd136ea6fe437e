#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIAidePanelAidePage;
class UIAidePanelPotionPage;
class UIArtifactGroupSlot;
class UIArtifactSlotTypeA;
class UIArtifactSlotTypeB;
class UIButton;
class UIReddot;
class UIReuseScrollView;
class UITabButton;

/// An aide's row in the list: its level, its five artifact slots and a gauge of its level.
class UIAidePanelAideSlot : public Component {
public:
    using ClickAction = std::function<void(UIAidePanelAideSlot&, int slotIndex, bool openPopup)>;

    void SetUI(int64_t aideId, ClickAction click);
    void OnInfoBtnClick();

    int64_t AideId = 0;

    void Bind(Bindings& b) override;

private:
    void OnArtifactSlotClick(UIArtifactSlotTypeA& slot);

    Ref<Image> IconImage;
    Ref<Text> NameText;
    std::vector<Ref<UIArtifactSlotTypeA>> SlotList;
    Ref<Node> GaugeObj;
    Ref<Node> GaugeRt;
    Ref<UIButton> InfoBtn;
    Ref<Node> CoverObj;
    Ref<Node> LevelUpReddot;

    ClickAction onInfoBtnClick;
};

/// A compact aide card: portrait, name and level, dimmed until the aide is open.
class UIAideSlot : public Component {
public:
    using ClickAction = std::function<void(UIAideSlot&)>;

    void SetUI(int64_t aideId, ClickAction click);
    void OnClick();

    int64_t Id = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> LevelText;
    Ref<Text> NameText;
    Ref<Node> CoverObj;

    ClickAction onClick;
};

/// The aides, in three tabs: the list of aides, each opening its own page; every artifact group with a
/// compose-all; and the potions. Aides open one after the other, as each reaches its top level.
class UIAidePanel : public UIManagedPanel {
public:
    enum class TabType {
        AIDE = 0,
        ARTIFACT = 1,
        POTION = 2
    };

    void SetUI();
    void RefreshUI(bool reset);

    TabType CurTabType() const { return curTabType; }

    void Bind(Bindings& b) override;

    void OnBackBtnClick() override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The tab's rows, the aide's page when one is open, and the potions while none is brewing, as the state
    /// has them; the tab, the page and the lists' places stay.
    void Redraw() override;

private:
    void ShowTopBar();
    void ShowPage(TabType tab);
    void ScrollToOpenAide();
    bool IsPotionUpgrading() const;
    bool CanComposeAny() const;
    bool IsLocked() const;

    void OnUpdateAideSlot(int index, UIAidePanelAideSlot& slot);
    void OnUpdateGroupSlot(int index, UIArtifactGroupSlot& slot);
    void OnTabBtnClick(int index);
    void OnAideSlotClick(UIAidePanelAideSlot& slot, int slotIndex, bool openPopup);
    void OnArtifactSlotClick(UIArtifactSlotTypeB& slot);
    void OnComposeAllBtnClick();
    void ComposeAllArtifact();
    void OnInfoBtnClick();
    void OnClickAutoEquip();

    Ref<Node> SelectPage;
    Ref<UIAidePanelAidePage> AidePage;
    Ref<Node> ArtifactPage;
    Ref<UIAidePanelPotionPage> PotionPage;
    Ref<Node> TabObj;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIReuseScrollView> AideListView;
    Ref<Node> AideListViewContent;
    Ref<UIReuseScrollView> ArtifactListView;
    Ref<UIButton> ComposeAllBtn;
    float aideMoveRatioOffset = 0;

    TabType curTabType = TabType::AIDE;
    std::vector<int64_t> sortedAideIdList;
    std::vector<int> sortedArtifactGroupNoList;
};

}  // namespace ember
