#include "tools/drive/SeenFaults.h"

#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/text/TextBlock.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "tools/drive/LayoutTerms.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"
#include "tools/drive/Sight.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

/// In cells of `Sight`: less is the fringe of a letter or the shadow of a frame.
constexpr int LEAST_SEEN_OVERLAP = 8;
/// A cover that hides this much of what is below it is a layer in front of it, not a blot on it.
constexpr float HIDDEN_SHARE = 0.9f;
/// "67d 20h", "Lv. 5", "3 / 10": pieces with digits, and a word at most. What holds more words, as a name
/// with a digit, may wrap as a sentence does.
constexpr size_t MOST_PIECES_OF_A_FIGURE = 3;
constexpr std::ptrdiff_t MOST_WORDS_OF_A_FIGURE = 1;
/// An outline or a shadow may carry a text over a background of its own colour, if it is this much of it.
constexpr float LEGIBLE_SHARE = 0.25f;

std::string Described(const Sight::Drawn& drawn) {
    const std::string words = WordsOf(*drawn.node);
    return drawn.node->Path() + (words.empty() ? "" : " " + Quoted(words));
}

/// A list cuts its rows at its top and foot as they go by, which reads as more to come. Letters cut at a side
/// read as a broken word, in a row that scrolls sideways too.
bool ScrollsPast(const Node& viewport, const Rect& ink) {
    if (!viewport.GetComponent<ScrollView>()) {
        return false;
    }
    const Rect shown = viewport.GetComponent<RectTransform>()->WorldRect();
    return ink.x >= shown.x - TOLERANCE && ink.XMax() <= shown.XMax() + TOLERANCE;
}

bool IsSeen(const Sight::Drawn& drawn) {
    return drawn.seenCells >= LEAST_SEEN_OVERLAP;
}

/// What cuts letters off a text: a mask above it, or the screen's edge. Empty when it is whole.
std::string Clipper(const Sight::Drawn& text) {
    if (text.unclippedCells - text.paintedCells < LEAST_SEEN_OVERLAP) {
        return "";
    }
    for (const Node* above = text.node->Parent(); above; above = above->Parent()) {
        bool cuts = false;
        ForEachEnabled<Mask>(*above,
                             [&](const Mask& mask) { cuts = !Holds(mask.Rt().WorldRect(), text.ink); });
        if (cuts) {
            return ScrollsPast(*above, text.ink) ? "" : above->Path();
        }
    }
    return Holds(CanvasRect(), text.ink) ? "" : "the screen's edge";
}

void AddClippedTexts(const Sight& sight, std::vector<std::string>& faults) {
    for (const Sight::Drawn& drawn : sight.Graphics()) {
        if (drawn.kind != Sight::Kind::TEXT || !IsSeen(drawn)) {
            continue;
        }
        if (const std::string clipper = Clipper(drawn); !clipper.empty()) {
            faults.push_back("text cut off by " + clipper + ": " + Described(drawn));
        }
    }
}

/// Chinese and Japanese write a sentence without spaces, so that one piece of theirs is a whole sentence.
bool IsWrittenWithoutSpaces(std::string_view piece) {
    constexpr char32_t CJK_FIRST = 0x3000;
    constexpr char32_t CJK_LAST = 0x9FFF;
    constexpr char32_t FULL_WIDTH_FIRST = 0xFF00;
    constexpr char32_t FULL_WIDTH_LAST = 0xFFEF;
    return std::ranges::any_of(ToCodePoints(piece), [](char32_t c) {
        return (c >= CJK_FIRST && c <= CJK_LAST) || (c >= FULL_WIDTH_FIRST && c <= FULL_WIDTH_LAST);
    });
}

/// A full stop or comma of Chinese and Japanese: no figure holds one, however many digits lie around it.
bool HasSentencePunctuation(std::string_view piece) {
    constexpr char32_t PUNCTUATION[] = {U'\u3001', U'\u3002', U'\uFF01', U'\uFF0C', U'\uFF1F'};
    return std::ranges::any_of(ToCodePoints(piece), [&](char32_t c) {
        return std::ranges::find(PUNCTUATION, c) != std::end(PUNCTUATION);
    });
}

