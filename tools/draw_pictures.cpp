// Draws every JPEG illustration the windows load from pictures/. Not part of the main build:
// the pictures are committed, and this program is only rerun when one of them has to change.
//
// To rerun it, from the repository's top directory:
// clang-format off
//   g++ -std=c++20 -fPIC tools/draw_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_pictures
//   QT_QPA_PLATFORM=offscreen /tmp/draw_pictures pictures/ desktop/icons/
// clang-format on
// The second folder is optional: there it also draws the program's icon, as PNG files at the
// usual sizes of the hicolor theme (desktop/icons/NxN/apps/zaryanka.png).
//
// Each picture is drawn at the size of the image control that shows it, in one style: light
// background, dark outlines, a few flat colours and, where it helps, a short caption.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Target folder shared by the picture functions. main() sets it from the first argument before it
// calls any of them, and save() joins each file name to it. icon() takes its own folder instead,
// which is why main() can draw the icons while this is still empty.
QString g_outDir;
// Count of files that could not be written. save() and icon() add to it and carry on, so one bad
// file does not stop the rest; main() turns a count above zero into exit status 1.
int g_failures = 0;

// The palette is shared by many pictures, and several parts derive shades from it with darker()
// and lighter(). A change to one colour therefore shows up in pictures that do not name it
// directly, once they are redrawn.
const QColor kInk(0x2b, 0x2f, 0x36);
const QColor kSkyTop(0xd6, 0xe6, 0xf4);
const QColor kSkyLow(0xf4, 0xf7, 0xfa);
const QColor kGrass(0xa9, 0xcc, 0x86);
const QColor kGrassDark(0x86, 0xae, 0x63);
const QColor kWall(0xee, 0xe0, 0xbf);
const QColor kRoof(0xb4, 0x4f, 0x3a);
const QColor kWindow(0xa8, 0xcd, 0xe8);
const QColor kMetal(0xa3, 0xad, 0xb8);
const QColor kSteelDark(0x6b, 0x75, 0x80);
const QColor kWhite(0xfb, 0xfb, 0xf8);
const QColor kBrass(0xd4, 0xa7, 0x3c);
const QColor kPorcelain(0xf3, 0xf1, 0xea);

// setFamilies() replaces the family given to the constructor with an ordered list, so DejaVu Sans
// is tried when Liberation Sans is not installed. The captions are Cyrillic, and a different font
// changes their width as well as their look.
QFont uiFont(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // A pixel size keeps the lettering the same whatever resolution the platform plugin reports. A
    // point size would be converted through the device's DPI and could outgrow the fixed caption
    // rectangles.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The width is in the painter's current units, so a scaled painter scales the line too. chicken()
// and horseSilhouette() divide by their scale to cancel that. Round joins keep sharp corners, such
// as blade tips and beaks, from growing long spikes.
QPen ink(double width = 1.6) {
    QPen p(kInk, width);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// Writes one caption centred or aligned within r. The painter's state is saved around it, so a
// caller can put a label in the middle of a drawing and go on with its own pen. The alignments
// passed here carry no word-wrap flag, so a caption has to fit the rectangle's width on one line.
void text(QPainter& p, const QRectF& r, const QString& s, int px, bool bold = false,
          Qt::Alignment align = Qt::AlignCenter, QColor colour = kInk) {
    p.save();
    p.setFont(uiFont(px, bold));
    p.setPen(colour);
    p.drawText(r, align, s);
    p.restore();
}

// Sky fading to near white at the horizon, and the ground below it.
void landscape(QPainter& p, int w, int h, double horizon, QColor top = kSkyTop,
               QColor low = kSkyLow, QColor ground = kGrass) {
    // The gradient spans y = 0 to the horizon and not the whole image, so the palest colour falls
    // just where the ground begins, whatever the picture's height.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, top);
    sky.setColorAt(1, low);
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    p.fillRect(QRectF(0, horizon, w, h - horizon), ground);
    // The pen set here stays on the painter after the call. Whatever is drawn next has to choose
    // its own pen, or its outline comes out in the darkened ground colour.
    p.setPen(QPen(ground.darker(115), 1.2));
    p.drawLine(QPointF(0, horizon), QPointF(w, horizon));
}

// Backdrop for the equipment pictures, where a landscape would make no sense. fillRect() uses
// neither pen nor brush, so the painter's state is the same afterwards.
void plainBackground(QPainter& p, int w, int h) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xf7, 0xf8, 0xfa));
    g.setColorAt(1, QColor(0xe3, 0xe8, 0xee));
    p.fillRect(QRectF(0, 0, w, h), g);
}

// Thin grey border, drawn last in the pictures that have it so that nothing covers it. It leaves
// the painter without a brush.
void frame(QPainter& p, int w, int h) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1));
    // A line one pixel wide is centred on its coordinates, so the half-pixel offset makes it fill
    // whole pixels. With w = 290 it runs from x = 0.5 to 289.5 and covers columns 0 and 289
    // exactly; on whole numbers, antialiasing would smear it over two columns and half of it would
    // fall outside.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

void save(const QImage& image, const QString& name) {
    const QString path = QDir(g_outDir).filePath(name);
    // The format is named outright, so it does not depend on the file's extension. A failed write
    // is reported and counted but does not end the run, which lets one pass list all the files
    // that failed.
    if (!image.save(path, "JPG", 85)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

// Common path of the JPEG pictures: make an image, let body paint it in pixel coordinates with the
// origin at the top left, and save it. body runs before draw() returns and is not kept, so the
// lambdas passed in may capture the caller's locals by reference.
void draw(const QString& name, int w, int h, const std::function<void(QPainter&)>& body) {
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. The fill gives a known background to any spot that body
    // leaves unpainted.
    image.fill(kWhite);
    {
        // The inner block ends the painter before save() reads the image. While a QPainter is
        // still active on it, the drawing cannot be counted on to be finished.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        body(p);
    }
    save(image, name);
}

// ---------------------------------------------------------------- common parts

void cloud(QPainter& p, double x, double y, double s) {
    p.setPen(Qt::NoPen);
    // White at 210 of 255, about 82% opaque, lets some sky show through and makes the overlaps of
    // the three ellipses a little denser. (x, y) is the centre of the left ellipse, so the cloud
    // reaches from x - 14s to x + 37s and from y - 12s to y + 8s.
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(x, y), 14 * s, 8 * s);
    p.drawEllipse(QPointF(x + 12 * s, y - 4 * s), 11 * s, 8 * s);
    p.drawEllipse(QPointF(x + 24 * s, y), 13 * s, 7 * s);
}

// Large "?" for the "other type" pictures and the placeholders. It is fitted to the rectangle's
// shorter side, so a wide or a tall rectangle can be passed without the sign spilling over.
void questionMark(QPainter& p, const QRectF& r, QColor colour = QColor(0x70, 0x78, 0x82)) {
    p.save();
    // The cast drops the fraction: a 150 × 124 placeholder gives 124 * 0.7 = 86.8 and so 86
    // pixels. The rectangle must be at least 2 units on its shorter side, or the size becomes 0,
    // which is no valid pixel size.
    QFont f = uiFont(int(std::min(r.width(), r.height()) * 0.7), true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
}

// A pitched-roof house, its base at (x, y).
void house(QPainter& p, double x, double y, double w, double h, QColor wall, QColor roof,
           bool lit = false) {
    p.setPen(ink(1.3));
    p.setBrush(wall);
    p.drawRect(QRectF(x, y - h, w, h));
    QPolygonF r;
    // The eaves stand out by a tenth of the width on both sides and the ridge is 0.7h above the
    // wall. A house 40 wide and 34 high thus takes 48 pixels across and 57.8 upwards, which is
    // what matters when houses are put in a row.
    r << QPointF(x - w * 0.1, y - h) << QPointF(x + w / 2, y - h - h * 0.7)
      << QPointF(x + w * 1.1, y - h);
    p.setBrush(roof);
    p.drawPolygon(r);
    p.setBrush(lit ? QColor(0xff, 0xd8, 0x6b) : kWindow);
    const double ww = w * 0.22, wh = h * 0.3;
    // The windows leave the same margin on both sides: 0.14w on the left, and 0.64w + 0.22w =
    // 0.86w leaves 0.14w on the right. The door between them takes 0.4w to 0.6w, so the three
    // never touch.
    p.drawRect(QRectF(x + w * 0.14, y - h * 0.72, ww, wh));
    p.drawRect(QRectF(x + w * 0.64, y - h * 0.72, ww, wh));
    p.setBrush(wall.darker(140));
    p.drawRect(QRectF(x + w * 0.4, y - h * 0.55, w * 0.2, h * 0.55));
}

// A tree: trunk and a round crown.
void tree(QPainter& p, double x, double y, double s, QColor crown = kGrassDark) {
    p.setPen(ink(1.1));
    p.setBrush(QColor(0x8a, 0x63, 0x3f));
    p.drawRect(QRectF(x - 2 * s, y - 12 * s, 4 * s, 12 * s));
    p.setBrush(crown);
    // The crown reaches from y - 28s down to y - 8s and is painted over the top 4s of the 12s
    // trunk, so no gap shows between them. (x, y) is the foot of the trunk.
    p.drawEllipse(QPointF(x, y - 18 * s), 9 * s, 10 * s);
}

// A wind turbine seen from the front: tower, nacelle behind the hub, tapered blades.
struct TurbineShape {
    // Distance in painter units from the foot of the tower to the centre of the hub. It and
    // rotorRadius have no defaults and come first, because shapes are written as {height, radius}
    // and the remaining fields are then changed by name.
    double towerHeight;
    double rotorRadius;
    // Blades are spread evenly over the full circle, starting from angle.
    int blades = 3;
    // Chooses an open braced mast instead of the solid tapered tower. towerColour has no effect
    // then, since the mast is drawn in the steel colour.
    bool lattice = false;
    bool tailVane = false;
    double bladeWidth = 0.11;  // of the radius, at the root
    double angle = -90;        // of the first blade, degrees (0 = to the right)
    QColor towerColour = QColor(0xe9, 0xec, 0xef);
    QColor bladeColour = QColor(0xfa, 0xfa, 0xfa);
};

// Paints from back to front: tower, nacelle, tail vane, blades, hub disc. The order hides the
// joints, because each later part covers the end of an earlier one. base is the foot of the tower,
// and the pen and brush are left changed for the caller.
void turbine(QPainter& p, QPointF base, const TurbineShape& t, double ink_width = 1.6) {
    // y grows downwards, so the hub is found by subtracting the tower height.
    const QPointF hub(base.x(), base.y() - t.towerHeight);
    p.setPen(ink(ink_width));
    if (t.lattice) {
        // The mast's spread follows its height: 170 units give feet 22.1 either side of the axis
        // and a top 4.25 either side. The legs end 6 units below the centre of the hub.
        const double footHalf = t.towerHeight * 0.13, topHalf = t.towerHeight * 0.025;
        QPointF l0(base.x() - footHalf, base.y()), r0(base.x() + footHalf, base.y());
        QPointF l1(hub.x() - topHalf, hub.y() + 6), r1(hub.x() + topHalf, hub.y() + 6);
        p.setPen(QPen(kSteelDark, ink_width * 1.1));
        p.drawLine(l0, l1);
        p.drawLine(r0, r1);
        const int bays = 7;
        std::vector<QPointF> left, right;
        // Seven bays need eight points on each leg, hence the <= in the loop. Both legs are
        // divided in the same proportion, so points with the same index lie at the same height and
        // the cross-pieces come out level.
        for (int i = 0; i <= bays; ++i) {
            double k = double(i) / bays;
            left.push_back(l0 + (l1 - l0) * k);
            right.push_back(r0 + (r1 - r0) * k);
        }
        p.setPen(QPen(kSteelDark, ink_width * 0.6));
        // A bay gets two crossing diagonals and the level strut at its top. The strut of one bay
        // serves as the bottom of the next, and the feet have none.
        for (int i = 0; i < bays; ++i) {
            p.drawLine(left[i], right[i + 1]);
            p.drawLine(right[i], left[i + 1]);
            p.drawLine(left[i + 1], right[i + 1]);
        }
    } else {
        // The lower limit of 4 keeps a short tower visible. A height of 205 gives 8.2, but 74
        // would give 2.96 and is raised to 4. The top is 55% of whatever comes out.
        const double footHalf = std::max(4.0, t.towerHeight * 0.04);
        const double topHalf = footHalf * 0.55;
        QPolygonF tower;
        tower << QPointF(base.x() - footHalf, base.y()) << QPointF(base.x() + footHalf, base.y())
              << QPointF(hub.x() + topHalf, hub.y()) << QPointF(hub.x() - topHalf, hub.y());
        // The gradient runs sideways from light to dark across the foot, which makes a flat
        // polygon look like a round tower.
        QLinearGradient g(base.x() - footHalf, 0, base.x() + footHalf, 0);
        g.setColorAt(0, t.towerColour);
        g.setColorAt(1, t.towerColour.darker(118));
        p.setBrush(g);
        p.drawPolygon(tower);
    }
    // nacelle, seen slightly from the side so that it shows behind the hub
    const double nl = t.rotorRadius * 0.34, nh = std::max(7.0, t.rotorRadius * 0.12);
    p.setPen(ink(ink_width));
    p.setBrush(QColor(0xdd, 0xe2, 0xe7));
    // 15% of the nacelle lies left of the hub's centre and 85% right of it, giving the slight side
    // view. The blades and hub are painted afterwards and cover its front part.
    p.drawRoundedRect(QRectF(hub.x() - nl * 0.15, hub.y() - nh / 2, nl, nh), nh * 0.3, nh * 0.3);
    if (t.tailVane) {
        QPolygonF vane;
        // The vane starts at 0.8 of the nacelle's length while the nacelle itself ends at 0.85, so
        // the two overlap and the boom looks attached.
        const double x0 = hub.x() + nl * 0.8;
        // A boom 3 units thick widens into a fin that rises 1.9 nacelle heights above the axis but
        // drops just one below it.
        vane << QPointF(x0, hub.y() - 1.5) << QPointF(x0 + nl * 1.3, hub.y() - 1.5)
             << QPointF(x0 + nl * 1.9, hub.y() - nh * 1.9) << QPointF(x0 + nl * 1.9, hub.y() + nh)
             << QPointF(x0 + nl * 1.3, hub.y() + 1.5) << QPointF(x0, hub.y() + 1.5);
        p.setBrush(QColor(0xc9, 0x4c, 0x3a));
        p.drawPolygon(vane);
    }
    // blades
    for (int i = 0; i < t.blades; ++i) {
        // Angles grow clockwise on screen, as y points down. Three blades starting at -90 stand at
        // -90 (straight up), 30 and 150 degrees. The constant 360.0 keeps the division in floating
        // point, so blade counts that do not divide 360 still come out evenly spaced.
        const double a = qDegreesToRadians(t.angle + 360.0 * i / t.blades);
        // d points along the blade and n across it, at a right angle. Writing the outline in these
        // two directions lets the same few points serve for any blade angle. For a blade pointing
        // up, d is (0, -1) and n is (1, 0).
        const QPointF d(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a));
        const double R = t.rotorRadius, W = R * t.bladeWidth;
        QPainterPath blade;
        // The outline goes out along one side and back along the other. It starts at 8% of the
        // radius, is widest at 25% on the n side, and narrows to 0.12W either side of the axis at
        // the tip. The return side bulges less, which gives the blade its one-sided profile.
        blade.moveTo(hub + d * (R * 0.08) + n * (W * 0.35));
        blade.lineTo(hub + d * (R * 0.25) + n * W);
        blade.quadTo(hub + d * (R * 0.7) + n * (W * 0.55), hub + d * R + n * (W * 0.12));
        blade.lineTo(hub + d * R - n * (W * 0.12));
        blade.quadTo(hub + d * (R * 0.6) - n * (W * 0.2), hub + d * (R * 0.2) - n * (W * 0.45));
        blade.lineTo(hub + d * (R * 0.08) - n * (W * 0.35));
        blade.closeSubpath();
        p.setBrush(t.bladeColour);
        p.drawPath(blade);
    }
    p.setBrush(QColor(0xc8, 0xcf, 0xd6));
    // The disc goes on last to cover the blade roots, which begin at 8% of the radius, the same
    // fraction as used here. Below a radius of 43.75 the minimum of 3.5 takes over so that small
    // turbines still show a hub.
    const double hr = std::max(3.5, t.rotorRadius * 0.08);
    p.drawEllipse(hub, hr, hr);
}

// A wooden pole with crossarms and insulators; returns the insulator tops, left to right and
// top to bottom.
std::vector<QPointF> pole(QPainter& p, double x, double ground, double height, int armCount,
                          int perArm, double armHalf) {
    std::vector<QPointF> tops;
    p.setPen(ink(1.4));
    p.setBrush(QColor(0x9b, 0x72, 0x4a));
    p.drawRect(QRectF(x - 3, ground - height, 6, height));
    for (int a = 0; a < armCount; ++a) {
        // The first arm sits 8 pixels below the top of the pole and the next ones follow every 22.
        // A pole 92 high on ground 112 has its top at y = 20 and its arms at 28 and 50.
        const double y = ground - height + 8 + a * 22;
        p.setBrush(QColor(0x7e, 0x5a, 0x38));
        p.drawRect(QRectF(x - armHalf, y, 2 * armHalf, 4));
        for (int i = 0; i < perArm; ++i) {
            // A single insulator goes in the middle, which also avoids dividing by perArm - 1 = 0.
            // Otherwise they spread between points 4 pixels inside the arm's ends: with armHalf 20
            // and four insulators the offsets are -16, -5.3, 5.3 and 16.
            const double ix =
                perArm == 1 ? x : x - armHalf + 4 + (2 * armHalf - 8) * i / (perArm - 1);
            p.setBrush(kPorcelain);
            p.drawRoundedRect(QRectF(ix - 2.5, y - 8, 5, 8), 2, 2);
            // The wire's point is one pixel below the insulator's upper edge, so the line visibly
            // rests on it. linePicture() joins points with the same index on neighbouring poles
            // and so relies on this arm-by-arm, left-to-right order.
            tops.emplace_back(ix, y - 7);
        }
    }
    return tops;
}

// Hangs a wire between two points; sag is the real drop at mid-span, in pixels.
void wire(QPainter& p, QPointF a, QPointF b, double sag, QColor colour = QColor(0x40, 0x44, 0x4a)) {
    QPainterPath path(a);
    // A quadratic curve passes halfway between its control point and the middle of the chord. The
    // control point is therefore put 2 * sag below the chord: a sag of 5 puts it 10 lower, and the
    // wire hangs 5 lower.
    path.quadTo((a + b) / 2 + QPointF(0, 2 * sag), b);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.1));
    p.drawPath(path);
}

