// The controls the cell windows share: the round push buttons of the starters and of the
// control mode, the position labels that grey out, the meters and the cubicle face.
#pragma once

#include <QWidget>

#include <string>

#include "common/palette.h"

class QLabel;

namespace zaryanka {

class ShapeCanvas;

// A circle shape that reacts to a mouse press, with the hand cursor; Tab reaches it and Enter
// or Space presses it.
class CircleButton : public QWidget {
    Q_OBJECT
public:
    CircleButton(QWidget* parent, const char* objectName, int x, int y, int width, int height,
                 Rgb fill);
    Rgb fill() const { return fill_; }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Rgb fill_;
    bool keyboardFocus_ = false;  // the focus frame shows only when reached by Tab
};

// A "ВКЛ."/"ОТКЛ." label that shows greyed while disabled.
QLabel* placePositionLabel(QWidget* parent, const char* objectName, const char* text, int x, int y,
                           Rgb colour);
// The current position's label enabled, the other one greyed.
void showPosition(QLabel* onLabel, QLabel* offLabel, bool on);
// A meter's name ("V", "A") in bold on white, and its reading.
QLabel* placeMeterName(QWidget* parent, const char* objectName, const char* text, int x, int y);
QLabel* placeMeterReading(QWidget* parent, const char* objectName, int x, int y);
// Sets a text only when it changed, so an unchanged tick repaints nothing.
void setTextIfChanged(QLabel* label, const std::string& text);

// The cubicle face every cell window has: the face colour and, over the whole window, the
// canvas its drawings go on (mouse moves reach the window for the knob's cursor).
ShapeCanvas* placeCellFace(QWidget* window);
// A voltmeter and an ammeter with their names; the readings are returned, voltmeter first.
struct Meters {
    QLabel* voltmeter;
    QLabel* ammeter;
};
Meters placeMeters(QWidget* window, int dx, const char* voltName, const char* ampName,
                   const char* voltReading, const char* ampReading);
// The two control mode buttons of a switchgear cell with their captions.
struct ModeButtons {
    CircleButton* toAutomatic;   // Shape7
    CircleButton* toManual;      // Shape8
    QLabel* toAutomaticCaption;  // Label18
    QLabel* toManualCaption;     // Label19
};
ModeButtons placeModeButtons(QWidget* window);

}  // namespace zaryanka
