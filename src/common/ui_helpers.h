// What every window uses to lay out its controls: the program's colours and fonts, labels at
// fixed positions that size themselves to their text, and the conversions between the
// logic's UTF-8 texts and Qt's strings.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class QLabel;
class QWidget;

namespace zaryanka {

class ClickLabel;

namespace colours {
inline const QColor teal{0, 153, 153};
inline const QColor darkGrey{89, 89, 89};
inline const QColor silver{192, 192, 192};
inline const QColor yellow{255, 255, 0};
inline const QColor fuchsia{255, 0, 255};
inline const QColor red{255, 0, 0};
inline const QColor lime{0, 255, 0};
inline const QColor green{0, 128, 0};
inline const QColor aqua{0, 255, 255};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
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

// Sets a label's text and keeps it sized to that text.
void setLabelText(QLabel* label, const QString& text);
// Sets an opaque background colour on a label (or clears it with an invalid colour).
void setLabelBackground(QLabel* label, const QColor& colour);
void setLabelTextColour(QLabel* label, const QColor& colour);

inline QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace zaryanka
