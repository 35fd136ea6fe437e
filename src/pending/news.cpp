/*
 * Keeps the news red dot off and passes over the article catalog text without parsing it.
 */
#include "session/ports/News.h"

namespace ember {

bool IsNewsRedDotNeeded() {
    return false;
}

void MigrateArticleCatalog(const std::string&) {}

}  // namespace ember
