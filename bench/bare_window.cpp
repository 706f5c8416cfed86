// The anchor of the start-up, load and memory benchmarks: a bare Qt Widgets program that
// shows empty windows of the schematic's client size (752×573), built with the program's
// flags. With --turn, the first window also turns two plain rotors the way the schematic
// does at its fastest: a 40 ms precise timer, each frame a repaint of the two 44×44 blade
// squares only, three blade lines each. That is the least any Qt Widgets program pays for
// the animation, the floor the schematic's rotors are measured against.
// Usage: bench_bare_window [windows] [--turn]   (default 1 window, still)
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QRect kBlades[] = {QRect(74, 9, 44, 44), QRect(74, 89, 44, 44)};

class TurningWindow : public QWidget {
public:
    TurningWindow() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(40);
        connect(&timer_, &QTimer::timeout, this, [this] {
            angle_ = (angle_ + 8) % 60;
            update(QRegion(kBlades[0]) + QRegion(kBlades[1]));
        });
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region()) p.fillRect(r, QColor(0, 128, 128));
        p.setPen(Qt::white);
        for (const QRect& square : kBlades) {
            const QPoint c = square.center();
            for (int blade = 0; blade < 3; ++blade) {
                const double a = angle_ / 60.0 * 2 * M_PI + blade * 2 * M_PI / 3;
                p.drawLine(c, c + QPoint(int(20 * std::sin(a)), int(-20 * std::cos(a))));
            }
        }
    }

private:
    QTimer timer_;
    int angle_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int count = 1;
    bool turn = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--turn") == 0) {
            turn = true;
        } else {
            count = std::max(1, std::atoi(argv[i]));
        }
    }
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < count; ++i) {
        auto w = i == 0 && turn ? std::make_unique<TurningWindow>() : std::make_unique<QWidget>();
        w->setFixedSize(752, 573);
        w->show();
        windows.push_back(std::move(w));
    }
    return QApplication::exec();
}
