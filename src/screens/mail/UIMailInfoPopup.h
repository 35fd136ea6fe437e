#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "player/records/UserMailInfo.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UIMailInfoPopupSlot;
class UIReuseScrollView;

/// The mailbox: the mails that the backend holds for the character, each with one reward, taken one by one
/// or all at once. The list is never kept: it is asked for at every opening and comes back with every
/// receipt.
class UIMailInfoPopup : public UIManagedPanel {
public:
    void RefreshUI(bool reset);
    Task<> AsyncRefreshUI(bool reset);
    Task<> AsyncReceiveMailList(std::vector<int> ids, bool reset);

    void OnReceiveMailBtnClick(UIMailInfoPopupSlot& slot);
    void OnReceiveAllBtnClick();

    const std::vector<UserMailInfo>& Mails() const { return sortedMailList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void OnUpdateItem(int index, UIMailInfoPopupSlot& slot);
    void ShowList(bool reset);
    /// A refused list says so and closes the mailbox.
    void GoBackRefused();
    /// Grants what a receive whose answer was lost handed over.
    void SettleOpenReceipt() const;
    bool IsOrbBagFull(const UserMailInfo& mail) const;
    bool IsBeastDemonBagFull(const UserMailInfo& mail) const;

    Ref<UIReuseScrollView> MailListView;
    Ref<Text> EmptyMailText;
    Ref<UIButton> ReceiveAllBtn;

    std::vector<UserMailInfo> sortedMailList;
    // Whether the server answered the last refresh; a refused one says nothing of what waits.
    bool isListKnown = false;
};

}  // namespace ember
