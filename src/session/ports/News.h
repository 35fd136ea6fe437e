#pragma once

#include <string>

namespace ember {

/// `LocalUserArticleSaveDtoGroup::NeedRedDot`: whether an article is unread.
bool IsNewsRedDotNeeded();

/// `LocalUserArticleSaveDtoGroup::MigrationData` with the catalog's JSON: sorts the articles into the news
/// tabs and marks the new ones unread. Throws for a catalog that cannot be read.
void MigrateArticleCatalog(const std::string& catalogJson);

}  // namespace ember
