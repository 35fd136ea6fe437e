/*
 * Runs the news popup: it downloads the catalog, shows its articles by tab and opens a single
 * article as a list of blocks. Each opening fetches the catalog afresh; OnCatalogLoaded passes it
 * to MigrationData and redraws tabs and rows from the shared lists of ArticleBoard. A click on a
 * row marks the article as read and shows its page, from the popup's cache or by download.
 * Catalog, article and loading sign are nodes switched on and off, so the order of SetCatalog and
 * SetArticle matters. Closing the popup marks everything as read.
 */
#include "screens/news/UIArticlePopup.h"

#include <cmath>

#include "core/files/RemoteFile.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/web/WebPages.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LinearLayout.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "screens/news/LocalUserArticleSaveDtoGroup.h"
#include "screens/time_deal/UITimedealTabSlot.h"
#include "sdk/web/VantelManager.h"
#include "session/news/NewsCalls.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId ARTICLE_ERROR_TEXT{11838};
constexpr TextId NO_NEWS_TEXT{987121};
constexpr TextId CATALOG_ERROR_TEXT{987123};
// {0} takes the flag's colour key and {1} its translated label.
constexpr const char* STATE_FORMAT = "<color={0}>{1}</color>";
/// A link block is its label and its address, joined by a comma.
constexpr char LINK_SEPARATOR = ',';
/// The unit of the blank space below a block, in layout pixels.
constexpr float WHITE_SPACE_UNIT = 5;
constexpr Vector2 ARTICLE_TOP{1, 1};

std::string ContentBase() {
    return vantel::VantelManager::Get().SharedStorage().cdnBaseUrl;
}

/// An address of the content storage's own, such as "/terms-of-service", is read below its base.
std::string LinkAddress(const std::string& address) {
    // "/rules" becomes the base followed by "/rules", in the form that InRunLanguage gives it; an
    // address without a leading slash is returned as it is.
    return address.starts_with('/') ? GameVariables::InRunLanguage(ContentBase() + address) : address;
}

/// Damaged or hostile files are turned away whole, before any of them is read.
template <class Record>
Record ReadBounded(const std::string& text) {
    // The size is checked before the parser spends time and memory on the text. The limit is 1 <<
    // 20, or 1048576 bytes, and a file of exactly that size still passes.
    if (text.size() > UIArticlePopup::MAX_FILE_BYTES) {
        throw ParseError("The news file is too large");
    }
    return Json::Parse<Record>(text);
}

GameArticleDto ReadArticle(const std::string& text) {
    GameArticleDto article = ReadBounded<GameArticleDto>(text);
    // The number of blocks is known only after parsing. 200 blocks pass and 201 are refused, which
    // bounds the slots that SetArticleByArticleDto creates.
    if (article.contents.size() > UIArticlePopup::MAX_BLOCKS) {
        throw ParseError("The article has too many blocks");
    }
    for (GameArticleContentDto& block : article.contents) {
        // Only text blocks are changed, since the content of pictures and links holds addresses.
        // It is done before the article is cached, so showing it again does not repeat it.
        if (block.type == ArticleContentType::Text) {
            block.content = LocalizationReader::ChangeGameName(block.content);
        }
    }
    return article;
}

/// The flag of a state, or the first one for a state that the table does not have.
const vantel::ArticleFlagData* FlagOf(int state) {
    const auto& flags = SharedData().articleFlagData;
    if (flags.empty()) {
        return nullptr;
    }
    // With three flags, states 0 to 2 take their own and both -1 and 5 take the first. The pointer
    // leads into the shared table and is null only when that table is empty.
    return &flags[state >= 0 && state < std::ssize(flags) ? state : 0];
}

/// What a catalog changes, kept so that one that fails halfway changes nothing.
struct ReadState {
    // These initialisers copy the live state when the object is made, so it has to be created
    // before MigrationData runs.
    std::optional<OrderedMap<int, ArticleBoard::PreviewList>> lists =
        *ArticleBoard::ArticlePreviewListByTabDic;
    std::vector<ArticleSaveDto> dtos = LocalUserArticleSaveDtoGroup::Instance().dtos;
    bool needRedDot = *LocalUserArticleSaveDtoGroup::NeedRedDot;

    // Works once, as it moves the copies out. The preferences need no undoing, because
    // MigrationData does not save.
    void Restore() {
        *ArticleBoard::ArticlePreviewListByTabDic = std::move(lists);
        LocalUserArticleSaveDtoGroup::Instance().dtos = std::move(dtos);
        *LocalUserArticleSaveDtoGroup::NeedRedDot = needRedDot;
    }
};

}  // namespace

