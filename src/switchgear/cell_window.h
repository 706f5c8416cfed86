// What the three cell window families (SingleCellWindow, DualCellWindow, InputCellWindow)
// share: the cubicle face and its picture, built again only when a switching state it shows
// changes; the refresh on the program's 100 ms tick while shown; the knobs under the mouse;
// the close button; and, for the switchgear cells, the two control mode buttons with the mode
// line. Each family lays out its own labels from its tables and says what it shows. The cell
// itself (its rules and their tick) is the model's; the window only shows it and passes on
// the student's presses.
#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "common/form_window.h"
#include "plant/switchgear/cell_drawing.h"
#include "plant/switchgear/cell_rules.h"
#include "plant/wiring.h"

class QLabel;
class QPushButton;

namespace zaryanka {

class CircleButton;
class ShapeCanvas;
class Switchgear;

// A label of a family's table: the window's member, its system name and its place.
template <class Window>
struct LabelPlace {
    QLabel* Window::*label;
    const char* name;
    int x, y;
};

// A position label ("ВКЛ." in red or "ОТКЛ." in lime) of a family's table.
template <class Window>
struct PositionPlace {
    QLabel* Window::*label;
    const char* name;
    bool on;
    int x, y;
};

class CellWindow : public FormWindow {
    Q_OBJECT
public:
    ShapeCanvas* canvas = nullptr;
    QPushButton* Button7 = nullptr;  // "Закрыть"
    // The switchgear cells' control mode buttons, their captions and the mode line; none in
    // an input cell.
    CircleButton* Shape7 = nullptr;
    CircleButton* Shape8 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;

    // Every 100 ms, on the program's one tick, while shown.
    void Timer1Timer();

protected:
    CellWindow(const FormDescription& description, WindowHost& host);

    // A designation (Р4, КМ4) per entry of a table, in bold, with the texts in its order.
    template <class Window>
    void placeDesignations(std::span<const LabelPlace<Window>> table,
                           std::span<const std::string> texts);
    template <class Window>
    void placePositions(std::span<const PositionPlace<Window>> table);
    QLabel* placeDesignation(const char* name, const std::string& text, int x, int y);
    QLabel* placePosition(const char* name, bool on, int x, int y);
    // The mode buttons and the mode line at its place; with acting false (cell 8) they take
    // no press and show the plain cursor.
    void placeModeControls(cells::ControlledCell& cell, QPoint modeLineAt, bool acting);
    // The "Закрыть" button; with closes false it takes no press.
    void placeCloseButton(QRect geometry, bool closes);
    // A press of a circle button does its action, then the window refreshes.
    void onPress(CircleButton* button, std::function<void()> action);
    // The end of a family's constructor, with the model's cell: the first refresh of the
    // window's own controls, then its share of the tick, which comes right after the tick's
    // background run and the model's tick, and only while the window is shown.
    void start(cells::CellLogic& logic);
    // The model's switchgear, which the window's cell belongs to.
    Switchgear& switchgear() const;

    // After a press and at showing: the switches are looked at once (the views of their marks
    // follow at once), then the window shows what the state says.
    void refresh();
    // A voltmeter's and an ammeter's readings.
    static void showReadings(const cells::Meters& meters, QLabel* voltmeter, QLabel* ammeter);

    // What differs between the families.
    virtual void showMeters() = 0;
    // The position labels of the switches; none raises a box.
    virtual void showSwitching() = 0;
    virtual cell_drawing::SwitchingState switchingState() const = 0;

    void formShow() override;
    void formClose() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The knife switch knobs, reached by Tab and pressed by Enter or Space.
    void placeKnobKeys();
    // What this window alone shows: positions, mode line, picture.
    void showOwn();
    void redraw();

    cells::CellLogic* logic_ = nullptr;
    cells::ControlledCell* controlled_ = nullptr;
    std::optional<cell_drawing::SwitchingState> drawn_;  // what the picture shows; none yet
};

template <class Window>
void CellWindow::placeDesignations(std::span<const LabelPlace<Window>> table,
                                   std::span<const std::string> texts) {
    auto* window = static_cast<Window*>(this);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const LabelPlace<Window>& p = table[i];
        window->*p.label = placeDesignation(p.name, texts[i], p.x, p.y);
    }
}

template <class Window>
void CellWindow::placePositions(std::span<const PositionPlace<Window>> table) {
    auto* window = static_cast<Window*>(this);
    for (const PositionPlace<Window>& p : table) {
        window->*p.label = placePosition(p.name, p.on, p.x, p.y);
    }
}

}  // namespace zaryanka
