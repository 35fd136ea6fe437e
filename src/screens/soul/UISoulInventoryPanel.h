#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::Player {
class SoulCache;
class WingCache;
class EgoCache;
}  // namespace ember::Player

namespace ember {

class DemonPowerCard;
class Image;
class UIButton;
class UIReuseScrollView;
class UITabButton;
class ViewEgoSlot;
class ViewSoulSlot;
class ViewWingSlot;

/// The souls, wings and egos of the game, each opening its info popup, with the way to the demon deal, wing
/// and ego, and the looks that the character wears, chosen over a live preview and saved on the server.
class UISoulInventoryPanel : public UIManagedPanel {
public:
    enum class TabType {
        SOUL = 0,
        WING = 1,
        EGO = 2,
        APPEARANCE = 3,
        NONE = 4
    };
    enum class AppearanceTabType {
        SOUL = 0,
        WING = 1,
        EGO = 2
    };

    /// Shows the default look of a kind: the look of what is equipped.
    static constexpr int DEFAULT_LOOK = -2;
    /// Hides the kind's model.
    static constexpr int NO_LOOK = -1;

    /// On the soul tab; `callbacks` are those of the panel stack.
    void Open(PanelCallbacks callbacks = {});
    void SetUI();
    /// Builds the tab shown anew; `reset` scrolls its list to the start.
    void RefreshUI(bool reset);
    void OnTabBtnClick(int index);
    void OnAppearanceTabBtnClick(int index);
    /// Whether a look picked on the appearance tab differs from the one worn.
    bool CheckSave() const;
    Task<bool> TrySaveAsync();

    UIReuseScrollView& SoulListView() const;
    const std::vector<std::shared_ptr<Player::SoulCache>>& SoulCaches() const { return _soulCaches; }
    TabType CurTabType() const { return curTabType; }
    AppearanceTabType CurAppearanceTabType() const { return curAppearanceTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    /// The tab's cards, or the looks that can be worn, as the models have them; the tab, the looks chosen and
    /// not yet saved, the lists' places and the preview stay.
    void Redraw() override;

private:
    void OnCloseBtnClick();
    void OnHelpBtnClick();
    void OnStatBtnClick();
    void OnOrbStatBtnClick();
    void OnDemonDealBtnClick();
    void OnDemonWingBtnClick();
    void OnDemonEgoBtnClick();
    void OnAppearanceSaveBtnClick();

    void SwitchTab(TabType tab);
    Task<> SaveThenSwitch(TabType tab);
    Task<> SaveThenClose();
    void AskToSave(TabType next);
    void ShowTabVisibility();
    /// The cards of the soul, wing or ego tab; `reset` scrolls the list to the start.
    void DrawCards(bool reset);
    void BuildRows();
    void RefreshAppearance();
    /// The list of looks, without the preview.
    void DrawAppearanceRows();
    void ShowPreview();
    /// The character and the three looks that the preview wears, a default look being what is equipped.
    std::array<int, 4> PreviewLooks() const;
    void BuildAppearanceRows();

    void OnUpdateSoul(int index, ViewSoulSlot& card);
    void OnUpdateWing(int index, ViewWingSlot& card);
    void OnUpdateEgo(int index, ViewEgoSlot& card);
    void OnUpdateSoulLook(int index, ViewSoulSlot& card);
    void OnUpdateWingLook(int index, ViewWingSlot& card);
    void OnUpdateEgoLook(int index, ViewEgoSlot& card);
    int SoulCount() const { return static_cast<int>(_soulCaches.size()); }
    int WingCount() const { return static_cast<int>(_wingCaches.size()); }
    int EgoCount() const { return static_cast<int>(_egoCaches.size()); }
    int SoulLookCount() const { return static_cast<int>(_soulAppearanceCaches.size()); }
    int WingLookCount() const { return static_cast<int>(_wingAppearanceCaches.size()); }
    int EgoLookCount() const { return static_cast<int>(_egoAppearanceCaches.size()); }
    void ChooseLook(int& pendingLook, int look);

    std::vector<Ref<UITabButton>> _uITabButtons;
    Ref<UIReuseScrollView> _soulListView;
    Ref<UIReuseScrollView> _wingListView;
    Ref<UIReuseScrollView> _egoListView;
    Ref<Node> _goSoulEmpty;
    Ref<Node> _goWingLock;
    Ref<Node> _goEgoLock;
    Ref<Node> _buttonDemonDeal;
    Ref<Node> _buttonDemonWing;
    Ref<Node> _buttonDemonEgo;
    Ref<Node> _buttonStat;
    Ref<Node> _buttonOrbStat;
    Ref<Image> _characterImage;
    Ref<Node> _goAppearanceWrap;
    Ref<Node> _buttonAppearanceSave;
    Ref<UIReuseScrollView> _soulAppearanceReuseScrollView;
    Ref<UIReuseScrollView> _wingAppearanceReuseScrollView;
    Ref<UIReuseScrollView> _egoAppearanceReuseScrollView;
    std::vector<Ref<UITabButton>> _uITabButtonAppearances;
    Ref<Node> _goSoulAppearanceEmpty;
    Ref<Node> _goWingAppearanceEmpty;
    Ref<Node> _goEgoAppearanceEmpty;

    TabType curTabType = TabType::SOUL;
    AppearanceTabType curAppearanceTabType = AppearanceTabType::SOUL;
    std::vector<std::shared_ptr<Player::SoulCache>> _soulCaches;
    std::vector<std::shared_ptr<Player::WingCache>> _wingCaches;
    std::vector<std::shared_ptr<Player::EgoCache>> _egoCaches;
    std::vector<std::shared_ptr<Player::SoulCache>> _soulAppearanceCaches;
    std::vector<std::shared_ptr<Player::WingCache>> _wingAppearanceCaches;
    std::vector<std::shared_ptr<Player::EgoCache>> _egoAppearanceCaches;
    int _soulAppearanceId = DEFAULT_LOOK;
    int _wingAppearanceId = DEFAULT_LOOK;
    int _egoAppearanceId = DEFAULT_LOOK;
    /// What the preview was last posed with.
    std::optional<std::array<int, 4>> _previewLooks;
};

}  // namespace ember
