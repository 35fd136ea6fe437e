#pragma once

#include <functional>
#include <string>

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

    void SetPage(const std::string& label, bool hasPrevious, bool hasNext);
    void SetOnMove(MoveHandler handler) { onMove = std::move(handler); }

    void Bind(Bindings& b) override;

private:
    void OnStart() override;
    void OnLeft();
    void OnRight();

    Ref<Text> pageText;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    MoveHandler onMove;
};

/// Paging over a list that the server serves page by page. Pages count from 0; the label shows them from 1.
class PageController {
public:
    static constexpr int NO_PAGE = -1;
    static constexpr const char* DEFAULT_FORMAT = "{0}";

    using PageHandler = std::function<void(int page)>;
    /// True when there is no page at all.
    using EmptyHandler = std::function<void(bool isEmpty)>;

    PageController() = default;
    PageController(const PageController&) = delete;
    PageController& operator=(const PageController&) = delete;
    ~PageController();

    /// Keeps the view and the handlers, clamps `currentPage` into range (`NO_PAGE` when there are no pages),
    /// then draws and reports it at once.
    void Initialize(Ref<ViewPage> view, int totalCount, int pageCount, int currentPage,
                    PageHandler onUpdatePage, EmptyHandler onEmpty = {}, std::string pageFormat = {});

    /// One page back or on, within range; reported as the arrows are.
    void MovePage(int step);

    int CurrentPage() const { return currentPage; }
    int PageCount() const { return pageCount; }
    int TotalCount() const { return totalCount; }

    /// `totalCount` items in pages of `pageSize`, the last one partly filled.
    static int PagesFor(int totalCount, int pageSize);

private:
    int LastPage() const { return pageCount - 1; }
    void Draw();

    Ref<ViewPage> view;
    int totalCount = 0;
    int pageCount = 0;
    int currentPage = NO_PAGE;
    PageHandler onUpdatePage;
    EmptyHandler onEmpty;
    std::string pageFormat = DEFAULT_FORMAT;
};

}  // namespace ember
