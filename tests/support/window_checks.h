// Checks the window tests share: pixel colours at the drawing tables' coordinates, with a
// failure message that names what showed what, and a label's background.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QWidget>

#include <initializer_list>

namespace zaryanka::testing {

struct Pixel {
    const char* what;
    int x, y;
    QColor colour;
};

inline void expectPixels(const QImage& image, std::initializer_list<Pixel> pixels) {
    for (const Pixel& p : pixels) {
        const QColor got = image.pixelColor(p.x, p.y);
        QVERIFY2(got == p.colour, qPrintable(QStringLiteral("%1 at (%2, %3) shows %4, expected %5")
                                                 .arg(QString::fromUtf8(p.what))
                                                 .arg(p.x)
                                                 .arg(p.y)
                                                 .arg(got.name(), p.colour.name())));
    }
}

inline void expectPixels(QWidget* w, std::initializer_list<Pixel> pixels) {
    expectPixels(w->grab().toImage(), pixels);
}

inline QColor background(QLabel* l) {
    return l->palette().color(QPalette::Window);
}

}  // namespace zaryanka::testing
