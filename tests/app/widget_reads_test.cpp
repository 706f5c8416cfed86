// What a file may do with another window, read from every source of src/: show it, ask the
// host for it, call what it offers. What it may not: read one of its controls (a box's text, a
// list's entry, a check box's state, a slider's value or range) or name one of its labels. A
// window reads its own controls; what the others need of the design they read from the project
// model. And the model's floors, plant/ and project/, include no Qt at all.
//
// The scan follows an expression back from the read to its root: the window set, the host's
// window lookup, a variable or parameter of another window's class, or a name that was given
// one of those. What still breaks the rule is listed below with its reason; the list may only
// shrink: an entry whose place is mended fails the test until it is taken off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Finding {
    std::string file;        // below src/
    std::string expression;  // the read or the label, blanks taken out
    std::string what;
    bool operator<(const Finding& o) const {
        return std::tie(file, expression) < std::tie(o.file, o.expression);
    }
};

// The places that may still reach into another window, each with why it is there for now.
// None is left; a new one needs its reason here, and the guard says when it is mended.
struct Allowed {
    const char* file;
    const char* expression;
    const char* reason;
};
const std::vector<Allowed> kAllowed;

// ------------------------------------------------------------------ reading the source

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comments become blanks (the line breaks stay); strings and characters are kept.
std::string withoutComments(const std::string& s) {
    std::string out = s;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            for (++i; i < s.size() && s[i] != quote; ++i) {
                if (s[i] == '\\') ++i;
            }
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i) out[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
            for (; i < stop; ++i) {
                if (out[i] != '\n') out[i] = ' ';
            }
            --i;
        }
    }
    return out;
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string withoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    }
    return out;
}

// The classes a file declares (those of its header too, for a .cpp): its own windows.
std::set<std::string> classesOf(const std::string& code) {
    static const std::regex declaration(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{])");
    std::set<std::string> names;
    for (auto m = std::sregex_iterator(code.begin(), code.end(), declaration);
         m != std::sregex_iterator(); ++m) {
        names.insert((*m)[1]);
    }
    return names;
}

// A window's class by its name: a system class name (TForm1, TPr4i5, …), a window family
// (LineWindow), the base of them all or the set of them.
bool isWindowType(const std::string& type) {
    const std::string head = type.substr(0, type.find("::"));
    const auto endsWith = [&](const std::string& tail) {
        return head.size() >= tail.size() &&
               head.compare(head.size() - tail.size(), tail.size(), tail) == 0;
    };
    const bool systemName =
        head.size() > 2 && head[0] == 'T' && std::isupper(static_cast<unsigned char>(head[1]));
    return systemName || endsWith("Window") || head == "WindowSet";
}

class Scan {
public:
    // windowless: the file holds no window of its own, so every control it reads is another's.
    Scan(std::string file, const std::string& code, std::set<std::string> ownClasses,
         bool windowless)
        : file_(std::move(file)),
          code_(withoutComments(code)),
          own_(std::move(ownClasses)),
          windowless_(windowless) {
        measureDepths();
        taintByType();
        taintByValue();
    }

    std::vector<Finding> findings() const {
        std::vector<Finding> found;
        static const std::regex read(
            R"(->\s*(text|currentIndex|currentText|isChecked|checkState|value|maximum|minimum|toPlainText)\s*\(\s*\))");
        for (auto m = std::sregex_iterator(code_.begin(), code_.end(), read);
             m != std::sregex_iterator(); ++m) {
            const std::size_t at = static_cast<std::size_t>(m->position());
            const std::string receiver = chainBefore(at);
            const std::string expression = withoutBlanks(receiver) + "->" + (*m)[1].str() + "()";
            if (reachesAnotherWindow(receiver, at)) {
                found.push_back({file_, expression, "reads another window's control"});
            } else if (windowless_) {
                found.push_back({file_, expression, "reads a control outside any window"});
            }
        }
        static const std::regex label(
            R"((->|\.)\s*(label\s*\(|labelNamed\s*\(|findChild\s*<|Label\w*\b))");
        for (auto m = std::sregex_iterator(code_.begin(), code_.end(), label);
             m != std::sregex_iterator(); ++m) {
            const std::size_t at = static_cast<std::size_t>(m->position());
            const std::string receiver = chainBefore(at);
            if (!reachesAnotherWindow(receiver, at)) continue;
            std::string named = withoutBlanks(receiver + m->str());
            if (named.back() == '(' || named.back() == '<') {
                named += withoutBlanks(balancedFrom(at + static_cast<std::size_t>(m->length())));
            }
            found.push_back({file_, named, "names another window's label"});
        }
        return found;
    }

private:
    // A name that holds another window (or one of its controls) from `begin` to `end`.
    struct Tainted {
        std::string name;  // a call's name ends in "()"
        std::size_t begin, end;
    };

