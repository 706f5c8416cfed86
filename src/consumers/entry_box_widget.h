// The entry and readout boxes of the consumer windows and what a rejected entry does.
#pragma once

#include <QFont>
#include <QLineEdit>

#include <string>

class QLabel;

namespace zaryanka {

class Dialogs;

// The small face of the consumer windows. Their layouts were drawn for a 13 px font cell
// (ascent plus descent), which the sans-serif face fills at an 11 px em: at that size the
// captions, dot leaders and figures fit the boxes and wrap widths they were laid out for.
QFont consumerFont();

// A label that wraps its text inside a fixed box, as the group headings do.
QLabel* placeWrappedLabel(QWidget* parent, const char* objectName, const char* utf8Text, int x,
                          int y, int width, int height);

// A free-text entry box (no keystroke filter) that takes at most maxLength typed characters;
// a longer text the program writes into it stands whole.
QLineEdit* placeEntryBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                         int height, int maxLength);
// A box the window writes and the user only reads.
QLineEdit* placeReadoutBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                           int height);

// Enter (carriage return) in a box moves the focus to the next control and changes nothing.
void focusOnEnter(QLineEdit* box, QWidget* next);

void setBoxText(QLineEdit* box, const std::string& utf8Text);

}  // namespace zaryanka
