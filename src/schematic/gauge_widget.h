// A vertical bar gauge: a white box with a black frame, filled from the bottom in proportion
// to position / maximum.
#pragma once

#include <QColor>
#include <QWidget>

namespace zaryanka {

class GaugeWidget : public QWidget {
    Q_OBJECT
public:
    GaugeWidget(QWidget* parent, const QColor& fill);

    // A maximum of 0 or less shows an empty bar; a position beyond the maximum a full one.
    void setMaximum(long long maximum);
    void setPosition(long long position);
    long long maximum() const { return maximum_; }
    long long position() const { return position_; }
    // Height of the filled part in pixels, inside the frame.
    int filledHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    long long maximum_ = 100;
    long long position_ = 0;
};

}  // namespace zaryanka
