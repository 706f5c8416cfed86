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

}  // namespace zaryanka
