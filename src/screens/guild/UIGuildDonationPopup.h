#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {

namespace vantel {
struct DonationStatusDto;
struct ResponseDonationDto;
}  // namespace vantel

class Button;
class Image;
class Text;
class UIButton;
class UIItemSlot;

/// One kind of donation: its next step's price and rewards, the steps left, and for a paid kind the choice to
/// make them all at once.
class ViewGuildDonationSlot : public Component {
public:
    ViewGuildDonationSlot& SetTextTitle(const std::string& text);
    ViewGuildDonationSlot& SetTextDonation(const std::string& text);
    ViewGuildDonationSlot& SetTextPrice(const std::string& text);
    ViewGuildDonationSlot& SetActive(bool active);
    /// Replaces the batch toggle's action; an empty one leaves it none.
    ViewGuildDonationSlot& SetOnClickCollective(std::function<void()> action);
    ViewGuildDonationSlot& SetActiveCollective(bool active);
    ViewGuildDonationSlot& SetActiveAD(bool active);
    ViewGuildDonationSlot& SetActiveCurrency(bool active);
    ViewGuildDonationSlot& SetActiveCheck(bool active);

    Ref<Image> ImageCostIcon;
    Ref<UIButton> UIButtonDonation;
    std::vector<Ref<UIItemSlot>> UIItemSlots;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Text> _textDonation;
    Ref<Text> _textPrice;
    Ref<Button> _buttonCollective;
    Ref<Node> _goCollective;
    Ref<Node> _goAD;
    Ref<Node> _goCurrency;
    Ref<Node> _goCheck;
};

/// The guild's donations: one row for the advertised ones, one for blue gems and one for red gems, each step
/// made once and rewarded. The server lists the steps; the paid rows may make all that are left in one go,
/// and ask first unless the player silenced the question for that currency.
class UIGuildDonationPopup : public UIManagedPanel {
public:
    void RefreshUI();
    void OnClickDonation(bool isAd, bool isBatch, vantel::DonationStatusDto donationData);
    Task<> AsyncDonation(bool isAd, int costType, int costId, int costValue, bool isBatch, int count);
    void OnRewardResult(const vantel::ResponseDonationDto& donationDto);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// Every row's steps left, price and rewards from the guild's donations as the server last gave them,
    /// and whether a row pays them all at once.
    void Redraw() override { RefreshUI(); }

private:
    /// One kind's steps as the server listed them.
    struct Group {
        std::vector<vantel::DonationStatusDto> steps;
        std::vector<const vantel::DonationStatusDto*> pending;
        const vantel::DonationStatusDto* current = nullptr;
        int batchCost = 0;
    };

    static Group GroupOf(int costId);
    static std::string LeftOfTotal(const Group& group);
    void DrawAdRow(ViewGuildDonationSlot& row);
    void DrawPaidRow(ViewGuildDonationSlot& row, int costId, TextId title, bool isBatch);
    static void ShowRewards(ViewGuildDonationSlot& row,
                            const std::vector<const vantel::DonationStatusDto*>& steps);
    void DonatePaid(vantel::DonationStatusDto step, bool isBatch, int amount, int count);
    void DonateByAd(vantel::DonationStatusDto step);
    static void FlipBatch(int costId);

    std::vector<Ref<ViewGuildDonationSlot>> _viewGuildDonationSlots;
};

/// The question before a paid donation, with a box that silences it for that currency for seven days.
class UIGuildDonationConfirmPopup : public UIConfirmPopup {
public:
    static void Open(const std::string& message, int64_t itemId, BtnType type,
                     std::function<void()> onCenterClick, std::function<void()> onLeftClick,
                     std::function<void()> onRightClick, bool holdOnce);

    void Bind(Bindings& b) override;

private:
    void Show(const std::string& message, int64_t itemId, BtnType type, const ConfirmAnswers& answers);
    void OnClickCheck();

    Ref<Node> _goCheck;
    int64_t itemId = 0;
    bool _isCheck = false;
};

}  // namespace ember
