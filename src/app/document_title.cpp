/*
 * Builds the schematic's title from a path and an assignment; while the path is empty the name and
 * the mark are left out, though the assignment still follows the program's name.
 */
#include "app/document_title.h"

#include "project/project_file.h"

namespace zaryanka::document_title {

std::string documentName(std::string_view path) {
    if (const auto slash = path.find_last_of('/'); slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    const std::string_view extension = project_file::kExtension;
    // The strict comparison keeps a file whose whole name is the extension from getting an empty
    // name.
    if (path.size() > extension.size() && path.ends_with(extension)) {
        path.remove_suffix(extension.size());
    }
    return std::string(path);
}

std::string compose(const Document& document) {
    const std::string student = document.assignment.empty() ? "" : " — " + document.assignment;
    if (document.path.empty()) return kProgramName + student;
    // The mark desktop programs put before a changed document's name.
    return (document.modified ? "*" : "") + documentName(document.path) + " — " + kProgramName +
           student;
}

}  // namespace zaryanka::document_title
