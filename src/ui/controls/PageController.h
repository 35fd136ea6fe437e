#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Ref.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;

/// A page label between a left and a right arrow. It shows what `PageController` tells it and hands the
/// arrows' taps back to it.
class ViewPage : public Component {
public:
    /// -1 for the left arrow, +1 for the right.
    using MoveHandler = std::function<void(int step)>;

    using OnClick = std::function<void()>;

    void SetPage(const std::string& label, bool hasPrevious, bool hasNext);
    void SetOnMove(MoveHandler handler) { onMove = std::move(handler); }

    // For a screen that drives the widget itself. Setters chain.
    /// The format applied to the page number, a number below 2 shown as 1.
    ViewPage& SetText(std::string_view format, int page);
    ViewPage& SetText(std::string_view text);
    /// The arrow's only handler, in place of the controller's move; none for null.
    ViewPage& SetOnClickLeft(OnClick handler);
    ViewPage& SetOnClickRight(OnClick handler);
    ViewPage& SetActiveButtonLeft(bool active);
    ViewPage& SetActiveButtonRight(bool active);
    ViewPage& SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    void OnStart() override;
    void OnLeft();
    void OnRight();

    Ref<Text> pageText;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    MoveHandler onMove;
    OnClick onClickLeft;
    OnClick onClickRight;
};

/// Paging over a list that the server serves page by page. Pages count from 0; the label shows them from 1.
class PageController {
public:
    static constexpr int NO_PAGE = -1;
    static constexpr const char* DEFAULT_FORMAT = "{0}";

    using PageHandler = std::function<void(int page)>;
    /// True when the list holds nothing.
    using EmptyHandler = std::function<void(bool isEmpty)>;

    PageController() = default;
    PageController(const PageController&) = delete;
    PageController& operator=(const PageController&) = delete;
    ~PageController();

    /// Keeps the view and the page handler, tells `onEmpty` once whether there is nothing to page, then
    /// draws and reports the start page: clamped to the last page (`NO_PAGE` when there are no pages), and
    /// the last page for a start below 0.
    void Initialize(Ref<ViewPage> view, int totalCount, int pageCount, int currentPage,
                    PageHandler onUpdatePage, EmptyHandler onEmpty = {}, std::string pageFormat = {});

    /// One page back or on, kept within range; reported even when it stays put, as the arrows are.
    void MovePage(int step);
    /// Moves to that page, draws it and reports it.
    void OnUpdatePage(int page);
    /// Only remembers the page: nothing is drawn or reported.
    void SetCurrentPage(int page) { currentPage = page; }

    int CurrentPage() const { return currentPage; }
    int PageCount() const { return pageCount; }
    int TotalCount() const { return totalCount; }

    /// `totalCount` items in pages of `pageSize`, the last one partly filled.
    static int PagesFor(int totalCount, int pageSize);

private:
    int LastPage() const { return pageCount - 1; }
    int StartPage(int page) const;

    Ref<ViewPage> view;
    int totalCount = 0;
    int pageCount = 0;
    int currentPage = NO_PAGE;
    PageHandler onUpdatePage;
    std::string pageFormat = DEFAULT_FORMAT;
};

}  // namespace ember