REGISTER_COMPONENT(UIArticleCatalogSlot);
REGISTER_COMPONENT(UIArticleContentSlot);
REGISTER_COMPONENT(UIArticlePopup);

void UIArticleCatalogSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textDate", _textDate);
    b("_textTitle", _textTitle);
    b("_goReddot", _goReddot);
    b("_goWrapper", _goWrapper);
    b("_buttonDetail", _buttonDetail);
    b("_textState", _textState);
}

// The setters return the slot itself, so that OnUpdateArticlePreview can fill a row in one chain.
UIArticleCatalogSlot& UIArticleCatalogSlot::SetTextDate(std::string_view text) {
    _textDate->SetText(text);
    return *this;
}

UIArticleCatalogSlot& UIArticleCatalogSlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

UIArticleCatalogSlot& UIArticleCatalogSlot::SetTextState(std::string_view text) {
    _textState->SetText(text);
    return *this;
}

UIArticleCatalogSlot& UIArticleCatalogSlot::SetActiveReddot(bool active) {
    _goReddot->SetActive(active);
    return *this;
}

// Hides the wrapper inside the row and leaves the row's own node as it is, unlike
// UIArticleContentSlot::SetActive, which switches the whole node.
UIArticleCatalogSlot& UIArticleCatalogSlot::SetActive(bool active) {
    _goWrapper->SetActive(active);
    return *this;
}

UIArticleCatalogSlot& UIArticleCatalogSlot::SetOnClick(std::function<void()> onClick) {
    // A row is filled again for other articles, so its handler is replaced and not added to the
    // earlier one.
    _buttonDetail->ReplaceOnClick(this, std::move(onClick));
    return *this;
}

void UIArticleContentSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_goText", _goText);
    b("_goImage", _goImage);
    b("_goHyperLinkButton", _goHyperLinkButton);
    b("_textContent", _textContent);
    b("_imageContent", _imageContent);
    b("_buttonHyperLink", _buttonHyperLink);
    b("_textHyperLink", _textHyperLink);
    b("_verticalLayoutGroup", _verticalLayoutGroup);
    b("_layoutElementForImage", _layoutElementForImage);
    b("_targetRect", _targetRect);
}

// Fills the slot for one block: it hides all three parts, then shows the one that fits the block's
// type. A picture appears only once its sprite is there, so its part can stay hidden for a while.
void UIArticleContentSlot::SetUI(GameArticleContentDto& block) {
    // The slot may still be loading a picture for its previous block, which would otherwise turn
    // up over the new content.
    imageDownload.StopAndClear();
    _goText->SetActive(false);
    _goImage->SetActive(false);
    _goHyperLinkButton->SetActive(false);

    if (block.type == ArticleContentType::HyperLink) {
        // "Rules,/rules" gives the label "Rules" and the address "/rules". Without a comma there
        // is no address to open, and the method leaves with the three parts hidden.
        const std::vector<std::string> parts = Split(block.content, LINK_SEPARATOR);
        if (parts.size() < 2) {
            return;
        }
        _textHyperLink->SetText(parts[0]);
        // The address is worked out now and captured by value, so a later click does not depend on
        // the block.
        _buttonHyperLink->ReplaceOnClick(this,
                                         [address = LinkAddress(parts[1])] { Common::ShowWebView(address); });
        _goHyperLinkButton->SetActive(true);
    } else if (block.type == ArticleContentType::Image) {
        if (block.TargetSprite) {
            SetImageSprite(block.TargetSprite);
        } else if (GetNode().ActiveInHierarchy()) {
            // The callback holds a reference to the block, so the block must outlive the download.
            // Blocks live in articles of the popup's std::map, whose elements do not move when
            // others are added.
            StartRoutine(imageDownload, GameExtensions::GetImageFromS3(
                                            ContentBase() + block.content,
                                            [this, &block](bool success, Sprite sprite, float w, float h) {
                                                OnImageLoaded(block, success, sprite, w, h);
                                            }));
        }
    } else if (block.type == ArticleContentType::Text) {
        _textContent->SetText(block.content);
        _goText->SetActive(true);
    }

    Insets padding = _verticalLayoutGroup->Padding();
    // Fractions of a line are cut off: 2.7 lines give 2 * 5 = 10 pixels. The other three sides
    // keep their padding.
    padding.bottom = std::trunc(block.whiteSpaceLine) * WHITE_SPACE_UNIT;
    _verticalLayoutGroup->SetPadding(padding);
    SetActive(true);
}

