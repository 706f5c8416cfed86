// Grabs every window of the program into PNG files, for proving that a change of the code
// leaves every picture the same. The whole application is built as the program builds it
// (message boxes recorded), and for each fixed state every one of the 39 windows is shown,
// given two ticks of the program's 100 ms clock, grabbed and hidden again:
//   started      the program as started
//   example-0    the worked example loaded, the slider at 0, 6 and 12 m/s
//   example-6
//   example-12
//   by-hand      the example at 12 m/s with cells 1 and 4 put on manual control, their
//                starters and a knife switch switched, and an input switch of the workshop
//                opened, all through mouse presses on the windows
// The rotors are put at rest before each grab: they turn on their own clock.
//
// Usage (offscreen, from pictures/):
//   QT_QPA_PLATFORM=offscreen ../build/bench/bench_grab_windows FOLDER
//   ../build/bench/bench_grab_windows --compare BEFORE AFTER
// The compare step prints, for each PNG of BEFORE, the number of differing pixels and their
// bounding box, and exits with 1 when any picture differs or is missing.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>

#include "app/application.h"
#include "app/window_set.h"
#include "common/form_window.h"
#include "plant/switchgear/cell_rules.h"
#include "schematic/schematic_window.h"
#include "support/recording_dialogs.h"
#include "switchgear/cell_controls_widget.h"
#include "switchgear/dual_cell_window.h"
#include "switchgear/input_cell_window.h"
#include "switchgear/single_cell_window.h"

