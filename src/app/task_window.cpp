/*
 * Shows a lab assignment beside the design and grades the design against it while the window is
 * open. setAssignment stores the task and calls rebuild, which lays out the rows and collects the
 * labels that change later. evaluateNow captures the project, has it evaluated and hands the
 * result to showEvaluation, which fills those labels. The two halves are tied by position in the
 * label vectors, so they must walk the task in the same order. shown_ keeps the project last
 * evaluated, and tick compares against it to avoid needless work.
 */
#include "app/task_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "app/project_loader.h"
#include "common/ui_helpers.h"
#include "plant/generation/diesel_catalog.h"
#include "plant/generation/turbine_catalog.h"

namespace zaryanka {

namespace {

constexpr const char* kCaption = "ЗАДАНИЕ";
constexpr int kWidth = 640;
constexpr int kHeight = 600;
constexpr const char* kMet = "Выполняется";
constexpr const char* kNotMet = "Не выполняется";

// Gives each row's label an object name of its own: "LabelState_" and the id "r1" make
// "LabelState_r1".
QString controlName(const char* prefix, const std::string& id) {
    return QString::fromLatin1(prefix) + QString::fromStdString(id);
}

QLabel* wrappedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setWordWrap(true);
    return l;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}

// The value as the student reads it: a number, or the catalog model it names.
std::string givenText(const lab::GivenItem& item, double value) {
    // For a turbine or diesel item the value is a position in the catalog counted from zero: 2
    // names the third entry. An index past the end of the catalog falls through and is shown as a
    // plain number.
    const auto index = static_cast<std::size_t>(value);
    if (item.kind == lab::GivenKind::Turbine && index < windTurbineCatalog().size()) {
        return trimmed(windTurbineCatalog()[index].itemText);
    }
    if (item.kind == lab::GivenKind::Diesel && index < dieselSetCatalog().size()) {
        return trimmed(dieselSetCatalog()[index].itemText);
    }
    return lab::numberText(value);
}

}  // namespace

void TaskWindow::showDesign() {
    std::optional<lab::Assignment> assignment;
    const std::string& block = application_.model().assignment();
    if (!block.empty()) assignment = lab::readAssignment(block).assignment;
    // With no task before and none now there is nothing to redraw. A task that has gone still gets
    // through, with an empty assignment, so that its rows are cleared.
    if (assignment || assignment_) setAssignment(assignment);
}

