#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class WrapperCache;
}

class Image;
class Text;
class ViewHiddenTempleAltar;

/// The hidden temple, one page of altars at a time: the page's name, what opens it, how far its altars are
/// raised and the altars with their fires; a tap on an altar opens its offering. The page shown last is
/// kept, as long as it is open.
class UIHiddenTemplePanel : public UIManagedPanel {
public:
    void Open();
    /// Moves that many pages on, within the temple; a page that is open is remembered.
    void ChangeTab(int changeValue);
    void UpdateView();

    int CurrentPage() const { return _currentWrapperTabIndex; }

    void Bind(Bindings& b) override;

protected:
    /// The page's name, lock, progress and its altars' levels; the page stays.
    void Redraw() override;

private:
    void ShowClosedPage(const Player::WrapperCache& wrapper);
    void ShowOpenPage(const Player::WrapperCache& wrapper);
    void OnClickStat();
    void OnClickHelp();
    void OnClickLeft();
    void OnClickRight();

    std::vector<Ref<ViewHiddenTempleAltar>> _viewHiddenTempleAltars;
    Ref<Image> _imageProgress;
    Ref<Text> _textProgress;
    Ref<Text> _textTempleName;
    Ref<Text> _textWrapperDescription;
    Ref<Node> _buttonLeft;
    Ref<Node> _buttonRight;

    int _currentWrapperTabIndex = 0;
    /// Drawn only once an opening has chosen its page.
    bool _isOpened = false;
};

}  // namespace ember
