/*
 * Draws the temple one page at a time and opens an altar's popup on a tap. Open and the arrows go
 * through ChangeTab, which clamps the page index, saves it in the user's flags if that page is
 * unlocked and calls UpdateView. UpdateView hides the altar views and then hands the page to
 * ShowClosedPage or ShowOpenPage, which turn on the ones they fill. The pages share one set of
 * altar views, so both drawing paths must overwrite whatever the other may have left, the tap
 * handler included.
 */
#include "screens/hidden_temple/UIHiddenTemplePanel.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/hidden_temple/UIHiddenTempleDetailPopup.h"
#include "screens/hidden_temple/ViewHiddenTempleAltar.h"
#include "tables/shared/ContentsOpenType.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using Player::AltarCache;
using Player::HiddenTemple;
using Player::WrapperCache;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{15630};
constexpr TextId LAST_PAGE_TEXT{11734};
constexpr TextId PROGRESS_TEXT{15647};
constexpr TextId OPENS_AFTER_TEXT{15739};
constexpr const char* HIDDEN_NAME = "????";
constexpr const char* HIDDEN_PREVIOUS_NAME = "???";
/// A page whose share is above the whole previous page never opens, so it names no condition.
constexpr float WHOLE_PAGE = 1.0F;
// Turns a whole percentage into the bar's fill: 45 becomes 0.45.
constexpr float PERCENT_TO_FILL = 0.01F;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

int PageCount() {
    return static_cast<int>(HiddenTemple::WrapperCaches->size());
}

// Tells what opens a locked page. A share of 0.5 names the previous page and the share needed; a
// share of 1.5, or no previous page, gives only HIDDEN_NAME. A share of exactly 1 still names the
// condition.
std::string ClosedDescription(const WrapperCache& wrapper) {
    const std::shared_ptr<WrapperCache> previous = wrapper.TryGetPreWrapper();
    if (wrapper.UnlockPreWrapperProgress() > WHOLE_PAGE || !previous) {
        return HIDDEN_NAME;
    }
    // A previous page that is itself locked does not give its name away here.
    const std::string previousName = previous->GetIsLocked() ? HIDDEN_PREVIOUS_NAME : previous->Name();
    return Localization::Dev(OPENS_AFTER_TEXT, previousName,
                             Format("{0:0%}", wrapper.UnlockPreWrapperProgress()));
}

}  // namespace

REGISTER_COMPONENT(UIHiddenTemplePanel);

void UIHiddenTemplePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewHiddenTempleAltars", _viewHiddenTempleAltars);
    b("_imageProgress", _imageProgress);
    b("_textProgress", _textProgress);
    b("_textTempleName", _textTempleName);
    b("_textWrapperDescription", _textWrapperDescription);
    b("_buttonLeft", _buttonLeft);
    b("_buttonRight", _buttonRight);
    b.Handler("OnClickStat", &UIHiddenTemplePanel::OnClickStat);
    b.Handler("OnClickHelp", &UIHiddenTemplePanel::OnClickHelp);
    b.Handler("OnClickLeft", &UIHiddenTemplePanel::OnClickLeft);
    b.Handler("OnClickRight", &UIHiddenTemplePanel::OnClickRight);
}

// Draws page 0 first, so the panel has content when it is pushed, and moves to the remembered page
// at the end.
void UIHiddenTemplePanel::Open() {
    _isOpened = true;
    _currentWrapperTabIndex = 0;
    UpdateView();
    UIPanelStackManager::Instance().PushPanel(this);
    User().Flags().AddShowContents(ContentsOpenType::HIDDENTEMPLE);
    User().ContentsPopups().ShowAlchemyContentsPopup();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::HIDDENTEMPLE), false);
    // ChangeTab takes a step, not a page, hence the subtraction: from page 0, a saved page 2 gives
    // a step of 2. Going through ChangeTab also clamps a saved page that lies past the last one.
    ChangeTab(User().Flags().GetHiddenTemplePage() - _currentWrapperTabIndex);
}

void UIHiddenTemplePanel::Redraw() {
    if (_isOpened) {
        UpdateView();
    }
}

void UIHiddenTemplePanel::ChangeTab(int changeValue) {
    // With three pages, a step of 1 from page 2 stays on 2. The inner max keeps the upper bound at
    // 0 when there are no pages, since std::clamp needs bounds in order.
    _currentWrapperTabIndex =
        std::clamp(_currentWrapperTabIndex + changeValue, 0, std::max(PageCount() - 1, 0));
    // The index test guards the lookup when there are no pages, as the index is then 0. A locked
    // page can be looked at but is not saved, so the next opening returns to the page saved before
    // it.
    if (_currentWrapperTabIndex < PageCount() &&
        !(*HiddenTemple::WrapperCaches)[static_cast<size_t>(_currentWrapperTabIndex)]->GetIsLocked()) {
        User().Flags().SetHiddenTemplePage(_currentWrapperTabIndex);
    }
    UpdateView();
}