void UIArticleContentSlot::OnImageLoaded(GameArticleContentDto& block, bool success, Sprite sprite,
                                         float width, float height) {
    // The width is the divisor in the height below, so a picture without one is dropped like a
    // failed download.
    if (!success || width <= 0) {
        return;
    }
    // Kept in the cached block, so showing the article again takes the sprite from there without a
    // download.
    block.TargetSprite = sprite;
    SetImageSprite(sprite);
    // Scales the height to the width available: a picture of 600 by 200 in a target 300 wide gets
    // 300 * 200 / 600 = 100.
    _layoutElementForImage->SetHeight(_targetRect->Width() * height / width);
}

void UIArticleContentSlot::SetImageSprite(Sprite sprite) {
    _imageContent->SetSprite(sprite);
    _goImage->SetActive(true);
}

void UIArticleContentSlot::SetActive(bool active) {
    GetNode().SetActive(active);
}

void UIArticlePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_buttonBackToCatalog", _buttonBackToCatalog);
    b("_goCatalogWrap", _goCatalogWrap);
    b("_goArticleWrap", _goArticleWrap);
    b("_goCatalogScrollViewWrap", _goCatalogScrollViewWrap);
    b("_goEmptyCatalogGuide", _goEmptyCatalogGuide);
    b("_goLoadingWrap", _goLoadingWrap);
    b("_goArticleContentWrap", _goArticleContentWrap);
    b("_goTabWrap", _goTabWrap);
    b("_articleScrollRect", _articleScrollRect);
    b("_contentSlotTemplate", _contentSlotTemplate);
    b("_tabSlotTemplate", _tabSlotTemplate);
    b("_tabSlotRoot", _tabSlotRoot);
}

void UIArticlePopup::OnOpen() {
    *ArticleBoard::CurrentFocusedTabIndex = 0;
    *ArticleBoard::CachedArticleCatalogDto = std::nullopt;
    // A picture still on its way would land in a block of the cache that goes.
    for (const Ref<UIArticleContentSlot>& slot : _articleContentSlots) {
        slot->SetActive(false);
    }
    // Articles are cached for one opening only, so a page changed in the storage is fetched anew
    // next time.
    _cachedArticleDtoDic.clear();
    InitCatalogList();
    // ArticlePreviewListByTabDic is not cleared on opening, so these rows can come from the
    // previous catalog until the new one arrives.
    _reuseScrollView->Refresh(true);
    Init();
    // Forced, because lists left from an earlier opening would otherwise count as loaded and no
    // catalog would be fetched.
    SetCatalog(true, true);
    SetArticle(false, -1);
}

void UIArticlePopup::OnClose() {
    // This covers articles that the player never opened as well, so a red dot lasts until the news
    // has been visited once.
    LocalUserArticleSaveDtoGroup::SetReadAll();
    *ArticleBoard::CurrentFocusedTabIndex = 0;
}

void UIArticlePopup::Init() {
    // OnOpen runs at every opening, but the two buttons need their handlers only once.
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _buttonBackToCatalog->SetOnClick(this, &UIArticlePopup::OnClickBackToArticleCatalog);
    _buttonClose->SetOnClick(this, &UIArticlePopup::OnBackBtnClick);
}

void UIArticlePopup::InitCatalogList() {
    _reuseScrollView->Init<UIArticleCatalogSlot>(this, &UIArticlePopup::OnUpdateArticlePreview,
                                                 &UIArticlePopup::OnGetArticlePreviewCount);
}

// Shows or hides the catalog page. Loading sign and empty guide are switched off first in either
// case, and the branches below turn on what they need.
void UIArticlePopup::SetCatalog(bool active, bool needForceUpdate) {
    _goLoadingWrap->SetActive(false);
    _goEmptyCatalogGuide->SetActive(false);
    _goCatalogWrap->SetActive(active);
    if (!active) {
        return;
    }
    // Coming back from an article reuses the lists at hand. When the focused tab has no articles,
    // the catalog is downloaded again even without force.
    if (!needForceUpdate && ArticleBoard::ArticleCount() > 0) {
        SetCatalogUIAfterDataLoad();
        return;
    }
    _goLoadingWrap->SetActive(true);
    catalogFailed = false;
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    StartRoutine(catalogDownload,
                 GameExtensions::GetJsonFromS3(
                     NewsCalls::GetArticleCatalogUrl(),
                     [this](bool success, const std::string& text) { OnCatalogLoaded(success, text); }));
}