// ---------------------------------------------------------------- wind turbines (290 × 409)

void windTurbinePicture(const QString& file, const QString& model, const QString& power,
                        const TurbineShape& shape, int seed) {
    draw(file, 290, 409, [&](QPainter& p) {
        // The caption band starts at y = 360, so 15 pixels of ground stay visible between the
        // horizon and the band.
        const double ground = 345;
        landscape(p, 290, 409, ground);
        // seed shifts the clouds so that the turbine pictures differ, yet a rerun gives the same
        // result. * and % group from the left: seed 4 gives 68 % 60 = 8 and 44 % 30 = 14, which
        // puts this cloud at (38, 54).
        cloud(p, 30 + seed * 17 % 60, 40 + seed * 11 % 30, 1.0);
        cloud(p, 200 - seed * 13 % 50, 80 + seed * 7 % 40, 0.8);
        // a distant hill and the village on it give the scale
        p.setPen(Qt::NoPen);
        p.setBrush(kGrassDark);
        QPainterPath hill;
        hill.moveTo(0, ground);
        hill.cubicTo(60, ground - 30, 150, ground - 22, 230, ground);
        hill.closeSubpath();
        p.drawPath(hill);
        house(p, 22, ground - 4, 20, 12, kWall, kRoof);
        house(p, 50, ground - 3, 16, 10, kWall, kRoof.lighter(115));
        // The tower stands 4 pixels below the horizon, in front of the hill and houses. These
        // numbers limit the shapes: a tower of 212 puts the hub at 349 - 212 = 137, and a rotor of
        // 126 then leaves 11 pixels above an upright blade.
        turbine(p, QPointF(160, ground + 4), shape);
        // concrete foundation
        p.setPen(ink(1.2));
        p.setBrush(QColor(0xbd, 0xbd, 0xb6));
        // Painted after the turbine, this block runs from ground + 2 to ground + 7 and hides the
        // foot of the tower at ground + 4.
        p.drawRect(QRectF(160 - 16, ground + 2, 32, 5));
        // caption band
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1));
        p.setBrush(QColor(0xfb, 0xfb, 0xf8, 235));
        // The rectangle is larger than the image on three sides, so its left, right and bottom
        // edges fall outside and just the top line of the band is seen. frame() supplies the other
        // edges.
        p.drawRect(QRectF(-1, 360, 292, 50));
        text(p, QRectF(0, 361, 290, 26), model, 20, true);
        text(p, QRectF(0, 385, 290, 20), power, 14, false, Qt::AlignCenter, kSteelDark);
        frame(p, 290, 409);
    });
}

// The catalog pictures share one scene and differ in the shape, the caption and the seed. Fields
// not set here keep the defaults from TurbineShape. The last picture, for a type outside the
// catalog, has its own drawing code but repeats the same layout.
void windTurbines() {
    // Rotor sizes and tower heights follow the catalog's proportions, scaled to the frame.
    TurbineShape bwc{170, 62};
    bwc.lattice = true;
    bwc.tailVane = true;
    bwc.bladeWidth = 0.09;
    // The first blade's angle varies a little from model to model, so the rotors do not all stand
    // in the same position.
    bwc.angle = -75;
    windTurbinePicture("v10.jpg", "BWC-10", QString::fromUtf8("ветроустановка 10 кВт"), bwc, 1);

    TurbineShape hwp{185, 82};
    hwp.lattice = true;
    hwp.angle = -100;
    hwp.bladeWidth = 0.1;
    windTurbinePicture("v60.jpg", "HWP-60", QString::fromUtf8("ветроустановка 60 кВт"), hwp, 2);

    TurbineShape bonus{195, 92};
    bonus.angle = -80;
    bonus.towerColour = QColor(0xf1, 0xf1, 0xee);
    windTurbinePicture("v100.jpg", "Bonus-100", QString::fromUtf8("ветроустановка 100 кВт"), bonus,
                       3);

    TurbineShape wm200{190, 100};
    wm200.angle = -95;
    wm200.bladeWidth = 0.12;
    windTurbinePicture("v200.jpg", "Wind Master-200", QString::fromUtf8("ветроустановка 200 кВт"),
                       wm200, 4);

    TurbineShape wm300{205, 108};
    wm300.angle = -70;
    wm300.bladeWidth = 0.12;
    windTurbinePicture("v300.jpg", "Wind Master-300", QString::fromUtf8("ветроустановка 300 кВт"),
                       wm300, 5);

    TurbineShape windane{212, 126};
    windane.angle = -88;
    windane.bladeWidth = 0.1;
    windane.towerColour = QColor(0xf3, 0xf3, 0xf0);
    windTurbinePicture("v400.jpg", "Windane-400", QString::fromUtf8("ветроустановка 400 кВт"),
                       windane, 6);

    // Stands for a turbine whose data the user types in: greyer colours, a faded generic turbine
    // and a question mark, with the caption band where the other pictures have it.
    draw("vneiz.jpg", 290, 409, [](QPainter& p) {
        const double ground = 345;
        landscape(p, 290, 409, ground, QColor(0xe2, 0xe6, 0xea), QColor(0xf5, 0xf6, 0xf7),
                  QColor(0xc9, 0xcf, 0xc4));
        TurbineShape t{190, 95};
        t.towerColour = QColor(0xd9, 0xdc, 0xdf);
        t.bladeColour = QColor(0xe6, 0xe8, 0xea);
        // The opacity applies to each shape separately, so parts that overlap show through one
        // another. It stays in force until changed and must go back to 1 before the question mark
        // and captions, or they would fade as well.
        p.setOpacity(0.55);
        turbine(p, QPointF(145, ground + 4), t);
        p.setOpacity(1);
        questionMark(p, QRectF(40, 40, 110, 130), QColor(0x4f, 0x6d, 0x8c));
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1));
        p.setBrush(QColor(0xfb, 0xfb, 0xf8));
        p.drawRect(QRectF(-1, 360, 292, 50));
        text(p, QRectF(0, 361, 290, 26), QString::fromUtf8("Другой тип ВЭУ"), 20, true);
        text(p, QRectF(0, 385, 290, 20), QString::fromUtf8("данные вводятся вручную"), 14, false,
             Qt::AlignCenter, kSteelDark);
        frame(p, 290, 409);
    });
}

