#include "common/ui_helpers.h"

#include <QHash>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextDocument>

#include <vector>

#include "common/dialogs.h"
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

// Whether a label's size is its text's size and nothing else: plain text on one line, no frame,
// margin, indent or picture, as every caption and readout of the program is.
bool sizedByTextAlone(const QLabel* label) {
    return !label->wordWrap() && label->frameWidth() == 0 && label->margin() == 0 &&
           label->indent() < 0 && label->pixmap().isNull() &&
           (label->textFormat() == Qt::PlainText ||
            (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
}

// The size a label takes for its text, worked out once per text and font. Working it out shapes
// the text, which is most of what setting up a label costs, and the windows repeat the same
// captions and readouts many times over.
QSize textSize(const QLabel* label) {
    struct Fitted {
        QFont font;
        QSize size;
    };
    static QHash<QString, std::vector<Fitted>> sizes;
    constexpr qsizetype kMostTexts = 4096;  // readouts of many values do not pile up for ever
    const QFont& font = label->font();
    std::vector<Fitted>& known = sizes[label->text()];
    for (const Fitted& f : known) {
        if (f.font == font) return f.size;
    }
    const QSize size = label->sizeHint();
    if (sizes.size() > kMostTexts) {
        sizes.clear();
        sizes[label->text()].push_back({font, size});
    } else {
        known.push_back({font, size});
    }
    return size;
}

// Sizes a label to its text, as adjustSize does.
void fitToText(QLabel* label) {
    label->ensurePolished();
    if (sizedByTextAlone(label)) {
        label->resize(textSize(label));
    } else {
        label->adjustSize();
    }
}

void setUp(QLabel* label, const char* objectName, const QString& text, int x, int y,
           const QFont& font, const QColor& textColour) {
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFont(font);
    label->setText(text);
    setLabelTextColour(label, textColour);
    label->move(x, y);
    fitToText(label);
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

void rejectEntry(QLineEdit* box, Dialogs& dialogs, const char* message) {
    dialogs.error(message);
    box->setText(QString());
    box->setFocus(Qt::OtherFocusReason);
}

void showEntryText(QLineEdit* box, const std::string& text) {
    const QString shown = qs(text);
    if (box->text() == shown) return;
    const QSignalBlocker quiet(box);
    box->setText(shown);
}

void setLabelText(QLabel* label, const QString& text) {
    // Readouts get their text again on every tick; a label keeps the size it was fitted to
    // when it got that text (its font never changes after set-up), so the same text costs a
    // comparison only.
    if (label->text() == text) return;
    label->setText(text);
    if (!label->wordWrap()) fitToText(label);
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