    // The brace depth before each character, strings and characters skipped.
    void measureDepths() {
        depth_.assign(code_.size() + 1, 0);
        int depth = 0;
        for (std::size_t i = 0; i < code_.size(); ++i) {
            depth_[i] = depth;
            if (code_[i] == '"' || code_[i] == '\'') {
                const char quote = code_[i];
                for (++i; i < code_.size() && code_[i] != quote; ++i) {
                    depth_[i] = depth;
                    if (code_[i] == '\\') depth_[++i] = depth;
                }
                if (i < code_.size()) depth_[i] = depth;
            } else if (code_[i] == '{') {
                ++depth;
            } else if (code_[i] == '}') {
                --depth;
            }
        }
        depth_[code_.size()] = depth;
    }

    // Where the block holding `at` closes.
    std::size_t blockEnd(std::size_t at) const {
        for (std::size_t k = at; k < code_.size(); ++k) {
            if (code_[k] == '}' && depth_[k] == depth_[at]) return k;
        }
        return code_.size();
    }

    std::size_t closing(std::size_t open, char openChar, char closeChar) const {
        int depth = 0;
        for (std::size_t k = open; k < code_.size(); ++k) {
            if (code_[k] == openChar) ++depth;
            if (code_[k] == closeChar && --depth == 0) return k;
        }
        return code_.size();
    }

    // How far a name declared at `at` is seen: a parameter (of a function, a lambda or a range
    // for) in the body after its parentheses, any other name to the end of its block; a member
    // (the trailing underscore) in the whole file.
    std::pair<std::size_t, std::size_t> scopeOf(const std::string& name, std::size_t at) const {
        if (!name.empty() && name.back() == '_') return {0, code_.size()};
        int parens = 0;
        for (std::size_t k = at; k > 0; --k) {
            const char c = code_[k - 1];
            if (c == ';' || c == '{' || c == '}') break;
            if (c == ')') ++parens;
            if (c == '(' && parens-- == 0) {
                std::size_t body = closing(k - 1, '(', ')') + 1;
                static const std::regex tail(R"(^(\s|const\b|override\b|noexcept\b|mutable\b)*)");
                std::smatch m;
                const std::string rest = code_.substr(body, 200);
                if (std::regex_search(rest, m, tail)) body += static_cast<std::size_t>(m.length());
                if (body < code_.size() && code_[body] == '{') {
                    return {body, closing(body, '{', '}')};
                }
                return {body, code_.find(';', body)};
            }
        }
        return {at, blockEnd(at)};
    }

    void taint(const std::string& name, std::size_t at) {
        const auto [begin, end] = scopeOf(name, at);
        tainted_.push_back({name, begin, end});
    }

    // Variables and parameters declared with another window's class.
    void taintByType() {
        static const std::regex typed(R"(\b([A-Z]\w*(?:::\w+)?)\s*(?:const\s*)?[&*]\s*(\w+))");
        for (auto m = std::sregex_iterator(code_.begin(), code_.end(), typed);
             m != std::sregex_iterator(); ++m) {
            const std::string type = (*m)[1];
            if (isWindowType(type) && own_.count(type.substr(0, type.find("::"))) == 0) {
                taint((*m)[2], static_cast<std::size_t>(m->position(2)));
            }
        }
    }

    bool isTainted(const std::string& name, std::size_t at) const {
        return std::any_of(tainted_.begin(), tainted_.end(), [&](const Tainted& t) {
            return t.name == name && at >= t.begin && at <= t.end;
        });
    }

