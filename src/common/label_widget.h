// A caption that reacts to the mouse: the navigation captions, the readouts that open a cell,
// the designations on the diagrams. It stays a real QLabel so its text can be read. Tab reaches
// it too once its window is built (FormWindow::nameControlsForScreenReaders), and Enter or
// Space then does what a click does.
#pragma once

#include <QFont>
#include <QImage>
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Reached from the keyboard: only then is the focus frame drawn, so a window that merely
    // gives the caption its first focus looks as it always did.
    bool keyboardFocus_ = false;
};

// A caption that lays out its text once and copies the picture afterwards. Qt shapes a
// label's text on every paint; a label repainted many times a second while its text stays
// the same (the wind readout, which a turning rotor overlaps and so repaints every frame)
// keeps its drawn text instead. The picture is drawn again whenever anything it shows changes.
class StillTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit StillTextLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        QString text;
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        QFont font;
        bool enabled = false;
        Qt::Alignment alignment;
        bool operator==(const Shown&) const = default;
    };
    Shown shownNow() const;

    QImage picture_;
    Shown pictured_;
};

}  // namespace zaryanka
