/*
 * Checks the localization sheet against itself and against the ids used in code and templates.
 * CheckTexts first gathers the sheet's ids, then reads the sheet line by line for repeated ids,
 * differing placeholders and "(s)", and last searches the code and the templates with one pattern
 * each. The helpers append to one shared fault list, so a fault never stops the checks after it.
 */
#include "tests/content/TextCheck.h"

#include "core/files/TabText.h"
#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationLanguage.h"
#include "engine/base/Format.h"
#include "engine/base/Regex.h"

namespace ember {

namespace {

// The only group of each is the id. In a template, a shorter number is shown as it stands.
constexpr std::string_view ID_IN_CODE = R"(\bTextId\s*\w*\s*=?\s*\{([1-9]\d*)\})";
// The leading whitespace or dot keeps a longer name such as `subtitle` from matching as `title`.
// `text="250"` yields 250, while `text="25"` yields nothing.
constexpr std::string_view ID_IN_TEMPLATE =
    R"re([\s.](?:text|title|label|placeholder|message|LocalizationIndex|\w+Text|\w+Lmk)="(\d{3,})")re";

// Cell 0 holds the id, so a language of value 1 starts at cell 1 and each later one starts
// ENTRIES_PER_LANGUAGE cells further on.
size_t CellOf(LocalizationLanguage language) {
    return 1 + StringListWrapper::ENTRIES_PER_LANGUAGE * (static_cast<int>(language) - 1);
}

std::string_view OriginOf(const TabLine& line) {
    return line.cells.at(CellOf(LocalizationLanguage::English) + 1);
}

std::set<std::string> PlaceholdersOf(std::string_view text) {
    // The first alternative consumes an escaped `{{` and leaves the group empty, hence the erase
    // below: "{{0}} {1:n}" yields only 1.
    static const Regex placeholder(R"(\{\{|\{(\d+)[,:}])");
    std::set<std::string> numbers;
    for (const RegexMatch& match : placeholder.Matches(text)) {
        numbers.insert(match.groups[1]);
    }
    numbers.erase("");
    return numbers;
}

void CheckPlaceholders(const TabLine& line, Faults& faults) {
    using enum LocalizationLanguage;
    const std::string_view english = line.cells.at(CellOf(English));

    for (const auto language : {Korean, Japanese, Chinese_Traditional, Chinese_Simplified}) {
        const std::string_view words = line.cells.at(CellOf(language));
        if (words != english && PlaceholdersOf(words) != PlaceholdersOf(english)) {
            faults.push_back(Format("{0}: text {1} has other placeholders in {2} than in English",
                                    OriginOf(line), line.cells.front(), language));
        }
    }
}

// English says "1 key" and "2 keys" through `{0:key|keys}`, never "key(s)".
void CheckCounts(const TabLine& line, Faults& faults) {
    if (line.cells.at(CellOf(LocalizationLanguage::English)).find("(s)") != std::string_view::npos) {
        faults.push_back(
            Format("{0}: text {1} hedges a count with (s) in English", OriginOf(line), line.cells.front()));
    }
}

void CheckSheet(std::string_view sheet, Faults& faults) {
    std::unordered_map<std::string_view, std::string_view> originById;
    ForEachTabLine(sheet, [&](const TabLine& line) {
        // emplace keeps the first line of an id, so a third line is also reported against the
        // first.
        const auto [first, isNew] = originById.emplace(line.cells.front(), OriginOf(line));
        if (!isNew) {
            faults.push_back(
                Format("{0}: text {1} has other words in {2}", OriginOf(line), first->first, first->second));
        }
        CheckPlaceholders(line, faults);
        CheckCounts(line, faults);
    });
}

bool IsInLineComment(std::string_view text, size_t position) {
    const std::string_view before = text.substr(0, position);
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    return before.substr(before.rfind('\n') + 1).find("//") != std::string_view::npos;
}

void CheckUses(const std::map<std::string, std::string>& files, const Regex& use,
               const std::unordered_set<std::string>& ids, Faults& faults) {
    for (const auto& [path, text] : files) {
        for (const RegexMatch& match : use.Matches(text)) {
            if (!ids.contains(match.groups[1]) && !IsInLineComment(text, match.position)) {
                // Counts up to the end of the match, because the template pattern may begin with
                // the newline before the attribute, which would give the line above.
                const auto line = 1 + std::count(text.begin(), text.begin() + match.End(), '\n');
                faults.push_back(Format("{0}:{1}: there is no text {2}", path, line, match.groups[1]));
            }
        }
    }
}

}  // namespace

std::unordered_set<std::string> TextIdsOf(const Content& content) {
    std::unordered_set<std::string> ids;
    ForEachTabLine(content.sheet, [&](const TabLine& line) { ids.emplace(line.cells.front()); });
    return ids;
}

Faults CheckTexts(const Content& content) {
    const auto ids = TextIdsOf(content);
    Faults faults;
    CheckSheet(content.sheet, faults);
    CheckUses(content.code, Regex(ID_IN_CODE), ids, faults);
    CheckUses(content.templates, Regex(ID_IN_TEMPLATE), ids, faults);
    return faults;
}

}  // namespace ember