TaskWindow::TaskWindow(Application& app)
    : FormWindow({"TTask", "task", kCaption, kWidth, kHeight, FrameKind::Fixed}, app),
      application_(app) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* heading = wrappedLabel(this, QStringLiteral("LabelTitle"), QString::fromUtf8(kCaption),
                                 sansFont(16, true));
    outer->addWidget(heading);
    LabelTaskTitle = wrappedLabel(this, QStringLiteral("LabelTaskTitle"), {}, sansFont(13, true));
    LabelStudent = wrappedLabel(this, QStringLiteral("LabelStudent"), {}, sansFont(12));
    outer->addWidget(LabelTaskTitle);
    outer->addWidget(LabelStudent);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollTask"));
    // The content follows the width of the viewport, so long texts wrap and the window scrolls
    // only vertically.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("TaskContent"));
    rows_ = new QVBoxLayout(content_);
    rows_->setContentsMargins(4, 4, 4, 4);
    // The scroll area takes ownership of content_, which was made without a parent.
    scroll->setWidget(content_);
    outer->addWidget(scroll, 1);
    auto* bottom = new QHBoxLayout;
    LabelTotal = wrappedLabel(this, QStringLiteral("LabelTotal"), {}, sansFont(13, true));
    bottom->addWidget(LabelTotal, 1);
    ButtonClose = new QPushButton(QStringLiteral("Закрыть"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setFont(sansFont(12));
    connect(ButtonClose, &QPushButton::clicked, this, [this] { close(); });
    bottom->addWidget(ButtonClose);
    outer->addLayout(bottom);
    // Needs rows_ and the title, student and total labels to exist already; with no assignment yet
    // it puts up the "no task" text.
    rebuild();
    connect(&app.sharedTick(), &QTimer::timeout, this, [this] { tick(); });
}

TaskWindow::~TaskWindow() = default;

QString TaskWindow::titleFor(const lab::Assignment& a) {
    return QString::fromStdString(lab::assignmentTitle(a));
}

void TaskWindow::setAssignment(const std::optional<lab::Assignment>& assignment) {
    assignment_ = assignment;
    // Forgets the project last evaluated, since its figures belong to the former task. A hidden
    // window is left unevaluated here and catches up in formShow.
    shown_.reset();
    rebuild();
    if (isVisible()) evaluateNow();
}

void TaskWindow::rebuild() {
    // Empties the scrolled part. takeAt hands over the layout item, which must be deleted here,
    // but neither that nor deleting a grid destroys the widgets inside, so those are released
    // separately. One level of nesting is enough, because the grids added below hold only widgets.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        if (QLayout* l = item->layout()) {
            while (QLayoutItem* inner = l->takeAt(0)) {
                if (QWidget* w = inner->widget()) w->deleteLater();
                delete inner;
            }
        }
        delete item;
    }
    // These vectors and LabelText point at widgets just given to deleteLater, so they must be
    // emptied before anything uses them again. The title, student and total labels lie outside the
    // scrolled part and stay.
    givenValues_.clear();
    states_.clear();
    figures_.clear();
    LabelText = nullptr;
    if (!assignment_) {
        setLabelText(LabelTaskTitle, QStringLiteral("В открытом проекте нет задания."));
        setLabelText(LabelStudent, {});
        setLabelText(LabelTotal, {});
        return;
    }
    const lab::Assignment& a = *assignment_;
    setLabelText(LabelTaskTitle, qs(a.task.title));
    // An empty group drops out together with its comma: the name is then followed directly by ",
    // вариант 7".
    setLabelText(LabelStudent, qs(a.student.name +
                                  (a.student.group.empty() ? "" : ", группа " + a.student.group) +
                                  ", вариант " + std::to_string(a.variant.number)));
    LabelText = wrappedLabel(content_, QStringLiteral("LabelText"), qs(a.task.text), sansFont(12));
    rows_->addWidget(LabelText);

    rows_->addWidget(wrappedLabel(content_, QStringLiteral("LabelGivenHeading"),
                                  QStringLiteral("Исходные данные"), sansFont(13, true)));
    auto* given = new QGridLayout;
    int row = 0;
    for (const lab::GivenValue& g : a.variant.given) {
        const lab::GivenItem* item = a.task.givenItem(g.key);
        // A value whose key the task does not know gets no row and no entry in givenValues_.
        // showEvaluation repeats this test to stay in step.
        if (item == nullptr) continue;
        given->addWidget(wrappedLabel(content_, controlName("LabelGivenCaption_", g.key),
                                      qs(item->caption), sansFont(12)),
                         row, 0);
        QLabel* value = wrappedLabel(content_, controlName("LabelGiven_", g.key),
                                     qs(givenText(*item, g.value)), sansFont(12, true));
        given->addWidget(value, row, 1);
        givenValues_.push_back(value);
        ++row;
    }
    given->setColumnStretch(0, 3);
    given->setColumnStretch(1, 2);
    rows_->addLayout(given);

    rows_->addWidget(wrappedLabel(content_, QStringLiteral("LabelRequirementsHeading"),
                                  QStringLiteral("Требования"), sansFont(13, true)));
    auto* requirements = new QGridLayout;
    row = 0;
    // Each requirement takes two grid rows, caption and state above, figure across both columns
    // below: the first uses rows 0 and 1, the second rows 2 and 3.
    for (const lab::Requirement& r : a.task.requirements) {
        requirements->addWidget(
            wrappedLabel(content_, controlName("LabelRequirement_", r.id),
                         qs(r.caption + " (" + lab::numberText(r.points) + " б.)"), sansFont(12)),
            row, 0);
        QLabel* state = wrappedLabel(content_, controlName("LabelState_", r.id), {}, sansFont(12));
        state->setAutoFillBackground(true);
        state->setAlignment(Qt::AlignCenter);
        state->setMinimumWidth(110);
        requirements->addWidget(state, row, 1);
        QLabel* figure =
            wrappedLabel(content_, controlName("LabelFigure_", r.id), {}, sansFont(11));
        requirements->addWidget(figure, row + 1, 0, 1, 2);
        // Entry i of both vectors belongs to requirement i; showEvaluation writes result i there.
        states_.push_back(state);
        figures_.push_back(figure);
        row += 2;
    }
    requirements->setColumnStretch(0, 1);
    rows_->addLayout(requirements);
    rows_->addStretch(1);
}

