// JPEG pictures by bare file name from the working directory, decoded with libjpeg. A file
// that is missing, truncated, not a JPEG or larger than 8192 × 8192 never ends the program:
// the caller gets a null image and shows a placeholder instead.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zaryanka {

constexpr int kMaxPictureSide = 8192;

// How a picture fills the control that shows it.
enum class PictureFit {
    Stretch,  // the whole picture scaled to the control
    Crop,     // natural size from the top left corner, cut at the control's edges
};

// The decoded picture at its natural size, or a null image when it cannot be read.
QImage decodeJpegFile(const QString& bareFileName);

// The picture as a control of the given size shows it, decoded no larger than needed: a
// stretched picture is decoded at a reduced size by libjpeg (1/8 … 8/8) and scaled smoothly
// to the control in the same pass, a cut one only as far as it is seen. So what is kept is the
// shown pixels, whatever the file's size. Null when the file cannot be read.
QImage decodeJpegFile(const QString& bareFileName, QSize shown, PictureFit fit);

// A thin frame with the file name: what a picture control shows when its file is unusable.
QImage picturePlaceholder(const QString& bareFileName, QSize size);

// The picture, or its placeholder of the given size.
QImage loadPicture(const QString& bareFileName, QSize placeholderSize);

}  // namespace zaryanka
