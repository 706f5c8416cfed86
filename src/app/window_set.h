// Every window of the program, reachable by its reference name for the whole run.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zaryanka {

class AnalysisWindow;
class TaskWindow;
class CalculationWindow;
class Application;
class FormWindow;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;
class Tjch1;
class Tjch2;
class Tjch3;
class Tjch4;
class Tjch5;
class Tjch6;
class Tjch7;
class Tjch8;
class Tjch9;
class Tjch10;
class TJchSex;
class TjchGar;
class TjchTep;
class TJchPti;
class TjchHor;
class TLn1;
class TLn2;
class TLn3;
class TPr4i5;
class TPr6i7;
class TPr8i9;
class TPr10;
class TPr18i19;
class TPr20i21;

struct WindowSet {
    // Creates the schematic, the first window of the fixed order; createNext creates the next
    // of the others, in their order, and says whether any is left; createRest creates all that
    // are left.
    explicit WindowSet(Application& app);
    bool createNext(Application& app);
    void createRest(Application& app);
    bool complete() const { return complete_; }
    // Every window but the schematic (and the never shown Form9) is made only when first asked
    // for: the one of that reference name, made now if it is one of them and not made yet; or
    // all of them.
    FormWindow* makeOnDemand(std::string_view referenceName, Application& app);
    void makeEveryOnDemand(Application& app);
    // Whether a window is being created just now.
    bool creating() const { return creating_; }
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // The windows by their reference names. Those made on demand (see makeOnDemand: all but
    // Form1 and Form9) stay nullptr until something asks for them through Application::window.
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm11* Form11 = nullptr;
    TForm12* Form12 = nullptr;
    TForm13* Form13 = nullptr;
    TForm14* Form14 = nullptr;
    TForm15* Form15 = nullptr;
    TForm16* Form16 = nullptr;
    TForm9* Form9 = nullptr;
    Tjch4* jch4 = nullptr;
    Tjch6* jch6 = nullptr;
    Tjch5* jch5 = nullptr;
    Tjch7* jch7 = nullptr;
    Tjch1* jch1 = nullptr;
    Tjch2* jch2 = nullptr;
    Tjch3* jch3 = nullptr;
    Tjch8* jch8 = nullptr;
    TJchSex* JchSex = nullptr;
    TjchGar* jchGar = nullptr;
    TjchTep* jchTep = nullptr;
    TLn1* Ln1 = nullptr;
    TLn2* Ln2 = nullptr;
    TPr4i5* Pr4i5 = nullptr;
    TPr6i7* Pr6i7 = nullptr;
    TPr8i9* Pr8i9 = nullptr;
    TPr10* Pr10 = nullptr;
    Tjch9* jch9 = nullptr;
    Tjch10* jch10 = nullptr;
    TJchPti* JchPti = nullptr;
    TjchHor* jchHor = nullptr;
    TLn3* Ln3 = nullptr;
    TPr18i19* Pr18i19 = nullptr;
    TPr20i21* Pr20i21 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    // Beyond the 39 windows, created after them and outside their order: the analysis.
    AnalysisWindow* Analysis = nullptr;
    // And the lab task's window "ЗАДАНИЕ".
    TaskWindow* Task = nullptr;
    // "РАСЧЁТ", opened from the verdicts of the line and fuse windows and from the analysis.
    CalculationWindow* Calculation = nullptr;

    // All windows made so far, in creation order.
    const std::vector<FormWindow*>& all() const { return order_; }
    // The window of a reference name ("Form1", "jch4", "Pr18i19"), or nullptr.
    FormWindow* byReference(std::string_view referenceName) const;

private:
    // A window outside the fixed set's names and order (the analysis, the task, "РАСЧЁТ").
    template <class W>
    W* createApart(Application& app);
    template <class W>
    W* create(W*& slot, const char* referenceName, Application& app);
    struct OnDemand {
        const char* name;
        void (*create)(WindowSet&, Application&);
    };
    static std::span<const OnDemand> onDemand();

    std::vector<std::unique_ptr<FormWindow>> owned_;
    std::vector<FormWindow*> order_;
    std::vector<const char*> names_;
    std::size_t next_ = 0;  // the next window to create after the schematic
    bool creating_ = false;
    bool complete_ = false;
};

}  // namespace zaryanka