// ---------------------------------------------------------------- diesel sets (273 × 182)

struct DieselShape {
    double engineLength;  // px
    // Height of the engine block without the cylinder heads. Other parts follow from it: the
    // radiator is 14 higher, and the generator is 0.92 of it.
    double engineHeight;
    // Number of head covers drawn along the top of the block. It divides the block's length, so it
    // must be at least 1, and each share must come out wider than 2 pixels because a gap of 2 is
    // taken from it.
    int cylinders;
    // With a radiator the engine moves 26 pixels to the right, and the generator becomes that much
    // shorter, since the total width is fixed.
    bool radiator;
    QColor engineColour;
    QColor generatorColour;
};

// Lays out a generating set from left to right on a skid of the given width. x is a running
// position: radiator, engine and flywheel housing each move it on by their own length, and the
// generator fills what remains. floorY is the underside of the skid.
void dieselSet(QPainter& p, const DieselShape& d, double floorY, double left, double width) {
    // frame (skid) under the whole set
    p.setPen(ink(1.5));
    p.setBrush(QColor(0x55, 0x5c, 0x63));
    p.drawRect(QRectF(left, floorY - 10, width, 10));
    p.setBrush(QColor(0x3f, 0x44, 0x4a));
    // The dark openings are 10 wide and repeat every 34. Stopping 10 short of the end keeps the
    // last one within the skid.
    for (double x = left + 8; x < left + width - 10; x += 34)
        p.drawRect(QRectF(x, floorY - 8, 10, 6));

    double x = left + 6;
    const double base = floorY - 10;
    if (d.radiator) {
        const double rw = 24, rh = d.engineHeight + 14;
        p.setBrush(QColor(0x8c, 0x95, 0x9e));
        p.drawRect(QRectF(x, base - rh, rw, rh));
        p.setPen(QPen(kInk, 0.8));
        for (double y = base - rh + 5; y < base - 3; y += 4)
            p.drawLine(QPointF(x + 3, y), QPointF(x + rw - 3, y));
        // The radiator's louvres were drawn with a thin pen. The normal outline has to be put back
        // before the engine block is drawn.
        p.setPen(ink(1.5));
        x += rw + 2;
    }
    // engine block, crankcase and the cylinder heads on top
    const double el = d.engineLength, eh = d.engineHeight;
    p.setBrush(d.engineColour);
    QPolygonF block;
    // A box with its two upper corners cut: the sides stop at three quarters of the height and
    // lean in by 6 pixels to the top, so the flat top is 12 shorter than the engine.
    block << QPointF(x, base) << QPointF(x + el, base) << QPointF(x + el, base - eh * 0.75)
          << QPointF(x + el - 6, base - eh) << QPointF(x + 6, base - eh)
          << QPointF(x, base - eh * 0.75);
    p.drawPolygon(block);
    p.setBrush(d.engineColour.darker(125));
    p.drawRect(QRectF(x + 4, base - eh * 0.32, el - 8, eh * 0.22));  // oil sump flange line
    // The heads share the flat top, which is the engine's length less 12. A length of 70 with 4
    // cylinders gives 58 / 4 = 14.5 per head, drawn 12.5 wide with 2 between neighbours. They
    // reach 1 pixel down into the block, so no gap appears.
    const double headW = (el - 12) / d.cylinders;
    p.setBrush(d.engineColour.lighter(125));
    for (int i = 0; i < d.cylinders; ++i)
        p.drawRoundedRect(QRectF(x + 6 + i * headW + 1, base - eh - 9, headW - 2, 10), 2, 2);
    // exhaust pipe and silencer
    const double ex = x + el * 0.7;
    p.setBrush(QColor(0x77, 0x70, 0x6a));
    // The pipe ends 1 pixel inside the heads, and the silencer drawn next covers its top 2 pixels,
    // so the parts join without a seam.
    p.drawRect(QRectF(ex, base - eh - 34, 6, 26));
    p.drawRoundedRect(QRectF(ex - 5, base - eh - 46, 16, 14), 3, 3);
    // flywheel housing, then the generator
    x += el;
    p.setBrush(d.engineColour.darker(115));
    p.drawRect(QRectF(x, base - eh * 0.95, 8, eh * 0.9));
    x += 8;
    // The generator takes what is left of the skid, less 8 at the right end. With a radiator this
    // is width - engineLength - 48: a set of 170 with an engine of 70 leaves 52. Lengthening an
    // engine without widening its set squeezes the generator.
    const double gl = left + width - 8 - x, gh = eh * 0.92;
    QLinearGradient g(0, base - gh, 0, base);
    g.setColorAt(0, d.generatorColour.lighter(120));
    g.setColorAt(0.5, d.generatorColour);
    g.setColorAt(1, d.generatorColour.darker(125));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x, base - gh, gl, gh - 2), 8, 8);
    p.setPen(QPen(kInk, 0.9));
    // Cooling ribs every 6 pixels, started 8 from the left edge and stopped before the right one
    // so that they stay clear of the rounded corners.
    for (double fx = x + 8; fx < x + gl - 6; fx += 6)
        p.drawLine(QPointF(fx, base - gh + 6), QPointF(fx, base - 8));
    p.setPen(ink(1.5));
    // terminal box
    p.setBrush(QColor(0x5d, 0x68, 0x73));
    p.drawRect(QRectF(x + gl * 0.3, base - gh - 12, gl * 0.4, 12));
    // a cable leaving the terminal box
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.2));
    QPainterPath cable(QPointF(x + gl * 0.5, base - gh - 12));
    // The cable starts at the middle of the terminal box and ends 20 pixels beyond the skid. For a
    // set 170 wide, centred in 273, that is x = 241.5, inside the picture; for one 250 wide it is
    // 281.5, so the cable runs off the edge.
    cable.cubicTo(QPointF(x + gl * 0.5, base - gh - 30), QPointF(left + width, base - gh - 28),
                  QPointF(left + width + 20, base - gh - 30));
    p.drawPath(cable);
    p.setPen(ink(1.5));
}

void dieselPicture(const QString& file, const QString& model, const QString& power,
                   const DieselShape& d, double width) {
    draw(file, 273, 182, [&](QPainter& p) {
        plainBackground(p, 273, 182);
        // concrete floor
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd3, 0xd1, 0xca));
        p.drawRect(QRectF(0, 150, 273, 32));
        p.setPen(QPen(QColor(0xa9, 0xa6, 0x9d), 1));
        p.drawLine(QPointF(0, 150), QPointF(273, 150));
        // The set is centred, so a wider one grows equally to both sides.
        const double left = (273 - width) / 2;
        // The skid rests at y = 152, 2 pixels below the floor's edge, so that it stands on the
        // floor. Its top is then 142, and an engine 58 high puts the silencer's top at 142 - 58 -
        // 46 = 38. That is the lower edge of the power label's rectangle, so a taller engine would
        // run into it.
        dieselSet(p, d, 152, left, width);
        text(p, QRectF(8, 4, 200, 20), model, 15, true, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, QRectF(8, 22, 200, 16), power, 12, false, Qt::AlignLeft | Qt::AlignVCenter,
             kSteelDark);
        frame(p, 273, 182);
    });
}

void dieselSets() {
    const QString unit = QString::fromUtf8("дизель-генератор ");
    // The braces follow the field order of DieselShape: length, height, cylinders, radiator,
    // engine colour, generator colour. The number after them is the width of the whole set. It has
    // to grow with the engine's length, because the generator gets what is left over.
    dieselPicture("d1-16.jpg", QString::fromUtf8("У98"), unit + QString::fromUtf8("16 кВт"),
                  {70, 40, 4, true, QColor(0x4f, 0x8a, 0x5a), QColor(0x7f, 0x93, 0xa8)}, 170);
    dieselPicture("d2-30.jpg", QString::fromUtf8("У99"), unit + QString::fromUtf8("30 кВт"),
                  {82, 44, 4, true, QColor(0x3f, 0x74, 0x9e), QColor(0x8a, 0x93, 0x9c)}, 190);
    dieselPicture("d3-100.jpg", QString::fromUtf8("У34н"), unit + QString::fromUtf8("100 кВт"),
                  {104, 50, 6, true, QColor(0x6a, 0x7f, 0x45), QColor(0x7f, 0x93, 0xa8)}, 215);
    dieselPicture("d4-200.jpg", QString::fromUtf8("У36н"), unit + QString::fromUtf8("200 кВт"),
                  {118, 54, 12, true, QColor(0x9b, 0x5a, 0x3c), QColor(0x6f, 0x85, 0x99)}, 235);
    dieselPicture("d5-200.jpg", QString::fromUtf8("У72М"), unit + QString::fromUtf8("200 кВт"),
                  {112, 54, 8, true, QColor(0x4a, 0x6e, 0x8c), QColor(0x99, 0x9f, 0xa6)}, 230);
    dieselPicture("d6-315.jpg", QString::fromUtf8("У64"), unit + QString::fromUtf8("315 кВт"),
                  {128, 58, 12, true, QColor(0x5b, 0x60, 0x8f), QColor(0x7a, 0x8b, 0x9b)}, 250);
    draw("dneiz.jpg", 273, 182, [](QPainter& p) {
        plainBackground(p, 273, 182);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd3, 0xd1, 0xca));
        p.drawRect(QRectF(0, 150, 273, 32));
        // The generic set is faded to 45% as a background for the question mark. The opacity must
        // be back at 1 before the mark and the caption are drawn.
        p.setOpacity(0.45);
        dieselSet(p, {100, 50, 6, true, QColor(0x9a, 0x9f, 0xa4), QColor(0xb4, 0xb8, 0xbc)}, 152,
                  26, 210);
        p.setOpacity(1);
        questionMark(p, QRectF(86, 30, 100, 110), QColor(0x4f, 0x6d, 0x8c));
        text(p, QRectF(8, 4, 260, 20), QString::fromUtf8("Другая марка дизеля"), 15, true,
             Qt::AlignLeft | Qt::AlignVCenter);
        frame(p, 273, 182);
    });
}

// ---------------------------------------------------------------- "nothing chosen"

void placeholder(const QString& file, int w, int h) {
    draw(file, w, h, [&](QPainter& p) {
        // Flat grey panel with an inset border and a pale question mark, for a control in which
        // nothing has been chosen yet. It has no caption, so the same drawing works for any size
        // above 8 × 8, the space taken by the inset.
        p.fillRect(QRectF(0, 0, w, h), QColor(0xe4, 0xe6, 0xe9));
        p.setPen(QPen(QColor(0x8d, 0x94, 0x9c), 2));
        p.setBrush(QColor(0xee, 0xef, 0xf1));
        p.drawRect(QRectF(4, 4, w - 8, h - 8));
        questionMark(p, QRectF(0, 0, w, h), QColor(0x9a, 0xa1, 0xa9));
    });
}

// ---------------------------------------------------------------- fuses (150 × 124)

void fuseCaption(QPainter& p, const QString& s) {
    // The caption takes y = 104 to 122 of the 124-pixel picture, so the fuses must end above 104.
    text(p, QRectF(0, 104, 150, 18), s, 13, true);
}

