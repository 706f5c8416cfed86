// The window "ЗАДАНИЕ": a lab task beside the design. The assignment's text, the given data
// (a value the student changed is marked) and every requirement with its state and its figure
// against the bound, followed live: on the shared tick, while shown, the requirements are
// evaluated again when the project the windows hold has changed.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "common/form_window.h"
#include "project/lab_grading.h"
#include "project/lab_variants.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zaryanka {

class Application;

class TaskWindow : public FormWindow {
    Q_OBJECT
public:
    explicit TaskWindow(Application& app);
    ~TaskWindow() override;

    // The task the open project carries (none: the window shows that there is none).
    void setAssignment(const std::optional<lab::Assignment>& assignment);
    const std::optional<lab::Assignment>& assignment() const { return assignment_; }
    // The task of the project's model, for a window made after the project was opened.
    void showDesign() override;

    // Evaluates the project the windows hold now and shows it; what the tick does when the
    // project changed.
    void evaluateNow();
    // How many times the requirements were evaluated since start.
    int evaluations() const { return evaluations_; }

    QLabel* LabelTaskTitle = nullptr;
    QLabel* LabelStudent = nullptr;
    QLabel* LabelText = nullptr;
    QLabel* LabelTotal = nullptr;
    QPushButton* ButtonClose = nullptr;

    // "Задание «…», вариант 7" and the like, for the schematic's title.
    static QString titleFor(const lab::Assignment& assignment);

protected:
    void formShow() override;

private:
    void rebuild();
    void tick();
    project_file::Project designNow();
    void showEvaluation(const lab::Evaluation& evaluation);

    Application& application_;
    std::optional<lab::Assignment> assignment_;
    std::optional<project_file::Project> shown_;  // the project the figures are of
    QWidget* content_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    std::vector<QLabel*> givenValues_;
    std::vector<QLabel*> states_, figures_;
    int evaluations_ = 0;
};

}  // namespace zaryanka
