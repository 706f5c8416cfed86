// The canvas of a generator window's feeder sketch: it lies under the window's controls,
// covers the client area and lets every mouse press through to the window.
#pragma once

#include <QWidget>

#include <vector>

#include "generation/feeder_sketch.h"

namespace zaryanka {

class FeederSketchWidget : public QWidget {
    Q_OBJECT
public:
    FeederSketchWidget(const std::vector<SketchShape>& shapes, QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<SketchShape>& shapes_;
};

}  // namespace zaryanka
