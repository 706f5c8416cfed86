// A caption that reacts to the mouse: the navigation captions, the readouts that open a cell,
// the designations on the diagrams. It stays a real QLabel so its text can be read.
#pragma once

#include <QLabel>

namespace zaryanka {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    ClickLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zaryanka
