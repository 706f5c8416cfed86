// JPEG pictures by bare file name from the working directory, decoded with libjpeg. A file
// that is missing, truncated, not a JPEG or larger than 8192 × 8192 never ends the program:
// the caller gets a null image and shows a placeholder instead.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zaryanka {

constexpr int kMaxPictureSide = 8192;

// The decoded picture, or a null image when it cannot be read.
QImage decodeJpegFile(const QString& bareFileName);

// A thin frame with the file name: what a picture control shows when its file is unusable.
QImage picturePlaceholder(const QString& bareFileName, QSize size);

// The picture, or its placeholder of the given size.
QImage loadPicture(const QString& bareFileName, QSize placeholderSize);

}  // namespace zaryanka