// A porcelain plug fuse: threaded base, body and the cap with its sight glass.
void plugFuse(QPainter& p, double cx, double top, double scale, QColor dot) {
    p.setPen(ink(1.4));
    // All parts are measured from cx and top and multiplied by scale. Cap, brass base and contact
    // are stacked 34, 26 and 6 units high, 66 in all: from top = 12 at scale 1.3 the fuse ends at
    // 97.8, just clear of the caption.
    const double w = 46 * scale;
    // cap
    p.setBrush(kPorcelain);
    p.drawRoundedRect(QRectF(cx - w / 2, top, w, 34 * scale), 6, 6);
    p.setBrush(QColor(0xc8, 0xdc, 0xe6));
    p.drawEllipse(QPointF(cx, top + 12 * scale), 8 * scale, 6 * scale);
    p.setBrush(dot);
    // The small coloured dot in the sight glass comes from the caller's colour and is painted over
    // the glass.
    p.drawEllipse(QPointF(cx, top + 12 * scale), 3 * scale, 3 * scale);
    // ribs
    p.setPen(QPen(kInk, 0.8));
    // i runs from 1 to 5, which divides the cap into six parts without drawing a rib on either
    // outer edge.
    for (int i = 1; i < 6; ++i) {
        const double x = cx - w / 2 + w * i / 6;
        p.drawLine(QPointF(x, top + 22 * scale), QPointF(x, top + 32 * scale));
    }
    p.setPen(ink(1.4));
    // threaded brass base
    const double bw = w * 0.6, by = top + 34 * scale;
    p.setBrush(kBrass);
    p.drawRect(QRectF(cx - bw / 2, by, bw, 26 * scale));
    p.setPen(QPen(kInk, 0.9));
    // Each thread line drops 2.5 units from left to right; the slope is what makes the base look
    // like a screw and not a stack of rings.
    for (int i = 0; i < 5; ++i) {
        const double y = by + 4 * scale + i * 5 * scale;
        p.drawLine(QPointF(cx - bw / 2, y), QPointF(cx + bw / 2, y + 2.5 * scale));
    }
    p.setPen(ink(1.4));
    p.setBrush(kBrass.darker(120));
    p.drawRect(QRectF(cx - 6 * scale, by + 26 * scale, 12 * scale, 6 * scale));
}

// A screw fuse on its square porcelain base, as mounted on a panel.
void screwFuseOnBase(QPainter& p, double cx, double top, double scale, bool twoPole) {
    p.setPen(ink(1.4));
    const int poles = twoPole ? 2 : 1;
    // The base widens by 56 units per pole plus a fixed margin of 10. Two poles at scale 1.0 make
    // 122 pixels and at 1.08 about 131, which still fits the 150-pixel picture; a larger scale
    // soon would not.
    const double baseW = 56 * scale * poles + 10, baseH = 30 * scale;
    const double baseTop = top + 58 * scale;
    p.setBrush(kPorcelain);
    p.drawRoundedRect(QRectF(cx - baseW / 2, baseTop, baseW, baseH), 4, 4);
    for (int k = 0; k < poles; ++k) {
        // Centre of one pole: half the margin, half a pole's width, then a whole width for each
        // pole before it. With cx = 75 and two poles at scale 1.0 the centres are 47 and 103,
        // evenly placed around 75.
        const double px = cx - baseW / 2 + 5 + 28 * scale + k * 56 * scale;
        // terminals
        p.setBrush(kBrass);
        p.drawEllipse(QPointF(px - 20 * scale, baseTop + baseH / 2), 4 * scale, 4 * scale);
        p.drawEllipse(QPointF(px + 20 * scale, baseTop + baseH / 2), 4 * scale, 4 * scale);
        // the screw head
        p.setBrush(QColor(0xe7, 0xe3, 0xd6));
        p.drawRect(QRectF(px - 14 * scale, top + 22 * scale, 28 * scale, 36 * scale));
        p.setPen(QPen(kInk, 0.8));
        for (int i = 1; i < 5; ++i) {
            const double x = px - 14 * scale + 28 * scale * i / 5;
            p.drawLine(QPointF(x, top + 26 * scale), QPointF(x, top + 54 * scale));
        }
        // The ribs switched to a thin pen. The normal one is put back for the head, and the next
        // pole in the loop depends on it too.
        p.setPen(ink(1.4));
        p.setBrush(QColor(0xe7, 0xe3, 0xd6));
        // The head reaches from 10 to 24 units below top and so overlaps the body, which starts at
        // 22. Drawn afterwards, it hides the body's upper edge.
        p.drawRoundedRect(QRectF(px - 17 * scale, top + 10 * scale, 34 * scale, 14 * scale), 4, 4);
        p.setBrush(QColor(0xc8, 0xdc, 0xe6));
        p.drawEllipse(QPointF(px, top + 17 * scale), 6 * scale, 4 * scale);
    }
}

// A fibre cartridge with brass caps; with knife contacts for the larger ratings.
void cartridge(QPainter& p, double cx, double cy, double length, double diameter, bool knives) {
    p.setPen(ink(1.4));
    // The caps' length follows the diameter, so the whole fuse must be longer than 1.1 diameters
    // for any tube to show. A fuse of 86 by 22 has caps of 12.1 and a tube of 61.8 between them.
    const double capL = diameter * 0.55;
    QLinearGradient g(0, cy - diameter / 2, 0, cy + diameter / 2);
    g.setColorAt(0, QColor(0x9c, 0x5b, 0x3b));
    g.setColorAt(0.35, QColor(0xc7, 0x80, 0x55));
    g.setColorAt(1, QColor(0x6e, 0x3c, 0x25));
    p.setBrush(g);
    p.drawRect(
        QRectF(cx - length / 2 + capL, cy - diameter / 2 + 2, length - 2 * capL, diameter - 4));
    // The tube and the caps both have their brightest point 35% of the way down. The matching
    // highlights make them read as one round body lit from above.
    QLinearGradient b(0, cy - diameter / 2, 0, cy + diameter / 2);
    b.setColorAt(0, kBrass.darker(115));
    b.setColorAt(0.35, kBrass.lighter(130));
    b.setColorAt(1, kBrass.darker(140));
    p.setBrush(b);
    // The caps are the full diameter while the tube is 2 pixels slimmer above and below, so they
    // stand out like sleeves fitted over its ends.
    p.drawRoundedRect(QRectF(cx - length / 2, cy - diameter / 2, capL, diameter), 3, 3);
    p.drawRoundedRect(QRectF(cx + length / 2 - capL, cy - diameter / 2, capL, diameter), 3, 3);
    if (knives) {
        p.setBrush(kBrass);
        // The contacts stick out 16 pixels beyond the caps and overlap them by 2. They add 32 to
        // the total width, so a fuse 82 long needs 114 pixels.
        p.drawRect(QRectF(cx - length / 2 - 16, cy - 3, 18, 6));
        p.drawRect(QRectF(cx + length / 2 - 2, cy - 3, 18, 6));
    }
}

// A square porcelain body filled with quartz sand, with blade contacts at both ends.
void bladeFuse(QPainter& p, double cx, double cy, double bodyW, double bodyH, double bladeL,
               bool bolted) {
    p.setPen(ink(1.4));
    p.setBrush(QColor(0xb9, 0xbd, 0xc2));
    // blades
    const double bt = bolted ? bodyH * 0.42 : bodyH * 0.3;
    // The blades come first and run 4 pixels into the body. The end plates painted next cover that
    // strip, so the blades seem to come out from behind them.
    p.drawRect(QRectF(cx - bodyW / 2 - bladeL, cy - bt / 2, bladeL + 4, bt));
    p.drawRect(QRectF(cx + bodyW / 2 - 4, cy - bt / 2, bladeL + 4, bt));
    if (bolted) {
        p.setBrush(kWhite);
        // The bolt holes are white discs painted on the blades, not real openings. They sit 55% of
        // the way out from the body.
        p.drawEllipse(QPointF(cx - bodyW / 2 - bladeL * 0.55, cy), bt * 0.22, bt * 0.22);
        p.drawEllipse(QPointF(cx + bodyW / 2 + bladeL * 0.55, cy), bt * 0.22, bt * 0.22);
    }
    // end plates
    p.setBrush(QColor(0x8f, 0x98, 0xa1));
    p.drawRect(QRectF(cx - bodyW / 2 - 3, cy - bodyH / 2 - 3, 8, bodyH + 6));
    p.drawRect(QRectF(cx + bodyW / 2 - 5, cy - bodyH / 2 - 3, 8, bodyH + 6));
    // body
    QLinearGradient g(0, cy - bodyH / 2, 0, cy + bodyH / 2);
    g.setColorAt(0, kPorcelain);
    g.setColorAt(1, kPorcelain.darker(115));
    p.setBrush(g);
    // The body stops 5 pixels short at both ends, just where the end plates finish, so the plates
    // remain visible in full.
    p.drawRect(QRectF(cx - bodyW / 2 + 5, cy - bodyH / 2, bodyW - 10, bodyH));
    if (!bolted) {
        // the striker of a blown fuse and the rating plate
        p.setBrush(QColor(0xc9, 0x4c, 0x3a));
        p.drawEllipse(QPointF(cx, cy - bodyH * 0.18), 3, 3);
        p.setBrush(kWhite);
        p.drawRect(QRectF(cx - bodyW * 0.22, cy + bodyH * 0.02, bodyW * 0.44, bodyH * 0.26));
    } else {
        p.setBrush(QColor(0x2f, 0x5e, 0x99));
        // The bolted form has a plain blue label in the middle instead of the indicator and white
        // plate of the other form.
        p.drawRect(QRectF(cx - bodyW * 0.3, cy - bodyH * 0.2, bodyW * 0.6, bodyH * 0.4));
    }
}

// Draws one picture per fuse type. The two families that come in several sizes use small lambdas,
// so that just the file, the caption and the dimensions are repeated. The file ends with a faded
// "other type" and an empty placeholder.
void fuses() {
    draw("PF2.jpg", 150, 124, [](QPainter& p) {
        plainBackground(p, 150, 124);
        plugFuse(p, 75, 12, 1.3, QColor(0xc9, 0x4c, 0x3a));
        fuseCaption(p, QString::fromUtf8("ПФ-2"));
        frame(p, 150, 124);
    });
    draw("PRC10.jpg", 150, 124, [](QPainter& p) {
        plainBackground(p, 150, 124);
        screwFuseOnBase(p, 75, 4, 1.0, true);
        fuseCaption(p, QString::fromUtf8("ПРС-10"));
        frame(p, 150, 124);
    });
    draw("PRC25.jpg", 150, 124, [](QPainter& p) {
        plainBackground(p, 150, 124);
        screwFuseOnBase(p, 75, 2, 1.08, true);
        fuseCaption(p, QString::fromUtf8("ПРС-25"));
        frame(p, 150, 124);
    });
    draw("PR2.jpg", 150, 124, [](QPainter& p) {
        plainBackground(p, 150, 124);
        cartridge(p, 75, 34, 86, 22, false);
        cartridge(p, 75, 74, 82, 26, true);
        fuseCaption(p, QString::fromUtf8("ПР-2"));
        frame(p, 150, 124);
    });
    // The inner lambda refers to this one's parameters, which is fine because draw() finishes with
    // it before returning. The captions arrive as plain char pointers and are decoded as UTF-8
    // inside.
    auto pn2 = [](const char* file, const char* caption, double w, double h, double blade) {
        draw(file, 150, 124, [&](QPainter& p) {
            plainBackground(p, 150, 124);
            bladeFuse(p, 75, 54, w, h, blade, false);
            fuseCaption(p, QString::fromUtf8(caption));
            frame(p, 150, 124);
        });
    };
    // Body and blades grow with the rating so that the sizes can be told apart. The widest, 86
    // with two blades of 20, takes 126 of the 150 pixels.
    pn2("PH2.jpg", "ПН2-100", 62, 36, 18);
    pn2("PH2-250.jpg", "ПН2-250", 74, 44, 20);
    pn2("PH2-400.jpg", "ПН2-400", 86, 52, 20);
    auto pp57 = [](const char* file, const char* caption, double w, double h) {
        draw(file, 150, 124, [&](QPainter& p) {
            plainBackground(p, 150, 124);
            bladeFuse(p, 75, 54, w, h, 22, true);
            fuseCaption(p, QString::fromUtf8(caption));
            frame(p, 150, 124);
        });
    };
    pp57("PP57.jpg", "ПП-57  630 А", 70, 46);
    pp57("PP57-800.jpg", "ПП-57  800 А", 78, 54);
    draw("PPneiz.jpg", 150, 124, [](QPainter& p) {
        plainBackground(p, 150, 124);
        // Fades the sample fuse behind the question mark. Without the return to 1 below, the mark
        // and the caption would be pale too.
        p.setOpacity(0.4);
        bladeFuse(p, 75, 54, 74, 44, 20, false);
        p.setOpacity(1);
        questionMark(p, QRectF(40, 14, 70, 80), QColor(0x4f, 0x6d, 0x8c));
        fuseCaption(p, QString::fromUtf8("другой тип"));
        frame(p, 150, 124);
    });
    placeholder("Pr.jpg", 150, 124);
}

// ---------------------------------------------------------------- fuse links (92 × 72)