void UIHiddenTemplePanel::UpdateView() {
    _buttonLeft->SetActive(_currentWrapperTabIndex > 0);
    // The right arrow stays on even at the last page, where OnClickRight answers with a notice.
    _buttonRight->SetActive(true);
    // Hiding all the views first keeps altars of the page shown before from staying on when this
    // page has fewer.
    for (const Ref<ViewHiddenTempleAltar>& view : _viewHiddenTempleAltars) {
        view->GetNode().SetActive(false);
    }
    if (_currentWrapperTabIndex >= PageCount()) {
        return;
    }
    const WrapperCache& wrapper =
        *(*HiddenTemple::WrapperCaches)[static_cast<size_t>(_currentWrapperTabIndex)];
    if (wrapper.GetIsLocked()) {
        ShowClosedPage(wrapper);
    } else {
        ShowOpenPage(wrapper);
    }
}

void UIHiddenTemplePanel::ShowClosedPage(const WrapperCache& wrapper) {
    _textTempleName->SetText(HIDDEN_NAME);
    _textWrapperDescription->SetText(ClosedDescription(wrapper));
    _imageProgress->SetFillAmount(0);
    _textProgress->SetText(Localization::Dev(PROGRESS_TEXT, 0));
    const std::vector<int>& altarIds = wrapper.AltarIds();
    // Stops at the shorter of the two lists, so ids without a view are not drawn.
    for (size_t i = 0; i < altarIds.size() && i < _viewHiddenTempleAltars.size(); ++i) {
        const std::shared_ptr<AltarCache>* altar = HiddenTemple::AltarCaches->Find(altarIds[i]);
        // An unknown id leaves its own view hidden; the altars after it keep their places.
        if (!altar) {
            continue;
        }
        ViewHiddenTempleAltar& view = *_viewHiddenTempleAltars[i];
        // Also drops the tap handler that an open page may have set on this same view.
        view.SetClosed();
        view.SetAltarIcon((*altar)->IconResName());
        view.GetNode().SetActive(true);
    }
}

void UIHiddenTemplePanel::ShowOpenPage(const WrapperCache& wrapper) {
    _textTempleName->SetText(wrapper.Name());
    _textWrapperDescription->SetText(wrapper.Description());
    const int percentage = wrapper.GetPerfectionPercentage();
    // The bar is held within 0 and 1, while the text below shows the percentage as it came.
    _imageProgress->SetFillAmount(std::clamp(static_cast<float>(percentage) * PERCENT_TO_FILL, 0.0F, 1.0F));
    _textProgress->SetText(Localization::Dev(PROGRESS_TEXT, percentage));
    const std::vector<int>& altarIds = wrapper.AltarIds();
    for (size_t i = 0; i < altarIds.size() && i < _viewHiddenTempleAltars.size(); ++i) {
        const std::shared_ptr<AltarCache>* found = HiddenTemple::AltarCaches->Find(altarIds[i]);
        if (!found) {
            continue;
        }
        const std::shared_ptr<AltarCache> altar = *found;
        ViewHiddenTempleAltar& view = *_viewHiddenTempleAltars[i];
        // The handler owns copies of the altar pointer and the id list, so it does not depend on
        // the wrapper later. The index is the place in altarIds, with skipped ids counted, which
        // is what the popup expects.
        view.SetOnClick([altar, index = static_cast<int>(i), altarIds] {
            if (Ref<UIHiddenTempleDetailPopup> popup = UIManagedPanel::Get<UIHiddenTempleDetailPopup>()) {
                popup->Open(altar, index, altarIds, true);
            }
        });
        view.SetLabel(altar->Name());
        view.SetLevel(altar->UpgradeCount(), altar->MaxLevel());
        view.SetAltarIcon(altar->IconResName());
        view.GetNode().SetActive(true);
    }
}

void UIHiddenTemplePanel::OnClickStat() {
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetDetailHiddenTempleStatUI();
    }
}

void UIHiddenTemplePanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIHiddenTemplePanel::OnClickLeft() {
    ChangeTab(-1);
}

void UIHiddenTemplePanel::OnClickRight() {
    // Without this test ChangeTab would clamp the step and redraw the same page without a word.
    // With no pages the test holds too, since 0 is above -1.
    if (_currentWrapperTabIndex >= PageCount() - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_PAGE_TEXT);
        return;
    }
    ChangeTab(1);
}

}  // namespace ember