namespace {

using zaryanka::Application;
using zaryanka::FormWindow;

// Ticks of the program's one 100 ms clock counted since start; a grab waits for a number of
// ticks, not a time, so that the charts' curves stand at the same phase in every run.
int g_ticks = 0;

void waitTicks(int ticks) {
    // The program's tick sleeps while nothing happens; a timer of the wait's own keeps it
    // awake, as a student's input would.
    QTimer stir;
    stir.start(20);
    const int until = g_ticks + ticks;
    while (g_ticks < until) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A left press and release at a point of a widget, as a user's click.
void clickAt(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void clickCentre(QWidget* widget) {
    clickAt(widget, widget->rect().center());
}

QString referenceOf(const zaryanka::WindowSet& set, FormWindow* w) {
    // The reference names in the window set's order; byReference finds each one back.
    static const char* const names[] = {
        "Form1",  "Form2",  "Form3",  "Form4",   "Form5",   "Form6",  "Form11", "Form12",
        "Form13", "Form14", "Form15", "Form16",  "Form9",   "jch4",   "jch6",   "jch5",
        "jch7",   "jch1",   "jch2",   "jch3",    "jch8",    "JchSex", "jchGar", "jchTep",
        "Ln1",    "Ln2",    "Pr4i5",  "Pr6i7",   "Pr8i9",   "Pr10",   "jch9",   "jch10",
        "JchPti", "jchHor", "Ln3",    "Pr18i19", "Pr20i21", "Form7",  "Form8"};
    for (const char* name : names) {
        if (set.byReference(name) == w) return QString::fromLatin1(name);
    }
    return QString::fromLatin1(w->description().className);
}

int grabAll(Application& app, const QString& folder, const QString& stateName) {
    zaryanka::WindowSet& set = app.windows();
    int written = 0;
    for (FormWindow* w : set.all()) {
        const bool wasVisible = w->isVisible();
        w->show();
        waitTicks(2);
        app.state().art1per1State.rotor1Angle = 0;
        app.state().art1per1State.rotor2Angle = 0;
        const QImage picture = w->grab().toImage();
        const QString file =
            QDir(folder).filePath(stateName + QLatin1Char('-') + referenceOf(set, w) + ".png");
        if (!picture.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return -1;
        }
        ++written;
        if (!wasVisible) w->hide();
    }
    return written;
}

void setWind(Application& app, int tenths) {
    app.windows().Form1->TrackBar1->setValue(tenths);
    waitTicks(2);
}

int grab(const QString& folder) {
    QDir().mkpath(folder);
    Application app(std::make_unique<zaryanka::RecordingDialogs>(), ',');
    app.createWindows();
    // Counted after every window's own use of the tick, so a count ends after their refresh.
    QObject::connect(&app.sharedTick(), &QTimer::timeout, [] { ++g_ticks; });
    app.showMainWindow();
    waitTicks(3);
    struct Step {
        const char* name;
        std::function<void()> prepare;
    };
    zaryanka::WindowSet& set = app.windows();
    const Step steps[] = {
        {"started", [] {}},
        {"example-0",
         [&] {
             set.Form1->Button4->click();
             setWind(app, 0);
         }},
        {"example-6", [&] { setWind(app, 60); }},
        {"example-12", [&] { setWind(app, 120); }},
        {"by-hand",
         [&] {
             // Cell 4: manual control, the wind-side starter off, the wind-side knife switch
             // opened, the diesel-side starter on.
             set.jch4->show();
             waitTicks(1);
             clickCentre(set.jch4->Shape8);
             clickCentre(set.jch4->Shape6);
             clickAt(set.jch4, {zaryanka::cells::kHandleX + zaryanka::cells::kSecondSideOffset,
                                zaryanka::cells::kUpperKnobY});
             clickCentre(set.jch4->Shape3);
             set.jch4->hide();
             // Cell 1: manual control, its starter off and its knife switch opened.
             set.jch1->show();
             waitTicks(1);
             clickCentre(set.jch1->Shape8);
             clickCentre(set.jch1->Shape4);
             clickAt(set.jch1, {zaryanka::cells::kHandleX, zaryanka::cells::kUpperKnobY});
             set.jch1->hide();
             // The workshop's f=const input switch opened.
             set.JchSex->show();
             waitTicks(1);
             clickAt(set.JchSex, {zaryanka::cells::kHandleX, zaryanka::cells::kUpperKnobY});
             set.JchSex->hide();
             waitTicks(2);
         }},
    };
    int total = 0;
    for (const Step& step : steps) {
        step.prepare();
        const int n = grabAll(app, folder, QString::fromLatin1(step.name));
        if (n < 0) return 2;
        std::printf("%s: %d windows\n", step.name, n);
        total += n;
    }
    std::printf("%d pictures in %s\n", total, qPrintable(folder));
    return 0;
}

int compare(const QString& before, const QString& after) {
    const QStringList files =
        QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    int differing = 0;
    for (const QString& name : files) {
        const QImage a = QImage(QDir(before).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(QDir(after).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (b.isNull()) {
            std::printf("%s: missing in %s\n", qPrintable(name), qPrintable(after));
            ++differing;
            continue;
        }
        if (a.size() != b.size()) {
            std::printf("%s: size %dx%d against %dx%d\n", qPrintable(name), a.width(), a.height(),
                        b.width(), b.height());
            ++differing;
            continue;
        }
        long count = 0;
        QRect box;
        for (int y = 0; y < a.height(); ++y) {
            const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if (ra[x] == rb[x]) continue;
                ++count;
                box = box.united(QRect(x, y, 1, 1));
            }
        }
        if (count == 0) {
            std::printf("%s: %dx%d, 0 pixels differ\n", qPrintable(name), a.width(), a.height());
        } else {
            std::printf("%s: %dx%d, %ld pixels differ within (%d,%d)-(%d,%d)\n", qPrintable(name),
                        a.width(), a.height(), count, box.left(), box.top(), box.right(),
                        box.bottom());
            ++differing;
        }
    }
    std::printf("%lld pictures, %d differ\n", static_cast<long long>(files.size()), differing);
    return differing == 0 && !files.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Comparing needs no display: only the grabbing builds the windows.
    if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) {
        QCoreApplication core(argc, argv);
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_grab_windows FOLDER | --compare BEFORE AFTER\n");
        return 2;
    }
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setCursorFlashTime(0);  // a text cursor that does not blink
    return grab(QString::fromLocal8Bit(argv[1]));
}
