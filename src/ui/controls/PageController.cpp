/*
 * Pages a list: ViewPage holds the label and the two arrows, while PageController keeps the
 * current page and tells its owner which one to show. An arrow click goes through the view's
 * onMove to MovePage, which keeps the page in range, and on to OnUpdatePage, which updates the
 * view and then calls the page handler. Initialize must come first, since it supplies the view,
 * the counts and the handlers. Pages are counted from 0 but shown from 1.
 */
#include "ui/controls/PageController.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewPage);

void ViewPage::SetPage(const std::string& label, bool hasPrevious, bool hasNext) {
    pageText->SetText(label);
    leftButton->GetNode().SetActive(hasPrevious);
    rightButton->GetNode().SetActive(hasNext);
}

ViewPage& ViewPage::SetText(std::string_view format, int page) {
    return SetText(Localization::Dev(format, std::max(page, 1)));
}

ViewPage& ViewPage::SetText(std::string_view text) {
    if (pageText->GetText() != text) {
        pageText->SetText(text);
    }
    return *this;
}

namespace {

// The subscription calls the handler through a reference to the slot, so the slot must live as
// long as the subscription. Clearing removes every subscriber of the button, including the one
// that OnStart adds, so an empty handler leaves it with none.
void ReplaceHandlers(Component& owner, Button& button, std::function<void()>& slot,
                     std::function<void()> handler) {
    slot = std::move(handler);
    button.clicked.Clear();
    if (slot) {
        button.clicked.Subscribe(&owner, [&slot] { slot(); });
    }
}

}  // namespace

ViewPage& ViewPage::SetOnClickLeft(OnClick handler) {
    ReplaceHandlers(*this, *leftButton, onClickLeft, std::move(handler));
    return *this;
}

ViewPage& ViewPage::SetOnClickRight(OnClick handler) {
    ReplaceHandlers(*this, *rightButton, onClickRight, std::move(handler));
    return *this;
}

ViewPage& ViewPage::SetActiveButtonLeft(bool active) {
    leftButton->GetNode().SetActive(active);
    return *this;
}

ViewPage& ViewPage::SetActiveButtonRight(bool active) {
    rightButton->GetNode().SetActive(active);
    return *this;
}

ViewPage& ViewPage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewPage::Bind(Bindings& b) {
    b("pageText", pageText);
    b("leftButton", leftButton);
    b("rightButton", rightButton);
}

void ViewPage::OnStart() {
    leftButton->clicked.Subscribe(this, &ViewPage::OnLeft);
    rightButton->clicked.Subscribe(this, &ViewPage::OnRight);
}

void ViewPage::OnLeft() {
    if (onMove) {
        onMove(-1);
    }
}

void ViewPage::OnRight() {
    if (onMove) {
        onMove(+1);
    }
}

PageController::~PageController() {
    // The view may outlive the screen that pages it; its arrows must not reach back into a dead one.
    if (view) {
        view->SetOnMove({});
    }
}

void PageController::Initialize(Ref<ViewPage> pageView, int total, int pages, int page, PageHandler onUpdate,
                                EmptyHandler onEmpty, std::string format) {
    view = pageView;
    totalCount = total;
    pageCount = std::max(pages, 0);
    onUpdatePage = std::move(onUpdate);
    if (onEmpty) {
        onEmpty(totalCount < 1);
    }
    currentPage = StartPage(page);
    pageFormat = format.empty() ? DEFAULT_FORMAT : std::move(format);
    view->SetOnMove([this](int step) { MovePage(step); });
    // Comes last because it calls the page handler at once, which needs the view, the format and
    // the start page in place.
    OnUpdatePage(currentPage);
}

int PageController::StartPage(int page) const {
    // A start before the first page opens the last one.
    if (page < 0) {
        return std::max(LastPage(), 0);
    }
    return std::min(page, LastPage());
}

// The upper bound is raised to 0 because std::clamp requires it to be no lower than the lower
// bound, even without pages.
void PageController::MovePage(int step) {
    // An arrow at the edge stays on its page and reports it again, which refreshes the list.
    OnUpdatePage(std::clamp(currentPage + step, 0, std::max(LastPage(), 0)));
}

void PageController::OnUpdatePage(int page) {
    currentPage = page;
    const int shown = std::max(currentPage + 1, 1);
    view->SetPage(Localization::Dev(pageFormat, shown), currentPage > 0, currentPage + 1 < pageCount);
    if (onUpdatePage) {
        onUpdatePage(currentPage);
    }
}

// With a page size of 10, 21 rows give 20 / 10 + 1 = 3 pages, and 20 rows give 19 / 10 + 1 = 2.
int PageController::PagesFor(int totalCount, int pageSize) {
    if (totalCount <= 0 || pageSize <= 0) {
        return 0;
    }
    // Rounded up without adding first, which would overflow near the largest count.
    return (totalCount - 1) / pageSize + 1;
}

}  // namespace ember
