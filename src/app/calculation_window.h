// "РАСЧЁТ": the calculation behind the verdicts of a line circuit, a fuse set or the balance,
// typeset: each step's formula as the rules write it, the same with the student's numbers,
// the result, the limit and the verdict. It follows the project while it is shown.
#pragma once

#include <string>

#include "common/form_window.h"
#include "project/calculation_explained.h"

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace zaryanka {

class CalculationWindow : public FormWindow {
    Q_OBJECT
public:
    explicit CalculationWindow(WindowHost& host);

    // What it explains: a line window's circuit, a fuse window, or "Balance".
    void setSubject(std::string_view referenceName, int circuit);
    const std::string& subject() const { return subject_; }
    int circuit() const { return circuit_; }
    // The explanation of the subject as the project is now.
    explain::Explanation explanation() const;
    // Shows the explanation again when the figures it holds changed.
    void refresh();

    QPushButton* ButtonClose = nullptr;

protected:
    void formShow() override;

private:
    void rebuild(const explain::Explanation& e);

    std::string subject_ = "Balance";
    int circuit_ = 0;
    std::string shown_;  // the explanation now on screen, as one text
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace zaryanka
