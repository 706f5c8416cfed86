// The schematic strip of a consumer window, painted behind the window's captions. It lets
// every mouse press through to the window, so the captions above it stay clickable.
#pragma once

#include <QWidget>

#include <vector>

#include "consumers/consumer_strip.h"

namespace zaryanka {

class FormWindow;

class StripWidget : public QWidget {
    Q_OBJECT
public:
    StripWidget(QWidget* window, std::vector<StripShape> shapes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<StripShape> shapes_;
};

// Places the strip's captions; a caption that names a window shows it non-modally on a click.
void placeStripLabels(FormWindow* window, const std::vector<StripLabel>& labels);

}  // namespace zaryanka