// Ticks are ignored while the window is hidden, so the figures may be out of date by now; this
// evaluates without comparing first.
void TaskWindow::formShow() {
    evaluateNow();
}

void TaskWindow::tick() {
    // Only while shown, and only when the project changed: the evaluation types the whole
    // project into the windows' logic once more.
    if (!isVisible() || !assignment_) return;
    if (!application_.allWindowsCreated()) return;
    // An empty shown_ counts as changed and skips the comparison, so an evaluation that could not
    // run earlier is made up for here.
    if (shown_ && designNow() == *shown_) return;
    evaluateNow();
}

project_file::Project TaskWindow::designNow() {
    // The slider is no part of the design: the figures are taken at the task's own speeds.
    project_file::Project p = captureProject(application_);
    // Both the stored project and the one compared with it pass through here, so moving the slider
    // from 5 to 9 alone leaves them equal and starts no evaluation.
    p.sliderPosition = 0;
    return p;
}

void TaskWindow::evaluateNow() {
    if (!assignment_ || !application_.allWindowsCreated()) return;
    // Stored before evaluating, so that the figures and the next tick's comparison refer to the
    // same capture. Calls that return above are not counted in evaluations_.
    shown_ = designNow();
    ++evaluations_;
    showEvaluation(lab::evaluate(*assignment_, *shown_));
}

// Needs an assignment, which evaluateNow has checked, and the labels rebuild made for it.
void TaskWindow::showEvaluation(const lab::Evaluation& e) {
    for (std::size_t i = 0; i < e.results.size() && i < states_.size(); ++i) {
        const lab::RequirementResult& r = e.results[i];
        setLabelText(states_[i], QString::fromUtf8(r.met ? kMet : kNotMet));
        setLabelBackground(states_[i], r.met ? colours::lime : colours::red);
        setLabelText(figures_[i], qs(r.figure));
    }
    const lab::Assignment& a = *assignment_;
    std::size_t v = 0;
    for (const lab::GivenValue& g : a.variant.given) {
        const lab::GivenItem* item = a.task.givenItem(g.key);
        if (item == nullptr || v >= givenValues_.size()) continue;
        // v moves on only for values that have a row, so it can lag behind the position in the
        // variant: if the second of three values is unknown, the third uses label 1.
        QLabel* label = givenValues_[v++];
        // Built from the variant's value and not from the label's present text, so repeated
        // evaluations do not pile up remarks, and a value set back to the given one loses its
        // remark.
        std::string text = givenText(*item, g.value);
        bool changed = false;
        // The evaluation names changed values by caption, not by key, so the captions on both
        // sides must agree exactly.
        for (const lab::ChangedValue& c : e.changed) {
            if (c.caption == item->caption) {
                text += " — изменено, сейчас " + c.now;
                changed = true;
            }
        }
        setLabelText(label, qs(text));
        // Set in both cases, because a label may still be red from the previous evaluation.
        setLabelTextColour(label, changed ? colours::red : colours::black);
    }
    setLabelText(LabelTotal, qs("Баллы: " + lab::numberText(e.total) + " из " +
                                lab::numberText(a.task.maximumPoints())));
}

}  // namespace zaryanka
