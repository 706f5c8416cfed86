#include "common/picture_loader.h"

#include <QFileInfo>
#include <QPainter>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace zaryanka {

namespace {

// libjpeg's own error handler ends the process; this one jumps back to the decoder instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {}  // warnings (corrupt data) are not printed

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Only a bare name from the working directory: the names are the program's own, and a path
// would let a name reach outside the pictures' folder.
bool isBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// Kept apart from decodeJpegFile so that no object with a destructor lives across setjmp.
bool decodeInto(std::FILE* file, QImage& image) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    // volatile: the row buffer pointer must survive a longjmp back here
    QImage* volatile target = &image;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        *target = QImage();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxPictureSide ||
        info.image_height > kMaxPictureSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    *target = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                     QImage::Format_RGB888);
    if (target->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = target->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage decodeJpegFile(const QString& bareFileName) {
    if (!isBareName(bareFileName)) return {};
    const QByteArray path = QFile::encodeName(bareFileName);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.constData(), "rb"));
    if (!file) return {};
    QImage image;
    if (!decodeInto(file.get(), image)) return {};
    return image;
}

QImage picturePlaceholder(const QString& bareFileName, QSize size) {
    if (size.width() < 1 || size.height() < 1) size = QSize(1, 1);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(QRect(2, 2, size.width() - 4, size.height() - 4),
                     Qt::AlignCenter | Qt::TextWordWrap, bareFileName);
    return image;
}

QImage loadPicture(const QString& bareFileName, QSize placeholderSize) {
    QImage image = decodeJpegFile(bareFileName);
    if (image.isNull()) return picturePlaceholder(bareFileName, placeholderSize);
    return image;
}

}  // namespace zaryanka
