/*
 * Shows a typeset explanation of a calculation in a scrolling column of labels and formulas. The
 * subject, a window name with a circuit number, selects which explanation is computed from the
 * project state. Showing the window, changing the subject while it is visible and each shared tick
 * while it is visible lead to the same refresh, which flattens the explanation to text and
 * compares it with the text last drawn. Only a difference leads to a rebuild, which replaces the
 * whole content widget.
 */
#include "app/calculation_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "common/formula_widget.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/wiring.h"

namespace zaryanka {

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 640;

QLabel* addText(QVBoxLayout* layout, QWidget* parent, const std::string& name,
                const std::string& text, const QFont& font, const QColor& colour = colours::black) {
    auto* l = new QLabel(qs(text), parent);
    l->setObjectName(qs(name));
    l->setFont(font);
    l->setWordWrap(true);
    // Left to detect the format itself, QLabel could take a text that looks like markup for rich
    // text.
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    layout->addWidget(l);
    return l;
}

FormulaLabel* addFormula(QVBoxLayout* layout, QWidget* parent, const std::string& name,
                         const formula::Node& node) {
    auto* f = new FormulaLabel(parent);
    f->setObjectName(qs(name));
    f->setFont(sansFont(15));
    f->setFormula(node);
    layout->addWidget(f);
    return f;
}

}  // namespace

CalculationWindow::CalculationWindow(WindowHost& host)
    : FormWindow({"TRaschet", "raschet", "РАСЧЁТ", kWidth, kHeight, FrameKind::Sizeable}, host) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ScrollBox1"));
    // The content takes the width of the viewport, so the labels wrap to it.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonClose = new QPushButton(QStringLiteral("Закрыть"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    buttons->addWidget(ButtonClose);
    outer->addLayout(buttons);
    connect(ButtonClose, &QPushButton::clicked, this, [this] { close(); });
    // The figures follow the windows while "РАСЧЁТ" is up; it is redrawn only when they change.
    connect(&host.sharedTick(), &QTimer::timeout, this, [this] {
        // A hidden window skips the tick; formShow catches up when it is next shown.
        if (isVisible()) refresh();
    });
}

// While the window is hidden the subject is only stored, and the next formShow draws it.
void CalculationWindow::setSubject(std::string_view referenceName, int circuit) {
    subject_ = std::string(referenceName);
    circuit_ = circuit;
    if (isVisible()) refresh();
}

explain::Explanation CalculationWindow::explanation() const {
    const char sep = app().decimalSeparator();
    const ProjectState& s = state();
    for (int line = 1; line <= 3; ++line) {
        if (subject_ == wiring::lineWindow(line)) {
            // Circuit 0 is the constant one; any other number selects Var.
            return explain::lineCircuit(s, line,
                                        circuit_ == 0 ? CircuitKind::Const : CircuitKind::Var, sep);
        }
    }
    for (const wiring::GroupWiring& g : wiring::groups()) {
        if (subject_ == g.fuseWindow) return explain::fuseSet(s, g.fuseWindow, sep);
    }
    // Any subject that matched neither a line window nor a fuse window ends here, the initial
    // "Balance" included.
    return explain::balance(s, sep);
}

void CalculationWindow::formShow() {
    // Forgetting the drawn text makes refresh build the content anew even if the figures are as
    // they were at the last showing.
    shown_.clear();
    refresh();
}

void CalculationWindow::refresh() {
    const explain::Explanation e = explanation();
    std::string text = explain::plainText(e);
    // Without this test every tick would delete and recreate all the labels.
    if (text == shown_) return;
    shown_ = std::move(text);
    rebuild(e);
}

void CalculationWindow::rebuild(const explain::Explanation& e) {
    // Has no parent until the scroll area takes ownership at the end, once the layout is filled.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("Content"));
    auto* layout = new QVBoxLayout(content_);
    layout->setSpacing(4);
    addText(layout, content_, "LabelTitle", e.title, sansFont(18, true), colours::green);
    for (std::size_t i = 0; i < e.given.size(); ++i) {
        addText(layout, content_, "LabelGiven" + std::to_string(i + 1), e.given[i], sansFont(13));
    }
    for (std::size_t i = 0; i < e.steps.size(); ++i) {
        const explain::Step& s = e.steps[i];
        // Object names count from 1: the second note of the first step is "LabelNote1_2".
        const std::string n = std::to_string(i + 1);
        layout->addSpacing(8);
        addText(layout, content_, "LabelStep" + n, s.title, sansFont(14, true));
        addFormula(layout, content_, "FormulaRule" + n, s.rule);
        addFormula(layout, content_, "FormulaValues" + n, s.substituted);
        if (!s.comparison.empty()) {
            // A comparison with no recorded outcome is coloured green, as if met.
            const bool met = s.met.value_or(true);
            addText(layout, content_, "LabelVerdict" + n,
                    s.comparison + "  →  «" + s.verdict() + "»", sansFont(14, true),
                    met ? colours::green : colours::red);
        }
        for (std::size_t k = 0; k < s.notes.size(); ++k) {
            addText(layout, content_, "LabelNote" + n + "_" + std::to_string(k + 1), s.notes[k],
                    sansFont(12), colours::darkGrey);
        }
    }
    if (!e.conclusions.empty()) {
        layout->addSpacing(8);
        addText(layout, content_, "LabelConclusionsTitle", "Вывод", sansFont(14, true));
        for (std::size_t i = 0; i < e.conclusions.size(); ++i) {
            addText(layout, content_, "LabelConclusion" + std::to_string(i + 1), e.conclusions[i],
                    sansFont(13));
        }
    }
    // Takes up the spare height, so a short explanation stays at the top.
    layout->addStretch();
    scroll_->setWidget(content_);  // the old content goes with its widgets
}

}  // namespace zaryanka