/// A time or a count broken over two lines, as "67d" above "20h": its box was laid out for one.
bool BreaksAFigure(const Node& node) {
    const std::string words = WordsOf(node);
    if (words.empty() || Contains(words, "\n")) {
        return false;
    }
    const std::vector<std::string> pieces = Split(words, ' ', SplitOptions::RemoveEmpty);
    const auto isWord = [](const std::string& piece) {
        return std::ranges::none_of(piece,
                                    [](char letter) { return IsDigit(static_cast<char32_t>(letter)); });
    };
    const auto wordCount = std::ranges::count_if(pieces, isWord);
    const bool isSentence =
        (wordCount == std::ssize(pieces) && std::ranges::any_of(pieces, IsWrittenWithoutSpaces)) ||
        std::ranges::any_of(pieces, HasSentencePunctuation);
    const Vector2 box = node.GetComponent<RectTransform>()->CurrentRect().Size();
    return !isSentence && pieces.size() <= MOST_PIECES_OF_A_FIGURE && wordCount <= MOST_WORDS_OF_A_FIGURE &&
           node.GetComponent<Text>()->Lines().Arrange(box).lines.size() > 1;
}

void AddWrappedFigures(const Sight& sight, std::vector<std::string>& faults) {
    for (const Sight::Drawn& drawn : sight.Graphics()) {
        if (drawn.kind == Sight::Kind::TEXT && IsSeen(drawn) && BreaksAFigure(*drawn.node)) {
            faults.push_back("figure wrapped: " + Described(drawn));
        }
    }
}

void AddFaintTexts(const Sight& sight, std::vector<std::string>& faults) {
    for (const Sight::Drawn& drawn : sight.Graphics()) {
        const bool isJudged =
            drawn.kind == Sight::Kind::TEXT && IsSeen(drawn) && drawn.strokeCells >= LEAST_SEEN_OVERLAP;
        if (isJudged && static_cast<float>(drawn.contrastingCells) <
                            LEGIBLE_SHARE * static_cast<float>(drawn.strokeCells)) {
            faults.push_back("text hard to read on what lies below it: " + Described(drawn));
        }
    }
}

/// Whether one overlay holds both, as the numbers of a fight that fly over one another, or one of them floats
/// over the whole screen for a moment, as a notice does.
bool MayCross(const Node& one, const Node& other) {
    for (const Node* step = &one; step; step = step->Parent()) {
        if (step->GetComponent<Overlay>() && other.IsChildOf(step)) {
            return true;
        }
    }
    return FloatsOverTheScreen(one) || FloatsOverTheScreen(other);
}

/// Each overlap of two texts. An overlay may lie over the pictures of what it covers, but letters over
/// letters read as neither, so only texts within one overlay, or a notice's, may cross.
void AddTextsOverTexts(const Sight& sight, std::vector<std::string>& faults) {
    const std::vector<Sight::Drawn>& graphics = sight.Graphics();
    for (const auto& [pair, cells] : sight.TextOverText()) {
        const Sight::Drawn& lower = graphics[pair.first];
        const Sight::Drawn& upper = graphics[pair.second];
        const bool isSeen = cells >= LEAST_SEEN_OVERLAP && IsSeen(lower) && IsSeen(upper);
        if (isSeen && !MayCross(*lower.node, *upper.node)) {
            faults.push_back("text over text: " + Described(upper) + " over " + Described(lower));
        }
    }
}

/// One of the layers of the canvas that holds the node, as the popups' or the panels'.
const Node* LayerOf(const Node& node) {
    const Node* layer = &node;
    while (layer->Parent() && !layer->Parent()->GetComponent<Canvas>()) {
        layer = layer->Parent();
    }
    return layer;
}

const Node* PanelOf(const Node& node) {
    const auto* panel = node.GetComponentInParent<UIManagedPanel>();
    return panel ? &panel->GetNode() : nullptr;
}

/// The widest of the node and those above it in its layer that does not cover the whole screen: the frame of
/// a popup, for its crest.
Rect BodyOf(const Node& node) {
    const Node* layer = LayerOf(node);
    Rect body = UnmaskedRect(node);
    for (const Node* above = &node; above && above != layer; above = above->Parent()) {
        const Rect rect = UnmaskedRect(*above);
        if (!Holds(rect, CanvasRect()) && rect.width * rect.height > body.width * body.height) {
            body = rect;
        }
    }
    return body;
}

