#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "screens/news/GameArticleRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class LinearLayout;
class RectTransform;
class ScrollView;
class Text;
class UIReuseScrollView;
class UITimedealTabSlot;

/// One article of the news catalog: its date, title, flag and unread mark.
class UIArticleCatalogSlot : public Component {
public:
    UIArticleCatalogSlot& SetTextDate(std::string_view text);
    UIArticleCatalogSlot& SetTextTitle(std::string_view text);
    UIArticleCatalogSlot& SetTextState(std::string_view text);
    UIArticleCatalogSlot& SetActiveReddot(bool active);
    UIArticleCatalogSlot& SetActive(bool active);
    UIArticleCatalogSlot& SetOnClick(std::function<void()> onClick);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textDate;
    Ref<Text> _textTitle;
    Ref<Node> _goReddot;
    Ref<Node> _goWrapper;
    Ref<Button> _buttonDetail;
    Ref<Text> _textState;
};

/// One block of an article: a text, a picture or a link.
class UIArticleContentSlot : public Component {
public:
    /// The block keeps the picture once it is downloaded, so that it comes once for each opening.
    void SetUI(GameArticleContentDto& block);
    void SetImageSprite(Sprite sprite);
    void SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    void OnImageLoaded(GameArticleContentDto& block, bool success, Sprite sprite, float width, float height);

    Ref<Node> _goText;
    Ref<Node> _goImage;
    Ref<Node> _goHyperLinkButton;
    Ref<Text> _textContent;
    Ref<Image> _imageContent;
    Ref<Button> _buttonHyperLink;
    Ref<Text> _textHyperLink;
    Ref<LinearLayout> _verticalLayoutGroup;
    Ref<RectTransform> _layoutElementForImage;
    Ref<RectTransform> _targetRect;
    RoutineSlot imageDownload;
};

/// The news: a catalog of articles in tabs, read from the content storage, and each article's page. It marks
/// what the player has read, which drives the red dots of the catalog, its tabs and the news button.
class UIArticlePopup : public UIManagedPanel {
public:
    /// The largest catalog or article that the board reads; a larger one is damaged or hostile.
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;
    /// The most blocks of one article that it shows.
    static constexpr size_t MAX_BLOCKS = 200;

    void SetCatalog(bool active, bool needForceUpdate);
    void SetArticle(bool active, int id);
    void SetArticleByArticleDto(GameArticleDto& article);
    void RefreshArticleByTab();
    void SetCatalogUIAfterDataLoad();
    void OnUpdateArticlePreview(int index, UIArticleCatalogSlot& row);
    int OnGetArticlePreviewCount() const;
    void OnUpdateArticleTab(int index, UITimedealTabSlot& tab);
    void OnClickBackToArticleCatalog();
    void SetActiveTabWrap(bool active);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void Init();
    void InitCatalogList();
    void OnCatalogLoaded(bool success, const std::string& text);
    void OnArticleLoaded(bool success, const std::string& text);
    void OpenArticle(int id);
    void ShowArticleError();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonBackToCatalog;
    Ref<Node> _goCatalogWrap;
    Ref<Node> _goArticleWrap;
    Ref<Node> _goCatalogScrollViewWrap;
    Ref<Node> _goEmptyCatalogGuide;
    Ref<Node> _goLoadingWrap;
    Ref<Node> _goArticleContentWrap;
    Ref<Node> _goTabWrap;
    Ref<ScrollView> _articleScrollRect;
    TemplateRef _contentSlotTemplate;
    TemplateRef _tabSlotTemplate;
    Ref<Node> _tabSlotRoot;

    std::map<int, GameArticleDto> _cachedArticleDtoDic;
    std::vector<Ref<UIArticleContentSlot>> _articleContentSlots;
    std::vector<Ref<UITimedealTabSlot>> ArticleTabSlots;
    bool isInitialized = false;
    /// The last fetch of the catalog failed, so an empty page says that rather than that there is no news.
    bool catalogFailed = false;
    RoutineSlot catalogDownload;
    RoutineSlot articleDownload;
};

}  // namespace ember
