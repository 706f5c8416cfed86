/*
 * Paints a consumer window's schematic from a list of shapes and places the captions that go with
 * it. The widget owns its list and redraws it in full on a paint event; the captions are separate
 * labels made on the window, so painting does not deal with them.
 */
#include "consumers/strip_widget.h"

#include <QPainter>

#include "common/dialogs.h"
#include "common/form_window.h"
#include "common/label_widget.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "consumers/entry_box_widget.h"
#include "plant/project_state.h"

namespace zaryanka {

namespace {
QColor colourOf(StripColour colour) {
    switch (colour) {
        case StripColour::Yellow:
            return colours::yellow;
        case StripColour::Fuchsia:
            return colours::fuchsia;
        // White leaves the switch for the common return, which also covers a value outside the
        // enum.
        case StripColour::White:
            break;
    }
    return colours::white;
}
}  // namespace

// The size is taken from the window once, here, so the window needs its final size beforehand.
StripWidget::StripWidget(QWidget* window, std::vector<StripShape> shapes)
    : QWidget(window), shapes_(std::move(shapes)) {
    setObjectName(QStringLiteral("strip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, window->width(), window->height());
    lower();
}

void StripWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // List order is stacking order: a filled shape covers what was drawn before it.
    for (const StripShape& s : shapes_) {
        painter.setPen(QPen(colours::black, s.penWidth));
        painter.setBrush(colourOf(s.fill));
        // The second corner is exclusive: the outline runs along the last pixel inside it,
        // and a 1 px pen in Qt covers one pixel more than the width it is given.
        const int width = s.x2 - s.x1 - 1;
        // From y1 = 10 to y2 = 20 this gives 9, and a 1 px outline then covers rows 10 to 19.
        const int height = s.y2 - s.y1 - 1;
        switch (s.kind) {
            case StripShape::Kind::Line:
                painter.drawLine(s.x1, s.y1, s.x2, s.y2);
                break;
            case StripShape::Kind::Rectangle:
                painter.drawRect(s.x1, s.y1, width, height);
                break;
            case StripShape::Kind::Ellipse:
                painter.drawEllipse(s.x1, s.y1, width, height);
                break;
        }
    }
}

void placeStripLabels(FormWindow* window, const std::vector<StripLabel>& labels) {
    for (const StripLabel& l : labels) {
        const QString caption = QString::fromUtf8(l.caption);
        // The null test has to come before the std::string below, which cannot be built from a
        // null pointer.
        if (l.opens == nullptr) {
            placeLabel(window, l.name, caption, l.x, l.y, consumerFont());
            continue;
        }
        ClickLabel* label = placeClickLabel(window, l.name, caption, l.x, l.y, consumerFont());
        if (!l.handCursor) label->unsetCursor();
        const std::string target = l.opens;
        QObject::connect(label, &ClickLabel::clicked, window,
                         [window, target] { window->app().showWindow(target, window); });
    }
}

}  // namespace zaryanka
