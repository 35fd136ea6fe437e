#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

/// Reads the members of a zip file, which is what a workbook is. Only stored and deflated members are read,
/// which is all a workbook holds. A damaged archive throws `ParseError`.
class ZipArchive {
public:
    explicit ZipArchive(std::string bytes);

    /// Absent when there is no member of that name.
    std::optional<std::string> Read(const std::string& name) const;

private:
    struct Member {
        std::string name;
        int method = 0;
        size_t compressedSize = 0;
        size_t size = 0;
        size_t localHeader = 0;
    };

    void ReadDirectory();

    std::string bytes;
    std::vector<Member> members;
};

}  // namespace ember