// A flat strip with narrowed necks, the way links of cartridge fuses are stamped.
void stripLink(QPainter& p, double x0, double x1, double cy, double h, int necks, bool holes,
               QColor metal) {
    QPainterPath strip;
    strip.addRect(QRectF(x0, cy - h / 2, x1 - x0, h));
    // The necks are spaced evenly over the strip without its outer 10 pixels, which are kept for
    // the mounting holes. From 8 to 84 with three necks the step is 56 / 4 = 14, so they fall at
    // 32, 46 and 60, with the middle one at the strip's centre.
    const double step = (x1 - x0 - 20) / (necks + 1);
    QPainterPath cut;
    for (int i = 1; i <= necks; ++i) {
        const double x = x0 + 10 + step * i;
        // A neck is made either by a column of three round holes or by a notch in both edges. A
        // notch cuts in by 0.3h, so a strip 20 high keeps 8 pixels of metal at its narrowest.
        if (holes) {
            for (int k = -1; k <= 1; ++k)
                cut.addEllipse(QPointF(x, cy + k * h * 0.3), h * 0.11, h * 0.11);
        } else {
            cut.addEllipse(QPointF(x, cy - h / 2), h * 0.22, h * 0.3);
            cut.addEllipse(QPointF(x, cy + h / 2), h * 0.22, h * 0.3);
        }
    }
    p.setPen(ink(1.2));
    p.setBrush(metal);
    // Cutting the shapes out of the path, instead of painting over them, lets the background show
    // through and makes the outline follow the notches and holes.
    p.drawPath(strip.subtracted(cut));
    // mounting holes at the ends
    p.setBrush(kWhite);
    // These two holes are painted white, so unlike the cut ones they do not show the background.
    p.drawEllipse(QPointF(x0 + 5, cy), 2.2, 2.2);
    p.drawEllipse(QPointF(x1 - 5, cy), 2.2, 2.2);
}

// Finishes a fuse link picture: caption, then border. It has to come last, and the drawing above
// it should end before y = 56, where the caption begins.
void linkFrame(QPainter& p, const QString& caption) {
    text(p, QRectF(0, 56, 92, 15), caption, 10, true);
    frame(p, 92, 72);
}

void fuseLinks() {
    draw("PVprPF2.jpg", 92, 72, [](QPainter& p) {
        plainBackground(p, 92, 72);
        // a small ceramic cartridge with its contact cap and the coloured indicator
        p.setPen(ink(1.2));
        p.setBrush(kPorcelain);
        p.drawRoundedRect(QRectF(24, 16, 44, 24), 4, 4);
        p.setBrush(kBrass);
        p.drawRect(QRectF(16, 21, 9, 14));
        p.drawRect(QRectF(67, 22, 7, 12));
        p.setBrush(QColor(0xc9, 0x4c, 0x3a));
        p.drawEllipse(QPointF(77, 28), 3.5, 3.5);
        p.setPen(QPen(kInk, 0.7));
        p.drawLine(QPointF(30, 28), QPointF(62, 28));
        linkFrame(p, QString::fromUtf8("вставка ПФ/ПРС"));
    });
    draw("PVprPR2.jpg", 92, 72, [](QPainter& p) {
        plainBackground(p, 92, 72);
        stripLink(p, 8, 84, 28, 20, 3, false, QColor(0xc4, 0xc9, 0xcf));  // zinc
        linkFrame(p, QString::fromUtf8("вставка ПР-2"));
    });
    draw("PVprPH2.jpg", 92, 72, [](QPainter& p) {
        plainBackground(p, 92, 72);
        stripLink(p, 8, 84, 20, 12, 4, true, QColor(0xd4, 0x8a, 0x55));  // copper
        stripLink(p, 8, 84, 40, 12, 4, true, QColor(0xd4, 0x8a, 0x55));
        p.setPen(ink(1));
        p.setBrush(QColor(0xb8, 0xbc, 0xc0));  // the tin bead
        // The beads sit at x = 36, in the solid metal between the first two columns of holes at
        // 29.2 and 40.4. Another number of necks on these strips would move the columns and could
        // put a bead on top of a hole.
        p.drawEllipse(QPointF(36, 20), 2.6, 2.6);
        p.drawEllipse(QPointF(36, 40), 2.6, 2.6);
        linkFrame(p, QString::fromUtf8("вставка ПН2"));
    });
    draw("PVprPP57.jpg", 92, 72, [](QPainter& p) {
        plainBackground(p, 92, 72);
        // Three strips 9 high with centres at 15, 29 and 43 leave 5 pixels between them. The
        // lowest ends at 47.5, above the caption.
        for (int i = 0; i < 3; ++i)
            stripLink(p, 10, 82, 15 + i * 14, 9, 5, true, QColor(0xe0, 0xb0, 0x6a));
        linkFrame(p, QString::fromUtf8("вставка ПП-57"));
    });
    draw("PVneiz.jpg", 92, 72, [](QPainter& p) {
        plainBackground(p, 92, 72);
        // The zinc strip from the ПР-2 picture, faded, is the background for the question mark;
        // full opacity returns before the mark and the caption.
        p.setOpacity(0.4);
        stripLink(p, 8, 84, 28, 20, 3, false, QColor(0xc4, 0xc9, 0xcf));
        p.setOpacity(1);
        questionMark(p, QRectF(26, 2, 40, 54), QColor(0x4f, 0x6d, 0x8c));
        linkFrame(p, QString::fromUtf8("другая вставка"));
    });
    placeholder("Pl.jpg", 92, 72);
}

// ---------------------------------------------------------------- consumers

void workshop() {
    // Shown unstretched in two controls (345 × 217 and 385 × 233): everything that matters
    // stays inside the smaller one, the rest is more sky and ground.
    draw("chex.jpg", 385, 233, [](QPainter& p) {
        // With the ground at 180 the caption ends at y = 212, and the annex roof, the part
        // farthest to the right, ends at x = 334. Both lie within the 345 × 217 control, and
        // additions to the scene should keep to the same limits.
        const double ground = 180;
        landscape(p, 385, 233, ground);
        cloud(p, 40, 30, 1.1);
        cloud(p, 250, 22, 0.9);
        // main hall with a saw-tooth roof
        p.setPen(ink());
        p.setBrush(kWall);
        p.drawRect(QRectF(40, 96, 230, ground - 96));
        p.setBrush(QColor(0x8f, 0x9c, 0xa8));
        QPolygonF saw;
        // Five teeth of 47.6 pixels make 238, so the roof runs from 36 to 274 and overhangs the
        // hall's walls by 4 on both sides. Each tooth rises straight up at its left and slopes
        // down to the right; closing the polygon draws the lower edge.
        saw << QPointF(36, 96);
        for (int i = 0; i < 5; ++i) {
            const double x = 36 + i * 47.6;
            saw << QPointF(x, 70) << QPointF(x + 47.6, 96);
        }
        p.drawPolygon(saw);
        p.setBrush(kWindow);
        for (int i = 0; i < 5; ++i) {
            const double x = 36 + i * 47.6;
            QPolygonF glass;
            // The panes use the same spacing as the teeth and must change together with them. Each
            // is a triangle just inside the upright side of its tooth.
            glass << QPointF(x + 3, 92) << QPointF(x + 3, 76) << QPointF(x + 20, 88);
            p.drawPolygon(glass);
        }
        // windows along the wall
        for (int i = 0; i < 6; ++i) p.drawRect(QRectF(52 + i * 22, 112, 14, 20));
        // the big gate
        p.setBrush(QColor(0x6d, 0x86, 0x9c));
        p.drawRect(QRectF(196, 120, 58, ground - 120));
        p.setPen(QPen(kInk, 0.8));
        // Slats of the gate, drawn with a thinner pen; the normal outline is restored right after
        // them for the door and the annex.
        for (double y = 128; y < ground; y += 8) p.drawLine(QPointF(196, y), QPointF(254, y));
        p.setPen(ink());
        // a small door and the office annex
        p.setBrush(kWall.darker(140));
        p.drawRect(QRectF(170, 150, 16, ground - 150));
        p.setBrush(kWall.lighter(104));
        p.drawRect(QRectF(270, 126, 60, ground - 126));
        p.setBrush(kRoof);
        p.drawRect(QRectF(266, 120, 68, 7));
        p.setBrush(kWindow);
        p.drawRect(QRectF(282, 140, 14, 16));
        p.drawRect(QRectF(306, 140, 14, 16));
        // chimney
        p.setBrush(QColor(0xa9, 0x5b, 0x44));
        p.drawRect(QRectF(60, 34, 12, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb0, 0xb4, 0xb8, 150));
        p.drawEllipse(QPointF(72, 26), 10, 6);
        p.drawEllipse(QPointF(88, 18), 12, 6);
        // No frame() follows here: a border round the full 385 × 233 could not be seen whole in
        // the smaller of the two controls.
        text(p, QRectF(6, ground + 8, 330, 24), QString::fromUtf8("Ремонтно-механический цех"), 15,
             true, Qt::AlignLeft | Qt::AlignVCenter);
    });
}

void garage() {
    draw("garath.jpg", 349, 225, [](QPainter& p) {
        const double ground = 178;
        landscape(p, 349, 225, ground);
        cloud(p, 260, 30, 1.0);
        // a long garage with three gates
        p.setPen(ink());
        p.setBrush(QColor(0xd9, 0xd4, 0xc7));
        p.drawRect(QRectF(30, 78, 290, ground - 78));
        p.setBrush(QColor(0x7a, 0x86, 0x92));
        QPolygonF roof;
        roof << QPointF(22, 80) << QPointF(60, 52) << QPointF(290, 52) << QPointF(328, 80);
        // The roof comes after the wall and reaches 2 pixels below its top, so it covers the
        // wall's upper edge. Its eaves stand out by 8 on both sides.
        p.drawPolygon(roof);
        for (int i = 0; i < 3; ++i) {
            const double x = 48 + i * 92;
            // The middle gate is the open one: a dark opening without leaves or braces, into which
            // the lorry is drawn later. The outer two are closed and green.
            p.setBrush(i == 1 ? QColor(0x4c, 0x5a, 0x66) : QColor(0x5d, 0x89, 0x6a));
            QRectF gate(x, 100, 70, ground - 100);
            p.drawRect(gate);
            if (i != 1) {
                p.drawLine(QPointF(x + 35, 100), QPointF(x + 35, ground));
                // The braces are thinner than the gate's outline, and the pen is reset afterwards
                // because the next gate in the loop is drawn with it.
                p.setPen(QPen(kInk, 0.8));
                p.drawLine(QPointF(x, 100), QPointF(x + 35, ground));
                p.drawLine(QPointF(x + 70, 100), QPointF(x + 35, ground));
                p.setPen(ink());
            }
            text(p, QRectF(x, 84, 70, 14), QString::number(i + 1), 11, true);
        }
        // a lorry parked in the open gate
        p.setBrush(QColor(0x3f, 0x74, 0x9e));
        p.drawRect(QRectF(148, 132, 30, 30));
        p.setBrush(kWindow);
        p.drawRect(QRectF(152, 137, 20, 11));
        p.setBrush(QColor(0x6c, 0x8f, 0x3c));
        p.drawRect(QRectF(178, 120, 34, 42));
        p.setBrush(QColor(0x30, 0x33, 0x37));
        p.drawEllipse(QPointF(160, 166), 8, 8);
        p.drawEllipse(QPointF(198, 166), 8, 8);
        p.setBrush(kMetal);
        p.drawEllipse(QPointF(160, 166), 3, 3);
        p.drawEllipse(QPointF(198, 166), 3, 3);
        // the yard
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc6, 0xc2, 0xb6));
        QPolygonF yard;
        // The yard is as wide as the garage at the wall and as wide as the picture at the bottom
        // edge, which gives a simple perspective. The lorry's wheels end at y = 174, above its
        // upper edge at 178, so painting it later does not cover them.
        yard << QPointF(30, ground) << QPointF(320, ground) << QPointF(349, 225) << QPointF(0, 225);
        p.drawPolygon(yard);
        text(p, QRectF(10, 196, 330, 24), QString::fromUtf8("Гараж"), 16, true,
             Qt::AlignLeft | Qt::AlignVCenter);
        frame(p, 349, 225);
    });
}

