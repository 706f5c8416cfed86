// Where the handbook tells of each window: the page (a file of the handbook's folder) and the
// anchor on it. Every window of a family shares its family's section; F1 in a window opens the
// handbook there.
#pragma once

#include <span>
#include <string_view>

namespace zaryanka::handbook {

struct Section {
    std::string_view page;    // "lines.html"
    std::string_view anchor;  // "" for the top of the page
};

// The handbook's first page: what the simulator is for and the contents.
inline constexpr Section kContents{"index.html", ""};

// The section of the window of that system name ("TForm1", "Tjch4", "TLn2"); the contents for
// a name the handbook does not know.
Section sectionOf(std::string_view className);

// Every window the handbook has a section for, with its section, for the handbook's own
// checks.
struct WindowSection {
    std::string_view className;
    Section section;
};
std::span<const WindowSection> windowSections();

}  // namespace zaryanka::handbook
