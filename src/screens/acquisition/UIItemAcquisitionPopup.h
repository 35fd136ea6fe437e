#pragma once

#include <deque>
#include <memory>

#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UITweenAlpha;
class UITweenScale;

/// Celebrates a new companion or a piece of top-grade equipment: one big icon and a title at a time, from a
/// queue, each confirm showing the next.
class UIItemAcquisitionPopup : public UIManagedPanel {
public:
    using Queue = std::deque<vantel::MailBundleDto>;

    /// Queues the reward; it waits its turn while another is shown.
    void Open(const vantel::MailBundleDto& entry);
    /// Takes the caller's own queue, which is emptied as its rewards are shown and when the popup closes.
    void Open(std::shared_ptr<Queue> queue);

    void Init();
    void RefreshUI();
    void OnConfirmBtnClick();

    size_t QueuedCount() const { return _itemQueue->size(); }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    void ShowIfClosed();

    Ref<Text> _textTitle;
    Ref<Image> _imageIcon;
    Ref<UIButton> _buttonConfirm;
    Ref<UITweenScale> _uiTweenScale;
    Ref<UITweenAlpha> _uiTweenAlpha;

    bool _isInitialized = false;
    std::shared_ptr<Queue> _itemQueue = std::make_shared<Queue>();
};

}  // namespace ember
