#include "common/ui_helpers.h"

#include <QLabel>

#include "common/label_widget.h"

namespace zaryanka {

QFont sansFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont displayFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(pixelSize);
    return font;
}

QFont serifFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

namespace {
void setUp(QLabel* label, const char* objectName, const QString& text, int x, int y,
           const QFont& font, const QColor& textColour) {
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFont(font);
    label->setText(text);
    setLabelTextColour(label, textColour);
    label->move(x, y);
    label->adjustSize();
}
}  // namespace

QLabel* placeLabel(QWidget* parent, const char* objectName, const QString& text, int x, int y,
                   const QFont& font, const QColor& textColour) {
    auto* label = new QLabel(parent);
    setUp(label, objectName, text, x, y, font, textColour);
    return label;
}

ClickLabel* placeClickLabel(QWidget* parent, const char* objectName, const QString& text, int x,
                            int y, const QFont& font, const QColor& textColour) {
    auto* label = new ClickLabel(parent);
    setUp(label, objectName, text, x, y, font, textColour);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

StillTextLabel* placeStillTextLabel(QWidget* parent, const char* objectName, const QString& text,
                                    int x, int y, const QFont& font, const QColor& textColour) {
    auto* label = new StillTextLabel(parent);
    setUp(label, objectName, text, x, y, font, textColour);
    return label;
}

void setLabelText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
    if (!label->wordWrap()) label->adjustSize();
}

void setLabelBackground(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    if (colour.isValid()) {
        palette.setColor(QPalette::Window, colour);
        label->setAutoFillBackground(true);
    } else {
        label->setAutoFillBackground(false);
    }
    label->setPalette(palette);
}

void setLabelTextColour(QLabel* label, const QColor& colour) {
    // Many readouts are coloured again on every tick with the colour they have: a new palette
    // would send a change event through the label for nothing.
    QPalette palette = label->palette();
    if (label->testAttribute(Qt::WA_SetPalette) &&
        palette.color(QPalette::Active, QPalette::WindowText) == colour &&
        palette.color(QPalette::Inactive, QPalette::WindowText) == colour &&
        palette.color(QPalette::Disabled, QPalette::WindowText) == colour) {
        return;
    }
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace zaryanka
