// A window's share of the program's one tick: its handler is connected to the tick only while
// the window is shown, so a hidden window costs the tick nothing. A window minimised to the
// task bar still counts as shown and keeps its share.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace zaryanka {

class TickWhileShown : public QObject {
    Q_OBJECT
public:
    // handler runs on every tick while window is shown; atShow also runs it when the window
    // is shown, before its first paint.
    TickWhileShown(QWidget* window, QTimer& tick, std::function<void()> handler,
                   bool atShow = false);

    bool connected() const { return static_cast<bool>(connection_); }
    // How many times the handler ran on the tick.
    int ticksHandled() const { return ticksHandled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectTick();
    void disconnectTick();

    QWidget* window_;
    QTimer& tick_;
    std::function<void()> handler_;
    bool atShow_;
    QMetaObject::Connection connection_;
    int ticksHandled_ = 0;
};

}  // namespace zaryanka