    // Names given a value that reaches another window, and functions that return one, until
    // nothing new comes.
    void taintByValue() {
        static const std::regex returning(
            R"((\w+)\s*\([^(){};]*\)\s*(?:const\s*)?(?:override\s*)?\{\s*return\s+([^;]*);)");
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 1; i + 1 < code_.size(); ++i) {
                if (code_[i] != '=' || code_[i + 1] == '=' ||
                    std::string("=!<>+-*/%&|^").find(code_[i - 1]) != std::string::npos) {
                    continue;
                }
                std::size_t end = i;
                while (end > 0 && std::isspace(static_cast<unsigned char>(code_[end - 1]))) --end;
                std::size_t start = end;
                while (start > 0 && isWordChar(code_[start - 1])) --start;
                if (start == end) continue;
                const std::string name = code_.substr(start, end - start);
                const std::size_t stop = std::min(code_.find(';', i), code_.size());
                if (given_.count(start) > 0) continue;
                if (reachesAnotherWindow(code_.substr(i + 1, stop - i - 1), i + 1)) {
                    given_.insert(start);
                    taint(name, start);
                    grew = true;
                }
            }
            for (auto m = std::sregex_iterator(code_.begin(), code_.end(), returning);
                 m != std::sregex_iterator(); ++m) {
                const std::string name = (*m)[1].str() + "()";
                const std::size_t at = static_cast<std::size_t>(m->position(2));
                if (isTainted(name, at)) continue;
                if (reachesAnotherWindow((*m)[2], at)) {
                    tainted_.push_back({name, 0, code_.size()});
                    grew = true;
                }
            }
        }
    }

    // Whether an expression (found at `at`) starts from another window: the window set, the
    // host's lookup by reference name, or a tainted name used as a root, not as a member.
    bool reachesAnotherWindow(const std::string& expression, std::size_t at) const {
        static const std::regex lookup(R"(\bwindows(\(\s*\)|_)|\b(window|byReference)\s*\()");
        if (std::regex_search(expression, lookup)) return true;
        for (std::size_t i = 0; i < expression.size();) {
            if (!isWordChar(expression[i])) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < expression.size() && isWordChar(expression[j])) ++j;
            const std::string word = expression.substr(i, j - i);
            const bool member = (i >= 1 && expression[i - 1] == '.') ||
                                (i >= 2 && expression.compare(i - 2, 2, "->") == 0);
            const std::size_t open = expression.find_first_not_of(" \t\n", j);
            const std::size_t shut = open == std::string::npos
                                         ? std::string::npos
                                         : expression.find_first_not_of(" \t\n", open + 1);
            const bool emptyCall = open != std::string::npos && expression[open] == '(' &&
                                   shut != std::string::npos && expression[shut] == ')';
            if (!member && (isTainted(word, at) || (emptyCall && isTainted(word + "()", at)))) {
                return true;
            }
            i = j;
        }
        return false;
    }

    // The expression a member access at `at` is made on: names joined by ., -> and ::, with
    // their calls and indices.
    std::string chainBefore(std::size_t at) const {
        std::size_t i = at;
        for (;;) {
            std::size_t j = i;
            while (j > 0 && std::isspace(static_cast<unsigned char>(code_[j - 1]))) --j;
            if (j > 0 && (code_[j - 1] == ')' || code_[j - 1] == ']')) {
                const char close = code_[j - 1];
                const char open = close == ')' ? '(' : '[';
                int depth = 0;
                std::size_t k = j;
                while (k > 0) {
                    --k;
                    if (code_[k] == close) ++depth;
                    if (code_[k] == open && --depth == 0) break;
                }
                j = k;
                while (j > 0 && std::isspace(static_cast<unsigned char>(code_[j - 1]))) --j;
            }
            std::size_t w = j;
            while (w > 0 && isWordChar(code_[w - 1])) --w;
            if (w == j && w == i) break;
            i = w;
            std::size_t p = i;
            while (p > 0 && std::isspace(static_cast<unsigned char>(code_[p - 1]))) --p;
            if (p >= 1 && code_[p - 1] == '.') {
                i = p - 1;
            } else if (p >= 2 &&
                       (code_.compare(p - 2, 2, "->") == 0 || code_.compare(p - 2, 2, "::") == 0)) {
                i = p - 2;
            } else {
                break;
            }
        }
        return code_.substr(i, at - i);
    }

    // The text from `at` up to where its bracket, opened just before, closes.
    std::string balancedFrom(std::size_t at) const {
        const char open = code_[at - 1];
        const char close = open == '(' ? ')' : '>';
        int depth = 1;
        std::size_t k = at;
        for (; k < code_.size() && depth > 0; ++k) {
            if (code_[k] == open) ++depth;
            if (code_[k] == close) --depth;
        }
        return code_.substr(at, k - at);
    }

    std::string file_;
    std::string code_;
    std::set<std::string> own_;
    bool windowless_;
    std::vector<int> depth_;
    std::vector<Tainted> tainted_;
    std::set<std::size_t> given_;  // where a tainted value was given, each taken once
};

