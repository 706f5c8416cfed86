// The handbook's pages as shipped (desktop/handbook): every window has a section on a page
// that exists and holds its anchor, and every link and picture of every page is a file of the
// handbook itself, so it reads offline and installed wherever the folder goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/handbook_sections.h"

namespace fs = std::filesystem;
using namespace zaryanka::handbook;

namespace {

const fs::path kFolder = ZARYANKA_HANDBOOK_DIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The anchors a page defines with <a name="...">.
std::set<std::string> anchorsOf(const std::string& page) {
    std::set<std::string> names;
    static const std::regex name(R"re(<a\s+name="([^"]+)")re");
    for (auto m = std::sregex_iterator(page.begin(), page.end(), name); m != std::sregex_iterator();
         ++m) {
        names.insert((*m)[1]);
    }
    return names;
}

std::vector<fs::path> pages() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(kFolder)) {
        if (entry.path().extension() == ".html") found.push_back(entry.path());
    }
    return found;
}

}  // namespace

TEST(HandbookSections, EveryWindowsSectionIsAPageWithItsAnchor) {
    for (const WindowSection& w : windowSections()) {
        const fs::path page = kFolder / std::string(w.section.page);
        ASSERT_TRUE(fs::is_regular_file(page)) << w.className << ": no page " << page;
        if (!w.section.anchor.empty()) {
            EXPECT_TRUE(anchorsOf(readFile(page)).count(std::string(w.section.anchor)))
                << w.className << ": " << w.section.page << " has no anchor " << w.section.anchor;
        }
    }
}

TEST(HandbookSections, UnknownWindowGetsTheContents) {
    EXPECT_EQ(sectionOf("TNoSuchWindow").page, kContents.page);
    EXPECT_EQ(sectionOf("").page, kContents.page);
}

TEST(HandbookPages, EveryLinkAndPictureIsAFileOfTheHandbook) {
    const auto all = pages();
    ASSERT_GE(all.size(), 10u) << "the handbook's pages are missing in " << kFolder;
    static const std::regex reference(R"#((?:href|src)="([^"]*)")#");
    for (const fs::path& page : all) {
        const std::string text = readFile(page);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), reference);
             m != std::sregex_iterator(); ++m) {
            const std::string target = (*m)[1];
            const std::string where = page.filename().string() + ": " + target;
            // Nothing to fetch: no web address, no absolute path, nothing above the folder.
            EXPECT_EQ(target.find(':'), std::string::npos) << where;
            ASSERT_FALSE(target.empty()) << where;
            EXPECT_NE(target.front(), '/') << where;
            EXPECT_EQ(target.find(".."), std::string::npos) << where;
            const auto hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const fs::path linked = file.empty() ? page : kFolder / file;
            ASSERT_TRUE(fs::is_regular_file(linked)) << where << " is not a file";
            if (hash != std::string::npos) {
                EXPECT_TRUE(anchorsOf(readFile(linked)).count(target.substr(hash + 1))) << where;
            }
        }
    }
}

TEST(HandbookPages, EveryPageHasATitleAndSaysItsEncoding) {
    for (const fs::path& page : pages()) {
        const std::string text = readFile(page);
        EXPECT_NE(text.find(R"(<meta charset="utf-8">)"), std::string::npos) << page;
        EXPECT_TRUE(std::regex_search(text, std::regex("<title>[^<]+</title>"))) << page;
    }
}
