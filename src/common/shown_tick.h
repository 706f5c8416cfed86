// A window's share of the program's one tick: its handler is connected to the tick only while
// the window is shown, so a hidden window costs the tick nothing. A window minimised to the
// task bar still counts as shown and keeps its share.
#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <functional>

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

// A window's own periodic timer that runs only while the window is shown, in the rhythm it
// would have had running from its start (this object's creation): a showing does not move its
// beats. While shown, the timer is active at its interval; the first beat after a showing
// comes where the rhythm puts it. Hidden, it does not wake the program.
class TimerWhileShown : public QObject {
    Q_OBJECT
public:
    // timer: the window's, with its interval set; beat is what its timeout runs.
    TimerWhileShown(QWidget* window, QTimer& timer, std::function<void()> beat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void stop();

    QWidget* window_;
    QTimer& timer_;
    std::function<void()> beat_;
    QElapsedTimer rhythm_;
    QTimer firstBeat_;  // the beat due within the interval after a showing
};

}  // namespace zaryanka
