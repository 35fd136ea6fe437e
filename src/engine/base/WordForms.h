#pragma once

#include <string>
#include <string_view>

namespace ember::WordForms {

/// The English forms that a count or a name asks for. Texts reach them through `Format`: `{0:key|keys}`
/// picks a form by the count in argument 0, and `{0:a}` puts an article before a name. Other languages
/// write their texts without them.

/// Of "one|other", the first form for a count of 1 or -1 and the second for any other. Without a bar
/// the one form stands for every count.
std::string_view ByCount(double count, std::string_view forms);

/// "a Pike", "an Eel". Markup before the name stays before the article's word.
std::string WithArticle(std::string_view name);

/// "Blue Gems", "Potions of Insight", "Berries"; a name of a mass, such as "Gold", stays as it is.
std::string PluralOf(std::string_view name);

/// "Blue Gem" for a count of 1 or -1, "Blue Gems" for any other.
std::string ForCount(double count, std::string_view name);

/// "1 Blue Gem", "2 Blue Gems", with the count as it was written.
std::string Counted(double count, std::string_view countText, std::string_view name);

}  // namespace ember::WordForms