void greenhouse() {
    draw("tep.jpg", 346, 222, [](QPainter& p) {
        const double ground = 170;
        landscape(p, 346, 222, ground);
        cloud(p, 40, 28, 1.0);
        // three arched film tunnels seen at an angle, drawn back to front
        for (int row = 2; row >= 0; --row) {
            // Each row farther back moves 30 to the right and 15 up. Counting down from 2 to 0
            // paints the nearest tunnel last, over the others.
            const double x = 20 + row * 30, y = ground - row * 15;
            const double r = 34, h = 50;
            // Offset from the front end of a tunnel to its back end. The body, plants, hoops and
            // ridge all use it, so changing it turns the tunnel as a whole.
            const QPointF depth(150, -24);
            // Gives 25 points of half an ellipse, moved by shift: index 0 is the left foot, 12 the
            // crown and 24 the right foot. Code below relies on these indices, so a different
            // number of steps means changing the 12s as well.
            auto arch = [&](QPointF shift) {
                QPolygonF a;
                for (int i = 0; i <= 24; ++i) {
                    const double t = M_PI * i / 24;
                    a << QPointF(x + r - r * std::cos(t), y - h * std::sin(t)) + shift;
                }
                return a;
            };
            // the body is the front arch swept back along the tunnel
            const QPolygonF front = arch({0, 0}), back = arch(depth);
            QPainterPath body;
            body.addPolygon(front);
            for (int i = 0; i + 1 < front.size(); ++i) {
                QPolygonF band;
                // The first point is repeated at the end because addPolygon() does not close the
                // outline by itself. The 24 bands, one for each segment of the arch, together form
                // the tunnel's skin.
                band << front[i] << front[i + 1] << back[i + 1] << back[i] << front[i];
                QPainterPath piece;
                piece.addPolygon(band);
                body = body.united(piece);
            }
            QPainterPath backPath;
            backPath.addPolygon(back);
            body = body.united(backPath);
            p.setPen(ink(1.3));
            p.setBrush(QColor(0xd8, 0xec, 0xf2));
            // Uniting the pieces and simplifying the result leaves one outer contour. If the bands
            // were drawn one by one, all their inner edges would be inked as well.
            p.drawPath(body.simplified());
            // plants inside, seen through the film
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x5d, 0x9a, 0x4a, 150));
            for (int i = 0; i < 12; ++i) {
                // Dividing by 12.0 keeps the fraction; an integer division would give 0 for all
                // twelve and pile the plants up at the front.
                const QPointF c = QPointF(x + r + 10, y - 5) + depth * (i / 12.0);
                p.drawEllipse(c, 6, 5);
            }
            // the hoops along the tunnel
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(0x7a, 0x8e, 0x9a), 1));
            for (int k = 1; k <= 6; ++k) {
                // The six hoops stand at sixths of the depth, the last one on the back arch
                // itself. Points 0 to 12 are the part from the left foot to the crown.
                QPolygonF hoop = arch(depth * (k / 6.0));
                QPolygonF upper;  // the far half of a hoop is hidden by the near one
                for (int i = 0; i <= 12; ++i) upper << hoop[i];
                p.drawPolyline(upper);
            }
            // ridge line and the front wall with its door
            p.drawLine(front[12], back[12]);
            p.setPen(ink(1.3));
            p.setBrush(QColor(0xe8, 0xf4, 0xf7));
            // The end wall is painted after the hoops and plants and covers what they drew inside
            // the front arch. The door is centred on it, at x + r.
            p.drawPolygon(front);
            p.setBrush(QColor(0x9a, 0xb8, 0xc4));
            p.drawRect(QRectF(x + r - 9, y - 28, 18, 28));
        }
        text(p, QRectF(10, 190, 330, 24), QString::fromUtf8("Тепличный комплекс"), 16, true,
             Qt::AlignLeft | Qt::AlignVCenter);
        frame(p, 346, 222);
    });
}

void residential() {
    // f=const group: the houses and the administrative building, by day
    draw("d31.jpg", 284, 205, [](QPainter& p) {
        const double ground = 160;
        landscape(p, 284, 205, ground);
        cloud(p, 190, 22, 1.0);
        // the administrative building: two storeys and a flag
        p.setPen(ink());
        p.setBrush(QColor(0xe4, 0xd2, 0xb0));
        p.drawRect(QRectF(170, 70, 96, ground - 70));
        p.setBrush(QColor(0x8b, 0x96, 0xa0));
        p.drawRect(QRectF(164, 64, 108, 8));
        p.setBrush(kWindow);
        // Two floors of five windows, 17 pixels apart across and 30 down. The entrance is drawn
        // later and lies below the lower row, which ends at y = 126.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c) p.drawRect(QRectF(178 + c * 17, 80 + r * 30, 10, 16));
        p.setBrush(QColor(0x7a, 0x55, 0x3a));
        p.drawRect(QRectF(209, 136, 18, ground - 136));
        p.drawLine(QPointF(218, 64), QPointF(218, 36));
        p.setBrush(QColor(0xc9, 0x4c, 0x3a));
        p.drawRect(QRectF(218, 36, 18, 10));
        // a row of houses
        const QColor walls[] = {kWall, QColor(0xdc, 0xe8, 0xc8), QColor(0xf0, 0xd2, 0xc0)};
        // With its eaves a house of 40 takes 48 pixels, so steps of 52 leave 4 between neighbours.
        // There is one wall colour per house; a fourth house would need another entry in the
        // array.
        for (int i = 0; i < 3; ++i) house(p, 12 + i * 52, ground, 40, 34, walls[i], kRoof);
        // Planted after the houses, so its crown is painted over the eaves of the last one.
        tree(p, 156, ground, 1.1);
        // the street
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc9, 0xc4, 0xb8));
        p.drawRect(QRectF(0, ground + 8, 284, 12));
        text(p, QRectF(8, 182, 270, 20), QString::fromUtf8("Жилые дома и администрация"), 13, true,
             Qt::AlignLeft | Qt::AlignVCenter);
        frame(p, 284, 205);
    });
    // f=var group: the houses and the street lighting, in the evening
    draw("d1.jpg", 281, 201, [](QPainter& p) {
        const double ground = 156;
        landscape(p, 281, 201, ground, QColor(0x3e, 0x4d, 0x7a), QColor(0xe9, 0xb8, 0x8a),
                  QColor(0x7f, 0x9a, 0x6a));
        // Wall colours somewhat darker than in the day picture, to match the evening sky. There
        // are three for four houses, so the index below wraps round and the fourth house repeats
        // the first colour.
        const QColor walls[] = {kWall.darker(112), QColor(0xd0, 0xda, 0xbc),
                                QColor(0xe4, 0xc6, 0xb6)};
        for (int i = 0; i < 4; ++i)
            house(p, 14 + i * 64, ground, 42, 34, walls[i % 3], kRoof.darker(110), true);
        // street lamps
        for (int i = 0; i < 4; ++i) {
            // The lamp posts use the houses' step of 64. A house with its eaves ends at about x =
            // 60 and the next begins at about 74, so a post at 62 stands in the gap.
            const double x = 62 + i * 64;
            p.setPen(Qt::NoPen);
            // The light fades to fully transparent at 26 pixels, the radius of the circle filled
            // with it, so no edge is visible. The houses are already painted, and the glow tints
            // whatever lies beneath it.
            QRadialGradient glow(QPointF(x + 8, ground - 62), 26);
            glow.setColorAt(0, QColor(255, 230, 140, 170));
            glow.setColorAt(1, QColor(255, 230, 140, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x + 8, ground - 62), 26, 26);
            p.setPen(ink(1.6));
            p.drawLine(QPointF(x, ground + 6), QPointF(x, ground - 64));
            p.drawLine(QPointF(x, ground - 64), QPointF(x + 9, ground - 64));
            p.setBrush(QColor(0xff, 0xe0, 0x80));
            p.drawEllipse(QPointF(x + 9, ground - 61), 3.5, 3);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9c, 0x98, 0x8e));
        p.drawRect(QRectF(0, ground + 6, 281, 12));
        text(p, QRectF(8, 178, 270, 20), QString::fromUtf8("Жилые дома и уличное освещение"), 13,
             true, Qt::AlignLeft | Qt::AlignVCenter, kInk);
        frame(p, 281, 201);
    });
}

// Large gabled building used for both farm pictures. (x, y) is the lower left corner of the wall.
// The eaves stand out by a fixed 10 pixels, whatever the width, and the total height is 1.6h: with
// h = 96 on ground 220 the ridge is at y = 66.4.
void barn(QPainter& p, double x, double y, double w, double h) {
    p.setPen(ink());
    p.setBrush(QColor(0xb8, 0x5c, 0x44));
    p.drawRect(QRectF(x, y - h, w, h));
    QPolygonF roof;
    roof << QPointF(x - 10, y - h) << QPointF(x + w * 0.5, y - h - h * 0.6)
         << QPointF(x + w + 10, y - h);
    p.setBrush(QColor(0x6f, 0x6a, 0x66));
    p.drawPolygon(roof);
    // boarding
    p.setPen(QPen(QColor(0x86, 0x3f, 0x2e), 0.9));
    // Boards every 8 pixels over the whole wall, drawn before the door so that the door covers
    // those behind it.
    for (double bx = x + 8; bx < x + w; bx += 8)
        p.drawLine(QPointF(bx, y - h + 1), QPointF(bx, y - 1));
    p.setPen(ink());
    // the door with its white cross braces
    const QRectF door(x + w * 0.32, y - h * 0.68, w * 0.36, h * 0.68);
    p.setBrush(QColor(0x9a, 0x48, 0x34));
    p.drawRect(door);
    p.setPen(QPen(kWhite, 2.4));
    p.drawLine(door.topLeft(), door.bottomRight());
    p.drawLine(door.topRight(), door.bottomLeft());
    p.setPen(ink());
    p.setBrush(Qt::NoBrush);
    // The white braces run into the corners and paint over the door's outline. It is drawn again,
    // without a brush so that the braces stay visible.
    p.drawRect(door);
    p.setBrush(kWindow);
    p.drawRect(QRectF(x + w * 0.43, y - h - h * 0.38, w * 0.14, h * 0.2));
}

// Draws a bird in its own coordinates, facing right, with (x, y) where the legs meet the body. The
// feet are 7 units lower: with y = 266 and s = 1.5 they stand at 276.5.
void chicken(QPainter& p, double x, double y, double s, bool rooster, bool facingLeft) {
    p.save();
    p.translate(x, y);
    // Mirroring comes after the move, so the bird flips about its own x and stays where it was
    // put. Done before the move, it would throw the bird to the other side of the origin.
    if (facingLeft) p.scale(-1, 1);
    p.scale(s, s);
    // The painter is scaled by s, so dividing by s keeps the outline 1.1 pixels wide for large and
    // small birds alike.
    p.setPen(ink(1.1 / s));
    // legs
    p.drawLine(QPointF(-3, 0), QPointF(-3, 7));
    p.drawLine(QPointF(3, 0), QPointF(3, 7));
    // tail
    if (rooster) {
        p.setBrush(QColor(0x2f, 0x5e, 0x4a));
        QPainterPath tail(QPointF(-8, -6));
        tail.cubicTo(QPointF(-20, -24), QPointF(-24, -6), QPointF(-18, 2));
        tail.lineTo(QPointF(-8, -1));
        p.drawPath(tail);
    } else {
        p.setBrush(QColor(0xe7, 0xe0, 0xcf));
        QPolygonF tail;
        tail << QPointF(-8, -4) << QPointF(-16, -14) << QPointF(-12, -1);
        p.drawPolygon(tail);
    }
    // body and head
    p.setBrush(rooster ? QColor(0xc2, 0x6a, 0x2e) : QColor(0xf6, 0xf2, 0xe6));
    // The body is painted over the root of the tail and the tops of the legs, so those parts need
    // no exact joint.
    p.drawEllipse(QPointF(0, -5), 11, 8);
    p.drawEllipse(QPointF(9, -14), 5, 5);
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawEllipse(QPointF(9, -20), rooster ? 4 : 2.5, rooster ? 3 : 2);
    p.drawEllipse(QPointF(11, -9.5), 1.5, 2);
    p.setBrush(QColor(0xe8, 0xb0, 0x30));
    QPolygonF beak;
    beak << QPointF(13.5, -15) << QPointF(17.5, -13.5) << QPointF(13.5, -12);
    p.drawPolygon(beak);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(10, -15), 0.9, 0.9);
    // wing
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. From 200
    // over 140 degrees gives the lower curve of the ellipse, which reads as a folded wing.
    p.drawArc(QRectF(-6, -10, 12, 9), 200 * 16, 140 * 16);
    p.restore();
}

