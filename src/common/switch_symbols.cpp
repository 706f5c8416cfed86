/*
 * Builds switchgear symbols as shape lists in client pixels; list order matters, since later
 * shapes are painted over earlier ones.
 */
#include "common/switch_symbols.h"

namespace zaryanka::symbols {

using drawing::Shapes;

Shapes knifeSwitch(int x, int y, bool closed) {
    if (closed) return {drawing::line(x, y, x, y + 10, 3)};
    // Only the top end swings, 6 px right; the lower end stays at x.
    return {drawing::line(x + 6, y, x, y + 10, 2)};
}

Shapes starter(int x, int y, bool on) {
    return knifeSwitch(x, y, on);
}

Shapes fuse(int x, int top, int bottom, Rgb fill) {
    // The right edge is exclusive, so the box covers x - 4 to x + 4, centred on the line.
    return {drawing::rectangle(x - 4, top, x + 5, bottom, fill), drawing::line(x, top, x, bottom)};
}

Shapes bus(int left, int top, int right, int bottom, Rgb fill) {
    return {drawing::rectangle(left, top, right, bottom, fill)};
}

Shapes tap(int x, int busTop, int downTo, Rgb fill) {
    return {drawing::ellipse(x - 3, busTop + 3, x + 4, busTop + 9, fill),
            drawing::line(x, busTop + 9, x, downTo)};
}

Shapes converter(int x, int top, Rgb fill) {
    // The box's last pixels are x + 7 and top + 15, which the diagonal's ends meet exactly.
    return {drawing::rectangle(x - 8, top, x + 8, top + 16, fill),
            drawing::line(x - 8, top + 15, x + 7, top)};
}

Shapes rectifierInverter(int x, int upperTop, int lowerTop, Rgb upperFill, Rgb lowerFill) {
    Shapes shapes = converter(x, upperTop, upperFill);
    for (drawing::Shape& s : converter(x, lowerTop, lowerFill)) shapes.push_back(std::move(s));
    return shapes;
}

Shapes generator(int x, int top, Rgb fill) {
    // The larger ellipse comes first, or its fill would hide the inner one.
    return {drawing::ellipse(x - 7, top, x + 7, top + 14, fill),
            drawing::ellipse(x - 5, top + 2, x + 5, top + 12, fill)};
}

Shapes arrow(int x, int tipY) {
    // Y grows downwards, so the arrow points down.
    return {drawing::line(x, tipY, x - 2, tipY - 10), drawing::line(x, tipY, x + 3, tipY - 10)};
}

}  // namespace zaryanka::symbols