// Takes the end of the download, good or bad. After a failure the earlier lists are still in
// place, so the page goes on showing them, and the error text appears only if the focused tab is
// empty.
void UIArticlePopup::OnCatalogLoaded(bool success, const std::string& text) {
    *ArticleBoard::CachedArticleCatalogDto = GameArticleCatalogDto{};
    // A catalog that did not come is not on its way either: the page then says what it has, or that it could
    // not be read.
    _goLoadingWrap->SetActive(false);
    catalogFailed = !success;
    if (success) {
        // Copied ahead of the try block so that the handler can still reach it.
        ReadState before;
        try {
            GameArticleCatalogDto catalog = ReadBounded<GameArticleCatalogDto>(text);
            // The tab lists take copies of the previews, so the catalog is still whole when it is
            // moved into the cache afterwards.
            LocalUserArticleSaveDtoGroup::MigrationData(catalog);
            *ArticleBoard::CachedArticleCatalogDto = std::move(catalog);
        } catch (const Error&) {
            // MigrationData replaces the lists first and the marks later, so a throw in between
            // would leave new lists beside old marks.
            before.Restore();
            catalogFailed = true;
        }
    }
    SetActiveTabWrap(true);
    // Runs after the migration, because the dots on the tabs are read from the new lists and
    // marks.
    RefreshArticleByTab();
    InitCatalogList();
    _reuseScrollView->Refresh(true);
    SetCatalogUIAfterDataLoad();
}

void UIArticlePopup::SetCatalogUIAfterDataLoad() {
    const int count = ArticleBoard::ArticleCount();
    _goCatalogScrollViewWrap->SetActive(count > 0);
    _goEmptyCatalogGuide->SetActive(count < 1);
    // An empty page never claims that there is no news when it could not read the catalog.
    _goEmptyCatalogGuide->GetComponent<Text>()->SetText(
        Localization::Dev(catalogFailed ? CATALOG_ERROR_TEXT : NO_NEWS_TEXT));
    if (count > 0) {
        _reuseScrollView->Refresh(true);
    }
}

void UIArticlePopup::RefreshArticleByTab() {
    const auto& tabs = ArticleBoard::CurrentActiveTabDatas();
    // Tab slots are created when first needed and reused afterwards; any beyond the number of tabs
    // are hidden.
    while (ArticleTabSlots.size() < tabs.size()) {
        ArticleTabSlots.emplace_back(_tabSlotTemplate.Instantiate<UITimedealTabSlot>(_tabSlotRoot.Get()));
    }
    for (size_t i = 0; i < ArticleTabSlots.size(); ++i) {
        if (i < tabs.size()) {
            OnUpdateArticleTab(static_cast<int>(i), *ArticleTabSlots[i]);
        } else {
            ArticleTabSlots[i]->SetActive(false);
        }
    }
}

void UIArticlePopup::OnUpdateArticleTab(int index, UITimedealTabSlot& tab) {
    const auto& tabs = ArticleBoard::CurrentActiveTabDatas();
    if (index < 0 || index >= std::ssize(tabs)) {
        return;
    }
    tab.SetTextTitle(Localization::Dev(tabs[static_cast<size_t>(index)].nameLmk))
        .SetOnClick([this, index] {
            *ArticleBoard::CurrentFocusedTabIndex = index;
            // All tabs are redrawn, so that the one left loses its selected look. The index is set
            // before, as this call and the next both read it.
            RefreshArticleByTab();
            SetCatalogUIAfterDataLoad();
        })
        .SetDoClick(index == *ArticleBoard::CurrentFocusedTabIndex)
        .SetReddot(LocalUserArticleSaveDtoGroup::HasAnyUnReady(index))
        .SetActive(true);
}

int UIArticlePopup::OnGetArticlePreviewCount() const {
    return ArticleBoard::ArticleCount();
}

