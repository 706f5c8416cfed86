// The anchor of the start-up and memory benchmarks: a bare Qt Widgets program that shows
// empty windows of the schematic's client size (752×573), built with the program's flags.
// Usage: bench_bare_window [windows]   (default 1)
#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < count; ++i) {
        auto w = std::make_unique<QWidget>();
        w->setFixedSize(752, 573);
        w->show();
        windows.push_back(std::move(w));
    }
    return QApplication::exec();
}