// A file of the windows' floors (app/ and the window folders) that declares no window and is
// no window's or widget's own file: what it reads of a control can only be another's.
bool windowless(const std::string& file, const std::set<std::string>& own) {
    const std::string folder = file.substr(0, file.find('/'));
    if (folder == "common" || folder == "plant" || folder == "project") return false;
    const std::string stem = fs::path(file).stem().string();
    const auto endsWith = [&](const std::string& tail) {
        return stem.size() >= tail.size() &&
               stem.compare(stem.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith("_window") || endsWith("_widget")) return false;
    return std::none_of(own.begin(), own.end(), isWindowType);
}

std::vector<Finding> scanTree(const fs::path& src) {
    std::vector<Finding> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string code = readFile(entry.path());
        std::set<std::string> own = classesOf(code);
        fs::path header = entry.path();
        header.replace_extension(".h");
        if (ext == ".cpp" && fs::exists(header)) own.merge(classesOf(readFile(header)));
        const std::string file = fs::relative(entry.path(), src).generic_string();
        for (Finding& f : Scan(file, code, own, windowless(file, own)).findings()) {
            found.push_back(std::move(f));
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(
        std::unique(found.begin(), found.end(),
                    [](const Finding& a, const Finding& b) { return !(a < b) && !(b < a); }),
        found.end());
    return found;
}

std::vector<Finding> scanSnippet(const std::string& code) {
    return Scan("snippet.cpp", code, classesOf(code), false).findings();
}

TEST(WidgetReads, NoFileReadsAnotherWindowsControlsOrNamesItsLabels) {
    const std::vector<Finding> found = scanTree(ZARYANKA_SOURCE_DIR);
    std::string unexpected, mended;
    for (const Finding& f : found) {
        const bool listed = std::any_of(kAllowed.begin(), kAllowed.end(), [&](auto& a) {
            return f.file == a.file && f.expression == a.expression;
        });
        if (!listed) unexpected += "\n  " + f.file + ": " + f.expression + ": " + f.what;
    }
    for (const Allowed& a : kAllowed) {
        const bool still = std::any_of(found.begin(), found.end(), [&](const Finding& f) {
            return f.file == a.file && f.expression == a.expression;
        });
        if (!still) mended += std::string("\n  ") + a.file + ": " + a.expression;
    }
    EXPECT_TRUE(unexpected.empty())
        << "read the model instead (or, for now, list the place with its reason):" << unexpected;
    EXPECT_TRUE(mended.empty()) << "no longer there: take them off the list:" << mended;
}

TEST(WidgetReads, TheModelsFloorsIncludeNoQt) {
    static const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q\w+|Qt\w*/[^>"]*)[>"])");
    std::string found;
    for (const char* floor : {"plant", "project"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(ZARYANKA_SOURCE_DIR) / floor)) {
            if (!entry.is_regular_file()) continue;
            std::istringstream lines(readFile(entry.path()));
            std::string line;
            while (std::getline(lines, line)) {
                if (std::regex_search(line, qtInclude)) {
                    found += "\n  " + entry.path().filename().string() + ": " + line;
                }
            }
        }
    }
    EXPECT_TRUE(found.empty()) << "Qt in the model:" << found;
}

// Each row: a piece of code and what the scan finds in it (blanks taken out), or nothing.
struct Case {
    const char* code;
    std::vector<std::string> found;
};

TEST(WidgetReads, EachWayOfReachingAnotherWindowIsFound) {
    const Case cases[] = {
        // Through the window set.
        {"int i = app.windows().Form14->ComboBox1->currentIndex();",
         {"app.windows().Form14->ComboBox1->currentIndex()"}},
        {"int v = windows_->Form1->TrackBar1->maximum();",
         {"windows_->Form1->TrackBar1->maximum()"}},
        // A window's own controls, and the model's figures.
        {"int i = ComboBox1->currentIndex(); bool b = this->CheckBox1->isChecked();", {}},
        {"int m = model().inputs().diesel.model; auto t = d.currentVerdict.text();", {}},
        // A variable, a parameter and a lambda's parameter of another window's class.
        {"TForm1& plan = *w.Form1;\nauto s = plan.label(\"Label6\")->text();",
         {"plan.label(\"Label6\")", "plan.label(\"Label6\")->text()"}},
        {"auto title = [](const TurbineWindow& t) { return t.Label21->text(); };",
         {"t.Label21", "t.Label21->text()"}},
        // Through the host's lookup, a cast and a second name.
        {"auto& lw = static_cast<LineWindow&>(*app.window(\"Ln1\"));\n"
         "const auto& c = lw.controls(kind);\nauto s = utf8(c.phase->currentText());",
         {"c.phase->currentText()"}},
        {"FormWindow* window = host.window(reference);\nQLabel* l = window->labelNamed(name);",
         {"window->labelNamed(name)"}},
        // A function that hands out another window's control.
        {"QSlider* slider() const { return app_.windows().Form1->TrackBar1; }\n"
         "int v = slider()->value();",
         {"slider()->value()"}},
        // Naming another window's label to write it.
        {"setLabelText(app_.windows().Form11->Label7, text);", {"app_.windows().Form11->Label7"}},
        // The file's own window, held by reference in a helper class.
        {"class TForm1 : public FormWindow {};\nstruct View { TForm1& w_; };\n"
         "QString s = w_.label(\"Label6\")->text();",
         {}},
        // Comments do not count; showing another window does not read it.
        {"// windows().Form1->TrackBar1->value()\napp.windows().Form3->showNonModal();", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const Finding& f : scanSnippet(c.code)) found.push_back(f.expression);
        std::sort(found.begin(), found.end());
        std::vector<std::string> want = c.found;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want) << c.code;
    }
}

}  // namespace