void UIArticlePopup::OnUpdateArticlePreview(int index, UIArticleCatalogSlot& row) {
    // A row without an article is emptied by hiding its wrapper.
    if (index < 0 || index >= ArticleBoard::ArticleCount()) {
        row.SetActive(false);
        return;
    }
    ArticleBoard::PreviewList* previews = ArticleBoard::CachedFocusedArticlePreviews();
    if (!previews || index >= std::ssize(*previews)) {
        return;
    }
    GameArticlePreviewDto& preview = (*previews)[static_cast<size_t>(index)];
    const int state = preview.State();
    row.SetTextTitle(preview.title).SetTextDate(CommonUI::GetDayText(preview.CreatedTime()));
    if (const vantel::ArticleFlagData* flag = FlagOf(state)) {
        row.SetTextState(Format(STATE_FORMAT, flag->colorKey, Localization::Dev(flag->lmk)));
    }
    // Captures the id and not the preview, since the next MigrationData rebuilds the lists and a
    // reference into them would dangle.
    row.SetOnClick([this, id = preview.id] { OpenArticle(id); })
        .SetActiveReddot(!LocalUserArticleSaveDtoGroup::HasRead(preview.id))
        .SetActive(true);
}

void UIArticlePopup::OpenArticle(int id) {
    LocalUserArticleSaveDtoGroup::SetRead(id, true);
    // Must come before SetArticle: SetCatalog switches the loading sign off, and SetArticle may
    // switch it on for its own download.
    SetCatalog(false, false);
    SetArticle(true, id);
    SetActiveTabWrap(false);
}

// Shows the page of an article or hides it. The id is not looked at when hiding, so callers pass
// -1.
void UIArticlePopup::SetArticle(bool active, int id) {
    // A page still on its way was left: it must not fill the page of the next article opened.
    articleDownload.StopAndClear();
    _goArticleWrap->SetActive(active);
    if (!active) {
        return;
    }
    // Hides the blocks of the article shown before while the new one loads; SetArticleByArticleDto
    // brings the wrapper back.
    _goArticleContentWrap->SetActive(false);
    if (auto cached = _cachedArticleDtoDic.find(id); cached != _cachedArticleDtoDic.end()) {
        SetArticleByArticleDto(cached->second);
    } else {
        _goLoadingWrap->SetActive(true);
        StartRoutine(articleDownload,
                     GameExtensions::GetJsonFromS3(
                         NewsCalls::GetArticleUrlById(id),
                         [this](bool success, const std::string& text) { OnArticleLoaded(success, text); }));
    }
    // The scroll view is shared by all articles and would otherwise keep the position of the last
    // one.
    _articleScrollRect->SetNormalizedPosition(ARTICLE_TOP);
}

void UIArticlePopup::OnArticleLoaded(bool success, const std::string& text) {
    if (!success) {
        ShowArticleError();
        return;
    }
    _goLoadingWrap->SetActive(false);
    std::optional<GameArticleDto> article;
    try {
        article = ReadArticle(text);
    } catch (const Error&) {
        ShowArticleError();
        return;
    }
    // Read out before the call below, which moves the article away.
    const int id = article->id;
    auto [entry, isNew] = _cachedArticleDtoDic.try_emplace(id, std::move(*article));
    // Passes the article inside the map and not a local one, because the slots' picture callbacks
    // keep references to its blocks.
    SetArticleByArticleDto(entry->second);
}

void UIArticlePopup::ShowArticleError() {
    UINoticeManager::ShowDefaultNotice(ARTICLE_ERROR_TEXT);
    // Going back also switches the loading sign off, through SetCatalog, and hides the article
    // page.
    OnClickBackToArticleCatalog();
}

void UIArticlePopup::SetArticleByArticleDto(GameArticleDto& article) {
    // Comes first because SetUI starts a picture download only for a slot that is active in the
    // hierarchy.
    _goArticleContentWrap->SetActive(true);
    Node* content = &_articleScrollRect->Content().GetNode();
    while (_articleContentSlots.size() < article.contents.size()) {
        _articleContentSlots.emplace_back(_contentSlotTemplate.Instantiate<UIArticleContentSlot>(content));
    }
    // Slots are shared between articles: when one of 5 blocks follows one of 8, slots 5 to 7 are
    // hidden.
    for (size_t i = 0; i < _articleContentSlots.size(); ++i) {
        if (i < article.contents.size()) {
            _articleContentSlots[i]->SetUI(article.contents[i]);
        } else {
            _articleContentSlots[i]->SetActive(false);
        }
    }
}

void UIArticlePopup::OnClickBackToArticleCatalog() {
    SetActiveTabWrap(true);
    SetCatalog(true, false);
    SetArticle(false, -1);
    // Redraws the tabs so that their dots take account of the article just read.
    RefreshArticleByTab();
}

void UIArticlePopup::SetActiveTabWrap(bool active) {
    _goTabWrap->SetActive(active);
}

}  // namespace ember
