#include "backend/world/WorldNames.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Assets.h"

namespace ember::backend {
namespace {

/// With a first half of six letters, still within the longest name.
constexpr int FIRST_NUMBER = 10;
constexpr int LAST_NUMBER = 9999;

std::vector<std::string> WordsOf(const char* file) {
    std::vector<std::string> words;
    for (const std::string& line : SplitLines(Assets::Read(file))) {
        std::string word = Trim(line);
        if (!word.empty() && !word.starts_with('#')) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

/// Names differ only in ASCII letters here, and the nicknames compare without case.
std::string Folded(std::string name) {
    for (char& letter : name) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name;
}

}  // namespace

WorldNames::WorldNames(const std::vector<std::string>& names, const char* startsFile, const char* endsFile)
    : starts(WordsOf(startsFile)), ends(WordsOf(endsFile)) {
    for (const std::string& name : names) {
        taken.insert(Folded(name));
    }
}

/// Once the pairs run short, a first half takes a number instead.
std::string WorldNames::Draw(RandomSource& random) {
    const std::string& start = starts[random.Range(0, static_cast<int>(starts.size()))];
    const std::string& end = ends[random.Range(0, static_cast<int>(ends.size()))];
    if (Take(start + end)) {
        return start + end;
    }
    while (true) {
        const std::string numbered = start + Format("{0}", random.Range(FIRST_NUMBER, LAST_NUMBER + 1));
        if (Take(numbered)) {
            return numbered;
        }
    }
}

bool WorldNames::Take(const std::string& name) {
    return taken.insert(Folded(name)).second;
}

}  // namespace ember::backend
