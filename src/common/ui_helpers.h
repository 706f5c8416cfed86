// What every window uses to lay out its controls: the program's colours and fonts, labels at
// fixed positions that size themselves to their text, and the conversions between the
// logic's UTF-8 texts and Qt's strings.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "common/palette.h"

class QLabel;
class QWidget;

namespace zaryanka {

class Dialogs;

class ClickLabel;
class StillTextLabel;

inline QColor toQColor(Rgb c) {
    return {c.r, c.g, c.b};
}

namespace colours {
inline const QColor teal = toQColor(palette::teal);
inline const QColor darkGrey = toQColor(palette::darkGrey);
inline const QColor silver = toQColor(palette::silver);
inline const QColor yellow = toQColor(palette::yellow);
inline const QColor fuchsia = toQColor(palette::fuchsia);
inline const QColor red = toQColor(palette::red);
inline const QColor lime = toQColor(palette::lime);
inline const QColor green = toQColor(palette::green);
inline const QColor aqua = toQColor(palette::aqua);
inline const QColor white = toQColor(palette::white);
inline const QColor black = toQColor(palette::black);
inline const QColor buttonFace{240, 240, 240};
}  // namespace colours

// The standard sans-serif face (Liberation Sans / Arial), the condensed display face of the
// generation readouts (DejaVu Sans Condensed) and the small serif face of the marks
// (Liberation Serif / Times), each at a pixel height.
QFont sansFont(int pixelSize, bool bold = false);
QFont displayFont(int pixelSize);
QFont serifFont(int pixelSize, bool bold = false);

// A label at (x, y) whose size follows its text, as an auto-sized caption does.
QLabel* placeLabel(QWidget* parent, const char* objectName, const QString& text, int x, int y,
                   const QFont& font, const QColor& textColour = colours::black);
ClickLabel* placeClickLabel(QWidget* parent, const char* objectName, const QString& text, int x,
                            int y, const QFont& font, const QColor& textColour = colours::black);
StillTextLabel* placeStillTextLabel(QWidget* parent, const char* objectName, const QString& text,
                                    int x, int y, const QFont& font,
                                    const QColor& textColour = colours::black);

// Sets a label's text and keeps it sized to that text.
void setLabelText(QLabel* label, const QString& text);
// Sets an opaque background colour on a label (or clears it with an invalid colour).
void setLabelBackground(QLabel* label, const QColor& colour);
void setLabelTextColour(QLabel* label, const QColor& colour);

inline QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
// The items of a list control from the logic's texts.
inline QStringList qsList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& s : items) list << qs(s);
    return list;
}
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

// A text that is not a number: the window's message, then the box is emptied, which runs
// its change handler again with an empty text (the field becomes 0 and the figures follow),
// and the focus comes back to the box.
void rejectEntry(QLineEdit* box, Dialogs& dialogs, const char* message);

// Shows an entry box's text as the model holds it, without running the box's change handling:
// the model has taken that text already.
void showEntryText(QLineEdit* box, const std::string& text);

}  // namespace zaryanka
