#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class AlchemyCache;
}

class Button;
class Image;
class Text;
class TextInput;
class UIItemSlot;
class UIReuseScrollView;
class ViewBossDollUpgradeMaterialItemSlot;

/// A result box of a recipe: one item, or a list of them when the result has several.
class ViewAlchemyItemSlot : public Component {
public:
    ViewAlchemyItemSlot& SetTextTitle(std::string_view text);
    ViewAlchemyItemSlot& SetActive(bool active);
    ViewAlchemyItemSlot& SetActiveItemName(bool active);

    Ref<UIItemSlot> UIItemSlot;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
};

/// Crafts one recipe: its result and great-success result, the experience, how many times, and the materials
/// against what the player holds, with the orbs it consumes chosen in a picker. A confirmed craft counts down
/// a moment, during which it can still be cancelled, and then goes to the server.
class UIAlchemyDetailPopup : public UIManagedPanel {
public:
    void Open(std::shared_ptr<Player::AlchemyCache> alchemyCache);
    /// Draws it anew with the count back at one, as an opening or a change of the chosen orbs does.
    void SetUI();
    /// Takes the count as typed, kept within 1 and the most that the materials cover.
    void RefreshUI(const std::string& count);
    int GetMaxCount() const;
    void TryMinus();
    void TryPlus();
    void TryMin();
    void TryMax();
    void OnClickDuctility();
    void OnClickRateInfo();
    void OnClickCancel();

    int CurrentCount() const { return _currentCount; }
    bool IsDuctility() const { return _isDuctility; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The recipe's results, what is left of it today and the materials against what is held; the count
    /// stays within what they now cover, and a countdown in flight runs on.
    void Redraw() override;

private:
    void Init();
    void ShowRecipe();
    void ShowResults(const std::vector<vantel::MailBundleDto>& results, ViewAlchemyItemSlot& single,
                     Node& listWrap, const std::vector<Ref<UIItemSlot>>& list);
    void ShowGreatSuccess();
    void SetDuctilityUI();
    void SetCount(int count);
    /// The carriage that a carriage row takes, or null when there is none.
    int CarriageIdOf(size_t row, const vantel::MailBundleDto& entry);
    int CarriageCountOf(size_t row, const vantel::MailBundleDto& entry) const;
    bool Covers(size_t row, const vantel::MailBundleDto& entry, int crafts) const;
    int ChosenOrbCount() const;
    void DuctilityRoutine();
    Task<> Timer(CancellationToken token);
    Task<> TryDuctilityAsync();
    void OnUpdateItem(int index, ViewBossDollUpgradeMaterialItemSlot& slot);
    void ShowItemRow(const vantel::MailBundleDto& entry, int64_t need,
                     ViewBossDollUpgradeMaterialItemSlot& slot);
    void ShowUnknownOrbRow(int64_t need, ViewBossDollUpgradeMaterialItemSlot& slot);
    void ShowOrbRow(int index, const vantel::MailBundleDto& entry, int64_t need,
                    ViewBossDollUpgradeMaterialItemSlot& slot);
    void ShowCarriageRow(int index, const vantel::MailBundleDto& entry, int64_t need,
                         ViewBossDollUpgradeMaterialItemSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(_mailBundleDtos.size()); }

    Ref<Text> _textTitle;
    Ref<ViewAlchemyItemSlot> _leftViewAlchemyItemSlot;
    Ref<ViewAlchemyItemSlot> _rightViewAlchemyItemSlot;
    Ref<Node> _goLeftItemList;
    std::vector<Ref<UIItemSlot>> _leftItemList;
    Ref<Node> _goRightItemList;
    std::vector<Ref<UIItemSlot>> _rightItemList;
    Ref<Node> _goExpWrap;
    Ref<Text> _textExp;
    Ref<TextInput> _inputFieldCount;
    Ref<Button> _buttonMin;
    Ref<Button> _buttonMinus;
    Ref<Button> _buttonPlus;
    Ref<Button> _buttonMax;
    Ref<UIReuseScrollView> _materialListView;
    Ref<Node> _goDuctility;
    Ref<Node> _goCancel;
    Ref<Text> _textDuctilityCount;
    Ref<Image> _imageCancelBar;

    std::shared_ptr<Player::AlchemyCache> _alchemyCache;
    std::vector<vantel::MailBundleDto> _mailBundleDtos;
    int _currentCount = 1;
    bool _isDuctility = false;
    CancellationSource _timerCts;
    bool _isInitialized = false;
};

}  // namespace ember