// The parts are united into one path before anything is painted, so a single outline runs round
// the whole animal. The drawing units are independent of the picture: at s = 1.45 with the hooves
// at y = 300, the tip of the ear is at 300 - 94 * 1.45 = 163.7.
void horseSilhouette(QPainter& p, double x, double y, double s, QColor colour) {
    // a standing horse facing left, (x, y) on the ground under the middle of its body
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    QPainterPath h;
    h.addEllipse(QPointF(0, -44), 36, 17);  // barrel
    QPolygonF neck;
    neck << QPointF(-18, -56) << QPointF(-36, -38) << QPointF(-52, -70) << QPointF(-38, -82);
    QPainterPath part;
    part.addPolygon(neck);
    h = h.united(part);
    // head, tilted with the muzzle down
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 15, 7);
    QTransform tilt;
    // The calls take effect on the points in reverse order: the ellipse is first turned by 130
    // degrees about its own centre at the origin and then moved to the end of the neck. With the
    // calls swapped, the rotation would swing the head around the horse's origin.
    tilt.translate(-51, -72);
    tilt.rotate(130);
    h = h.united(tilt.map(head));
    QPolygonF ear;
    ear << QPointF(-45, -82) << QPointF(-41, -94) << QPointF(-37, -83);
    part = QPainterPath();
    part.addPolygon(ear);
    h = h.united(part);
    // legs: forelegs straight, hind legs with a hock
    auto leg = [&](double top, double foot, double hock) {
        QPolygonF l;
        // Arguments are x positions, with the foot given before the hock, although the hock lies
        // higher. The heights are fixed: 40 at the top, 18 at the hock and 0 on the ground. The
        // top lies inside the barrel, so the union hides the joint.
        l << QPointF(top - 4.5, -40) << QPointF(top + 4.5, -40) << QPointF(hock + 3, -18)
          << QPointF(foot + 3, 0) << QPointF(foot - 4, 0) << QPointF(hock - 3, -18);
        QPainterPath lp;
        lp.addPolygon(l);
        h = h.united(lp);
    };
    leg(-28, -30, -29);
    leg(-18, -16, -17);
    leg(20, 22, 24);
    leg(30, 34, 34);
    // tail
    QPainterPath tail(QPointF(33, -52));
    tail.cubicTo(QPointF(46, -50), QPointF(48, -30), QPointF(44, -14));
    tail.lineTo(QPointF(40, -16));
    tail.cubicTo(QPointF(42, -30), QPointF(40, -42), QPointF(32, -44));
    tail.closeSubpath();
    h = h.united(tail);
    // As in chicken(), dividing by the scale keeps the outline's width at 1.4 pixels.
    p.setPen(ink(1.4 / s));
    p.setBrush(colour);
    p.drawPath(h.simplified());
    // mane and hooves
    p.setBrush(colour.darker(170));
    QPolygonF mane;
    mane << QPointF(-38, -82) << QPointF(-18, -56) << QPointF(-22, -54) << QPointF(-40, -76);
    p.drawPolygon(mane);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(-49, -75), 1.3, 1.3);
    p.restore();
}

void farm() {
    draw("cock.jpg", 257, 339, [](QPainter& p) {
        const double ground = 220;
        landscape(p, 257, 339, ground);
        cloud(p, 30, 30, 0.9);
        // the long poultry house in perspective behind the yard
        barn(p, 40, ground, 177, 96);
        // the fenced yard
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0xc9, 0x9a));
        // The yard covers y = 234 to 309 (339 - 220 - 44 = 75 high), so it ends just above the
        // caption band at 312.
        p.drawRect(QRectF(0, ground + 14, 257, 339 - ground - 44));
        p.setPen(ink(1.3));
        // A picket every 16 pixels; the two rails are drawn afterwards and cross in front of them.
        for (double x = 6; x < 257; x += 16) {
            p.setBrush(QColor(0xe6, 0xd3, 0xa8));
            p.drawRect(QRectF(x, ground + 2, 5, 20));
        }
        p.drawLine(QPointF(0, ground + 8), QPointF(257, ground + 8));
        p.drawLine(QPointF(0, ground + 17), QPointF(257, ground + 17));
        chicken(p, 70, 266, 1.5, true, false);
        chicken(p, 130, 272, 1.1, false, true);
        chicken(p, 176, 262, 1.0, false, false);
        chicken(p, 212, 282, 1.15, false, true);
        chicken(p, 34, 290, 1.0, false, false);
        chicken(p, 118, 298, 0.9, false, false);
        // grain
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc4, 0x96, 0x3a));
        // Multiplying and taking the remainder scatters the grains without random numbers, so
        // reruns give the same picture. Grain 4, for example, falls at 90 + 148 % 120 = 118 and
        // 285 + 68 % 18 = 299.
        for (int i = 0; i < 16; ++i)
            p.drawEllipse(QPointF(90 + (i * 37) % 120, 285 + (i * 17) % 18), 1.4, 1.4);
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1));
        p.setBrush(QColor(0xfb, 0xfb, 0xf8));
        // As on the turbine pictures, the band is larger than the image on three sides, so just
        // its upper edge is visible.
        p.drawRect(QRectF(-1, 312, 259, 28));
        text(p, QRectF(0, 313, 257, 26), QString::fromUtf8("Птичник"), 17, true);
        frame(p, 257, 339);
    });
    draw("horse.jpg", 257, 339, [](QPainter& p) {
        const double ground = 200;
        landscape(p, 257, 339, ground);
        cloud(p, 170, 34, 1.0);
        barn(p, 30, ground, 150, 90);
        // a hay stack beside the stable
        p.setPen(ink(1.3));
        p.setBrush(QColor(0xe0, 0xc0, 0x62));
        QPainterPath hay;
        hay.moveTo(190, ground);
        hay.cubicTo(190, ground - 56, 248, ground - 56, 248, ground);
        hay.closeSubpath();
        p.drawPath(hay);
        // paddock
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9c, 0xc2, 0x78));
        p.drawRect(QRectF(0, ground + 1, 257, 110));
        p.setPen(ink(1.3));
        p.setBrush(QColor(0xf0, 0xf0, 0xea));
        // Fence posts every 42 pixels with two rails across them. The horse is drawn after the
        // fence and so stands on the viewer's side of it.
        for (double x = 4; x < 257; x += 42) p.drawRect(QRectF(x, ground + 6, 5, 34));
        p.drawLine(QPointF(0, ground + 14), QPointF(257, ground + 14));
        p.drawLine(QPointF(0, ground + 28), QPointF(257, ground + 28));
        horseSilhouette(p, 140, 300, 1.45, QColor(0x8a, 0x55, 0x34));
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1));
        p.setBrush(QColor(0xfb, 0xfb, 0xf8));
        p.drawRect(QRectF(-1, 312, 259, 28));
        text(p, QRectF(0, 313, 257, 26), QString::fromUtf8("Животноводческий комплекс"), 15, true);
        frame(p, 257, 339);
    });
}

void chargingStation() {
    draw("zarst.jpg", 306, 201, [](QPainter& p) {
        const double ground = 156;
        landscape(p, 306, 201, ground);
        cloud(p, 220, 22, 0.9);
        // the station building
        p.setPen(ink());
        p.setBrush(QColor(0xdf, 0xe6, 0xea));
        p.drawRect(QRectF(20, 70, 150, ground - 70));
        p.setBrush(QColor(0x5f, 0x6f, 0x7d));
        p.drawRect(QRectF(14, 62, 162, 9));
        p.setBrush(QColor(0x2f, 0x7d, 0x4f));
        p.drawRect(QRectF(46, 76, 98, 18));
        text(p, QRectF(46, 76, 98, 18), QString::fromUtf8("ЗАРЯДКА"), 12, true, Qt::AlignCenter,
             kWhite);
        p.setBrush(QColor(0x6d, 0x86, 0x9c));
        p.drawRect(QRectF(32, 102, 58, ground - 102));
        p.setBrush(kWindow);
        p.drawRect(QRectF(104, 104, 24, 18));
        p.drawRect(QRectF(136, 104, 24, 18));
        // the hot-water tank on its legs
        p.setBrush(QColor(0xc4, 0x62, 0x48));
        p.drawRoundedRect(QRectF(182, 60, 30, 66), 12, 12);
        p.drawLine(QPointF(188, 126), QPointF(186, ground));
        p.drawLine(QPointF(206, 126), QPointF(208, ground));
        p.setPen(QPen(kInk, 3));
        // A thick pipe from the building's right wall at x = 170 to the tank at 182. The two ends
        // must move along if either of them is shifted.
        p.drawLine(QPointF(182, 80), QPointF(170, 80));
        p.setPen(ink());
        text(p, QRectF(176, 44, 44, 14), QString::fromUtf8("t°"), 12, true);
        // charging post and cable
        p.setBrush(QColor(0xf2, 0xc1, 0x3a));
        p.drawRect(QRectF(226, 104, 14, ground - 104));
        p.setBrush(kInk);
        QPolygonF bolt;
        bolt << QPointF(234, 108) << QPointF(229, 118) << QPointF(233, 118) << QPointF(231, 126)
             << QPointF(237, 115) << QPointF(233, 115);
        p.drawPolygon(bolt);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 2));
        QPainterPath cable(QPointF(240, 124));
        // The cable leaves the post's right side at x = 240 and ends at 262, 4 pixels inside the
        // loader's body. The loader is painted afterwards and covers the end, so the cable looks
        // plugged in.
        cable.cubicTo(QPointF(252, 150), QPointF(258, 120), QPointF(262, 128));
        p.drawPath(cable);
        // the battery loader (кар)
        p.setPen(ink());
        p.setBrush(QColor(0xe8, 0x8a, 0x2c));
        p.drawRect(QRectF(258, 124, 40, 22));
        p.drawRect(QRectF(270, 108, 20, 16));
        p.setBrush(kWindow);
        p.drawRect(QRectF(273, 111, 14, 9));
        p.setBrush(QColor(0x6b, 0x75, 0x80));
        p.drawRect(QRectF(248, 120, 6, 30));  // the forks' mast
        p.drawLine(QPointF(244, 148), QPointF(258, 148));
        p.setBrush(QColor(0x30, 0x33, 0x37));
        p.drawEllipse(QPointF(266, 150), 6, 6);
        p.drawEllipse(QPointF(290, 150), 6, 6);
        // battery mark on the loader
        p.setBrush(QColor(0x3c, 0x9a, 0x5a));
        p.drawRect(QRectF(264, 129, 14, 8));
        // A narrow tab on the right of the green block serves as the terminal, completing the
        // usual battery sign.
        p.drawRect(QRectF(278, 131, 2, 4));
        text(p, QRectF(8, 176, 290, 22), QString::fromUtf8("Зарядная станция"), 15, true,
             Qt::AlignLeft | Qt::AlignVCenter);
        frame(p, 306, 201);
    });
}

// ---------------------------------------------------------------- overhead lines

void linePicture(const QString& file, const QString& caption, int arms, int perArm) {
    const int w = 260, h = 130;
    draw(file, w, h, [&](QPainter& p) {
        const double ground = 112;
        landscape(p, w, h, ground);
        const double xs[] = {30, 130, 230};
        // The poles stand on the same ground line but get shorter to the right, so the line seems
        // to lead away from the viewer.
        const double heights[] = {92, 86, 80};
        std::vector<std::vector<QPointF>> tops;
        for (int i = 0; i < 3; ++i)
            tops.push_back(pole(p, xs[i], ground, heights[i], arms, perArm, 20));
        // All three poles are built with the same arms and perArm, so their lists have equal
        // length and index k means the same wire on each of them.
        for (size_t k = 0; k < tops[0].size(); ++k) {
            // The first and last pieces run to points 10 pixels outside the picture, so the line
            // does not seem to end at the outer poles. The outside points are 3 higher on the left
            // and 3 lower on the right, continuing the downward trend of the shorter poles.
            wire(p, QPointF(-10, tops[0][k].y() - 3), tops[0][k], 3);
            wire(p, tops[0][k], tops[1][k], 5);
            wire(p, tops[1][k], tops[2][k], 5);
            wire(p, tops[2][k], QPointF(w + 10, tops[2][k].y() + 3), 3);
        }
        text(p, QRectF(6, ground + 1, w - 12, 17), caption, 12, true,
             Qt::AlignRight | Qt::AlignVCenter);
        frame(p, w, h);
    });
}