/// A layer or a panel in front covers what lies behind it, and that is no fault, unless its art sticks out.
bool IsLayerInFront(const Node& lower, const Node& upper) {
    const bool isOtherPanel = PanelOf(upper) && PanelOf(upper) != PanelOf(lower);
    const bool isInFront = LayerOf(upper) != LayerOf(lower) || isOtherPanel;
    return isInFront && Holds(BodyOf(upper), UnmaskedRect(upper));
}

/// Pieces that one container puts over one another, as a count on its slot's icon or a red dot on a label.
bool AreComposed(const Node& one, const Node& other) {
    return one.Parent() == other.Parent();
}

/// A text within a picture's rectangle is written on it: a label on a plate, a count on a slot.
bool IsWrittenOn(const Sight::Drawn& image, const Sight::Drawn& text) {
    return AreComposed(*image.node, *text.node) || Holds(UnmaskedRect(*image.node), text.ink);
}

/// Each overlap that a player would see, unless one of the two says that it lies over others on purpose.
template <class Judge>
void AddOverlaps(const std::vector<Sight::Drawn>& lowers, const std::vector<Sight::Drawn>& uppers,
                 const Sight::Overlaps& overlaps, Judge judge, std::vector<std::string>& faults) {
    for (const auto& [pair, cells] : overlaps) {
        const Sight::Drawn& lower = lowers[pair.first];
        const Sight::Drawn& upper = uppers[pair.second];
        const bool isSeen = cells >= LEAST_SEEN_OVERLAP && IsSeen(lower) && IsSeen(upper);
        if (isSeen && !IsDeliberate(*lower.node, *upper.node)) {
            if (std::string fault = judge(lower, upper, cells); !fault.empty()) {
                faults.push_back(std::move(fault));
            }
        }
    }
}

bool HidesInPart(const Sight::Drawn& lower, const Sight::Drawn& upper, int cells) {
    return cells < HIDDEN_SHARE * static_cast<float>(lower.cells) && !AreComposed(*lower.node, *upper.node);
}

bool CoversInPart(const Sight::Drawn& lower, const Sight::Drawn& upper, int cells) {
    return HidesInPart(lower, upper, cells) && !IsLayerInFront(*lower.node, *upper.node);
}

}  // namespace

void AddSeenFaults(std::vector<std::string>& faults) {
    const Sight sight;
    const std::vector<Sight::Drawn>& graphics = sight.Graphics();
    AddClippedTexts(sight, faults);
    AddFaintTexts(sight, faults);
    AddWrappedFigures(sight, faults);
    AddTextsOverTexts(sight, faults);
    AddOverlaps(
        graphics, graphics, sight.TextOverImage(),
        [](const auto& image, const auto& text, int) {
            return IsWrittenOn(image, text)
                       ? ""
                       : "text over a picture: " + Described(text) + " over " + image.node->Path();
        },
        faults);
    AddOverlaps(
        graphics, graphics, sight.ImageOverText(),
        [](const auto& text, const auto& image, int cells) {
            return !CoversInPart(text, image, cells)
                       ? ""
                       : "text covered in part: " + Described(text) + " under " + image.node->Path();
        },
        faults);
    AddOverlaps(
        sight.Controls(), graphics, sight.ImageOverControl(),
        [](const auto& control, const auto& image, int cells) {
            // What no finger can get at, behind a popup's backdrop, does not need to be tapped. A panel in
            // front hides what is behind it; a bar in front, which no panel holds, covers a button in part
            // all the same, as a counter over a window's button: a tap aimed at what shows of it may land
            // on the counter.
            const bool isReachable = ReachablePoint(*control.node).has_value();
            const bool isPanelInFront = PanelOf(*image.node) && IsLayerInFront(*control.node, *image.node);
            return !isReachable || isPanelInFront || !HidesInPart(control, image, cells)
                       ? ""
                       : "control covered in part: " + control.node->Path() + " under " + image.node->Path();
        },
        faults);
}

}  // namespace ember
