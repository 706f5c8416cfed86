// The colours the window tests expect at the drawing tables' coordinates and in the labels'
// backgrounds, written once as plain RGB figures (not taken from the program's palette, so a
// slip there shows).
#pragma once

#include <QColor>

namespace zaryanka::testing::colours {

inline const QColor kTeal(0, 153, 153);
inline const QColor kDarkGrey(89, 89, 89);
inline const QColor kSilver(192, 192, 192);
inline const QColor kYellow(255, 255, 0);
inline const QColor kFuchsia(255, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kLime(0, 255, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

}  // namespace zaryanka::testing::colours