// ---------------------------------------------------------------- About window

void aboutPictures() {
    // the village at dawn, with its two wind turbines
    draw("zas.jpg", 171, 287, [](QPainter& p) {
        // The sky has four colours here, more than landscape() offers, so sky and ground are
        // painted by hand.
        const double horizon = 200;
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0, QColor(0x2c, 0x3e, 0x70));
        sky.setColorAt(0.55, QColor(0xb7, 0x7d, 0x9a));
        sky.setColorAt(0.85, QColor(0xf3, 0xa8, 0x6a));
        sky.setColorAt(1, QColor(0xfb, 0xd9, 0x8f));
        p.fillRect(QRectF(0, 0, 171, horizon), sky);
        // the rising sun
        QRadialGradient sun(QPointF(110, horizon - 14), 60);
        sun.setColorAt(0, QColor(255, 240, 170, 255));
        sun.setColorAt(0.3, QColor(255, 214, 120, 200));
        sun.setColorAt(1, QColor(255, 214, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sun);
        // The glow's circle has the gradient's radius of 60, where it has become fully
        // transparent, so it blends into the sky without a rim. The hills come later and cover the
        // lower part.
        p.drawEllipse(QPointF(110, horizon - 14), 60, 60);
        p.setBrush(QColor(0xff, 0xe7, 0x9a));
        p.drawEllipse(QPointF(110, horizon - 14), 16, 16);
        // stars fading out
        p.setBrush(QColor(255, 255, 255, 200));
        const QPointF stars[] = {{18, 20}, {52, 12}, {140, 26}, {96, 40}, {30, 58}, {160, 64}};
        for (auto s : stars) p.drawEllipse(s, 1.1, 1.1);
        // hills
        p.setBrush(QColor(0x4b, 0x62, 0x52));
        QPainterPath hills;
        hills.moveTo(0, horizon - 6);
        // The ridge line ends at the right edge, and the path then goes down and around the bottom
        // of the image, so the fill covers everything below the hills.
        hills.cubicTo(40, horizon - 26, 90, horizon - 4, 171, horizon - 18);
        hills.lineTo(171, 287);
        hills.lineTo(0, 287);
        hills.closeSubpath();
        p.drawPath(hills);
        p.setBrush(QColor(0x3a, 0x52, 0x42));
        p.drawRect(QRectF(0, horizon + 20, 171, 67));
        // turbines on the hill
        TurbineShape a{96, 40};
        a.towerColour = QColor(0xe4, 0xe0, 0xe6);
        a.angle = -80;
        turbine(p, QPointF(44, horizon - 14), a, 1.2);
        // Tower and rotor are both about 77% of the first turbine's, which makes this one look
        // farther away and not like a smaller model.
        TurbineShape b{74, 31};
        b.towerColour = QColor(0xe4, 0xe0, 0xe6);
        b.angle = -105;
        turbine(p, QPointF(134, horizon - 12), b, 1.1);
        // houses with lit windows
        house(p, 12, horizon + 30, 30, 22, QColor(0xc9, 0xb2, 0x8f), QColor(0x7a, 0x3a, 0x2e),
              true);
        house(p, 56, horizon + 36, 34, 24, QColor(0xbd, 0xa8, 0x8a), QColor(0x6c, 0x34, 0x2b),
              true);
        house(p, 110, horizon + 28, 28, 20, QColor(0xc9, 0xb2, 0x8f), QColor(0x7a, 0x3a, 0x2e),
              true);
        // a robin on a branch in the foreground
        p.setPen(ink(2));
        p.drawLine(QPointF(100, 262), QPointF(171, 250));
        p.setPen(ink(1.1));
        p.setBrush(QColor(0x7a, 0x68, 0x55));
        p.drawEllipse(QPointF(134, 246), 12, 9);
        p.drawEllipse(QPointF(145, 236), 6.5, 6.5);
        p.setBrush(QColor(0xe8, 0x6a, 0x2a));  // the robin's orange breast
        p.drawEllipse(QPointF(141, 244), 6, 7);
        QPolygonF tail;
        tail << QPointF(123, 246) << QPointF(110, 254) << QPointF(124, 252);
        p.setBrush(QColor(0x6a, 0x58, 0x46));
        p.drawPolygon(tail);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(147, 234), 1.2, 1.2);
        QPolygonF beak;
        beak << QPointF(151, 236) << QPointF(156, 237) << QPointF(151, 238.5);
        p.drawPolygon(beak);
        // The legs end on the branch, which passes y = 256.8 at x = 131. Moving the bird or the
        // branch means adjusting both.
        p.drawLine(QPointF(132, 254), QPointF(131, 258));
        p.drawLine(QPointF(137, 254), QPointF(137, 257));
        text(p, QRectF(0, 4, 171, 26), QString::fromUtf8("Зарянка"), 20, true, Qt::AlignCenter,
             QColor(0xff, 0xf4, 0xe0));
    });
    // the emblem: the dawn sun and a turbine in a ring, and the name
    draw("zas1.jpg", 118, 72, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 118, 72), QColor(0xf4, 0xf1, 0xea));
        const QPointF c(31, 36);
        p.setPen(ink(1.6));
        p.setBrush(QColor(0x2c, 0x3e, 0x70));
        p.drawEllipse(c, 27, 27);
        p.save();
        QPainterPath clip;
        // The clip circle has radius 26 and the ring's line, centred on 27 and 1.6 wide, begins at
        // 26.2. The scene painted inside therefore cannot cover the ring drawn before it.
        clip.addEllipse(c, 26, 26);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf3, 0xa8, 0x6a));
        // The bands are simple rectangles wider than the ring; the clip cuts them to the circle.
        p.drawRect(QRectF(0, 40, 70, 14));
        p.setBrush(QColor(0xff, 0xe0, 0x8a));
        p.drawEllipse(QPointF(c.x(), 52), 13, 13);
        p.setBrush(QColor(0x3a, 0x62, 0x4a));
        p.drawRect(QRectF(0, 52, 70, 20));
        TurbineShape t{32, 15};
        t.angle = -90;
        turbine(p, QPointF(c.x() + 2, 54), t, 1.0);
        // Drops the clip. The lettering starts at x = 61, outside the circle, and would not appear
        // while the clip was in force.
        p.restore();
        text(p, QRectF(61, 18, 56, 20), QString::fromUtf8("ЗАРЯНКА"), 10, true,
             Qt::AlignLeft | Qt::AlignVCenter, QColor(0x2c, 0x3e, 0x70));
        text(p, QRectF(61, 36, 56, 18), QString::fromUtf8("ВЭУ + ДЭС"), 9, false,
             Qt::AlignLeft | Qt::AlignVCenter, kSteelDark);
    });
    // a tiny turbine icon
    draw("zas2.jpg", 53, 46, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 46);
        g.setColorAt(0, QColor(0xf8, 0xe2, 0xc0));
        g.setColorAt(1, QColor(0xf4, 0xf1, 0xea));
        p.fillRect(QRectF(0, 0, 53, 46), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8c, 0xb8, 0x6c));
        p.drawRect(QRectF(0, 40, 53, 6));
        // At this size the lower limits in turbine() take over: the tower's half-width is 4
        // instead of 1.04 and the hub 3.5 instead of 1.28. The broader blade set below goes with
        // those heavier parts.
        TurbineShape t{26, 16};
        t.angle = -80;
        t.bladeWidth = 0.14;
        turbine(p, QPointF(26, 42), t, 1.1);
    });
}

// ---------------------------------------------------------------- the program's icon

// The About emblem's ring on its own: dawn over a hill, a wind turbine and a lit house. Drawn
// anew at every size on a 256-unit canvas, so the small sizes stay sharp instead of being a
// blurred copy of the large one.
void icon(const QString& folder, int size) {
    // Unlike the JPEG pictures this image has an alpha channel, and the area around the ring has
    // to be cleared to transparent first because new pixels are undefined. The premultiplied
    // format is the one QPainter blends into efficiently.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 256.0, size / 256.0);
        // Size of one output pixel in canvas units: 16 for the 16-pixel icon, 1 for the 256-pixel
        // one. Line widths are compared with it so that a line does not become too thin to see.
        const double onePixel = 256.0 / size;
        const QPointF c(128, 128);
        // Leaves room for the ring's pen. At 16 pixels the radius is 116 and the pen 16 wide, so
        // its outer edge is at 124; at 256 it is 123.5 plus 3, or 126.5. Both stay within the
        // canvas's 128.
        const double radius = 124 - onePixel / 2;
        QPainterPath ring;
        ring.addEllipse(c, radius, radius);

        p.save();
        p.setClipPath(ring);
        // The gradient ends at y = 170 although the fill goes to 256; beyond the end Qt continues
        // the last colour. The hill covers most of that part.
        QLinearGradient sky(0, 0, 0, 170);
        sky.setColorAt(0, QColor(0x2c, 0x3e, 0x70));
        sky.setColorAt(0.6, QColor(0xb7, 0x7d, 0x9a));
        sky.setColorAt(1, QColor(0xf3, 0xa8, 0x6a));
        p.fillRect(QRectF(0, 0, 256, 256), sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe0, 0x8a));
        p.drawEllipse(QPointF(170, 176), 34, 34);  // the sun rising behind the hill
        p.setBrush(QColor(0x3a, 0x62, 0x4a));
        QPainterPath hill;
        hill.moveTo(0, 180);
        hill.cubicTo(70, 150, 150, 186, 256, 168);
        hill.lineTo(256, 256);
        hill.lineTo(0, 256);
        hill.closeSubpath();
        p.drawPath(hill);
        // Below 32 pixels a blade is narrower than its outline: wider blades, half-pixel ink.
        const bool small = size < 32;
        TurbineShape t{120, 78};
        t.angle = -80;
        t.bladeWidth = small ? 0.3 : 0.16;
        // For 16 pixels the pen is 8 units, half a pixel. From 32 up it is one pixel or 5 units,
        // whichever is more: 8 units at 32, and 5 units, or 1.25 pixels, at 64.
        turbine(p, QPointF(96, 178), t, small ? onePixel / 2 : std::max(5.0, onePixel));
        house(p, 150, 214, 58, 40, kWall, kRoof, true);
        // The clip has to go before the ring is drawn, since the clip follows the middle of the
        // ring's line and would cut off its outer half.
        p.restore();

        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, std::max(6.0, onePixel)));
        p.drawEllipse(c, radius, radius);
    }
    // Both %2 marks are filled by the one arg(size) call, so size 48 gives "48x48/apps" under the
    // folder.
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QString path = dir + QStringLiteral("/zaryanka.png");
    // mkpath() also creates missing parent folders and succeeds if the folder is already there. If
    // it fails, the || skips the save, and the size is counted as one failure either way.
    if (!QDir().mkpath(dir) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and text drawing need a QGuiApplication, so it comes before any picture. It takes argc
    // by reference and removes the options Qt itself understands, such as -platform, so the check
    // below counts just the program's own arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY [ICON_DIRECTORY]\n", argv[0]);
        // Status 2 means wrong usage; 1 stands for a folder that could not be made or files that
        // could not be written.
        return 2;
    }
    if (argc == 3) {
        const QString iconFolder = QString::fromLocal8Bit(argv[2]);
        // A size that fails is reported and counted inside icon(), and the loop goes on with the
        // next one.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) icon(iconFolder, size);
    }
    g_outDir = QString::fromLocal8Bit(argv[1]);
    // Without the output folder all the saves would fail, so the program stops here with one
    // message. Icons asked for in the second argument have been drawn by then.
    if (!QDir().mkpath(g_outDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Each function makes its own images and shares nothing with the others except g_outDir and
    // g_failures, so the calls may be reordered, or some left out to redraw just a few pictures.
    aboutPictures();
    workshop();
    garage();
    greenhouse();
    residential();
    farm();
    chargingStation();
    windTurbines();
    dieselSets();
    fuses();
    fuseLinks();
    // The last two numbers are crossarms and insulators per arm. One arm with four and two arms
    // with two both carry four wires, arranged differently.
    linePicture("lin4.jpg", QString::fromUtf8("ВЛ 0,4 кВ, четыре провода"), 1, 4);
    linePicture("lin2.jpg", QString::fromUtf8("ВЛ 0,4 кВ"), 2, 2);
    // Success is reported only if no file failed, icons included, so a script can rely on the exit
    // status.
    return g_failures == 0 ? 0 : 1;
}
