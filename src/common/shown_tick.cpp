#include "common/shown_tick.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zaryanka {

TickWhileShown::TickWhileShown(QWidget* window, QTimer& tick, std::function<void()> handler,
                               bool atShow)
    : QObject(window), window_(window), tick_(tick), handler_(std::move(handler)), atShow_(atShow) {
    setObjectName(QStringLiteral("TickWhileShown"));
    window->installEventFilter(this);
    if (window->isVisible()) connectTick();
}

bool TickWhileShown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Show) {
            // A restore from the task bar is no new showing: nothing was missed meanwhile.
            const bool showing = !connected();
            connectTick();
            if (showing && atShow_) handler_();
        } else if (event->type() == QEvent::Hide && !window_->isVisible()) {
            disconnectTick();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TickWhileShown::connectTick() {
    if (connected()) return;
    connection_ = connect(&tick_, &QTimer::timeout, this, [this] {
        ++ticksHandled_;
        handler_();
    });
}

void TickWhileShown::disconnectTick() {
    if (!connected()) return;
    disconnect(connection_);
    connection_ = {};
}

TimerWhileShown::TimerWhileShown(QWidget* window, QTimer& timer, std::function<void()> beat)
    : QObject(window), window_(window), timer_(timer), beat_(std::move(beat)) {
    setObjectName(QStringLiteral("TimerWhileShown"));
    rhythm_.start();
    firstBeat_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A timer's slack may bring it a little before the first beat is due: that one counts.
        if (!firstBeat_.isActive()) beat_();
    });
    // The beat due after a showing: from it the timer goes on at its interval.
    connect(&firstBeat_, &QTimer::timeout, this, [this] {
        timer_.start();
        beat_();
    });
    window->installEventFilter(this);
    if (window->isVisible()) start();
}

bool TimerWhileShown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Show) {
            start();
        } else if (event->type() == QEvent::Hide && !window_->isVisible()) {
            stop();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TimerWhileShown::start() {
    if (timer_.isActive()) return;  // a restore from the task bar: the beats went on
    const int interval = timer_.interval();
    // Active at its interval at once; the beat that falls due first sets its phase.
    timer_.start();
    if (interval > 0) {
        const auto into = static_cast<int>(rhythm_.elapsed() % interval);
        if (into > 0) firstBeat_.start(interval - into);
    }
}

void TimerWhileShown::stop() {
    timer_.stop();
    firstBeat_.stop();
}

}  // namespace zaryanka
