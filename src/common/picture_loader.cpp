#include "common/picture_loader.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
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

// libjpeg reports a file that ends too early, or corrupt data, as a warning and goes on with
// grey rows. A warning is a failure here: a half-drawn picture is worse than the placeholder.
// Trace messages (level 1 and up) are ignored.
void onMessage(j_common_ptr info, int level) {
    if (level < 0) onError(info);
}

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

// The weights that make one output line of `to` samples from `from` samples: for output i,
// taps count[i] source samples from first[i] with weights w[offset[i] ...]. A reduction
// averages the area each output sample covers; an enlargement interpolates linearly.
struct Taps {
    int* first;
    int* count;
    int* offset;
    float* weight;
};

void buildTaps(int from, int to, const Taps& t) {
    const double scale = static_cast<double>(from) / to;
    int used = 0;
    for (int i = 0; i < to; ++i) {
        t.offset[i] = used;
        if (scale >= 1) {
            const double start = i * scale, end = (i + 1) * scale;
            const int a = static_cast<int>(start);
            const int b = std::min(from, static_cast<int>(std::ceil(end)));
            t.first[i] = a;
            t.count[i] = b - a;
            for (int k = a; k < b; ++k) {
                const double overlap = std::min<double>(end, k + 1) - std::max<double>(start, k);
                t.weight[used++] = static_cast<float>(overlap / scale);
            }
        } else {
            const double position = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
            const int a = static_cast<int>(position);
            const int b = std::min(a + 1, from - 1);
            const float fraction = static_cast<float>(position - a);
            t.first[i] = a;
            t.count[i] = b > a ? 2 : 1;
            t.weight[used++] = b > a ? 1 - fraction : 1;
            if (b > a) t.weight[used++] = fraction;
        }
    }
}

// Upper bound of the weights buildTaps writes.
int tapCapacity(int from, int to) {
    return from + 2 * to + 2;
}

template <class T>
T* poolArray(j_decompress_ptr info, std::size_t count) {
    return static_cast<T*>((*info->mem->alloc_large)(reinterpret_cast<j_common_ptr>(info),
                                                     JPOOL_IMAGE,
                                                     std::max<std::size_t>(1, count) * sizeof(T)));
}

// Four floats worked on at once. Each lane does the same multiplications and additions in the
// same order as one float would, so the pixels are the same to the bit, only fewer
// instructions make them.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));
using Byte4 = unsigned char __attribute__((vector_size(4)));

Float4 load4(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void store4(float* p, Float4 v) {
    std::memcpy(p, &v, sizeof v);
}

// The length of a row of floats as the four-wide loops see it: `count` values, room for the
// fourth lane written past the last pixel, rounded up to whole groups of four.
int paddedLength(int count) {
    return (count + 1 + 3) / 4 * 4;
}

// One source row resampled across: rgb bytes in, `to` × 3 floats out. `rowFloats` holds the
// row as floats (paddedLength(3 × source width)), so that a pixel's three channels and one
// lane of slack load as one group; `out` is paddedLength(3 × to) long.
void resampleRow(const JSAMPLE* row, int from, const Taps& t, int to, float* rowFloats,
                 float* out) {
    int c = 0;
    for (; c + 4 <= 3 * from; c += 4) {
        Byte4 bytes;
        std::memcpy(&bytes, row + c, sizeof bytes);
        store4(rowFloats + c, __builtin_convertvector(bytes, Float4));
    }
    for (; c < 3 * from; ++c) rowFloats[c] = row[c];
    for (int i = 0; i < to; ++i) {
        Float4 rgb = {0, 0, 0, 0};
        const float* w = t.weight + t.offset[i];
        const float* p = rowFloats + 3 * t.first[i];
        for (int k = 0; k < t.count[i]; ++k, p += 3) rgb += w[k] * load4(p);
        // The fourth lane lands on the next pixel's first channel, written over next.
        store4(out + 3 * i, rgb);
    }
}

// Rounds half away from zero and clamps to a byte, as std::lround and a clamp would, without
// a library call per byte (that was a third of a small picture's decoding). Below 2^23 a
// float less its whole part is exact, so the fraction decides the rounding exactly; the
// values are never negative but for rounding dust, which clamps to 0 either way.
uchar toByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    const int whole = static_cast<int>(v);
    return static_cast<uchar>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

void storeRow(const float* values, int count, uchar* line) {
    const Float4 zero = {0, 0, 0, 0};
    const Float4 top = {255, 255, 255, 255};
    const Float4 half = {0.5f, 0.5f, 0.5f, 0.5f};
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Float4 v = load4(values + i);
        v = v > zero ? v : zero;  // NaN compares false: 0, as toByte
        v = v < top ? v : top;
        const Int4 whole = __builtin_convertvector(v, Int4);
        const Float4 fraction = v - __builtin_convertvector(whole, Float4);
        const Int4 rounded = whole - (fraction >= half);              // a true lane is -1
        const Byte4 bytes = __builtin_convertvector(rounded, Byte4);  // 0 … 255: exact
        std::memcpy(line + i, &bytes, sizeof bytes);
    }
    for (; i < count; ++i) line[i] = toByte(values[i]);
}

// Reads the scanlines of a started decompression and scales them to the image's size in one
// pass: each row is resampled across as it arrives and added into the output rows it covers
// (or interpolated between the two nearest rows when enlarging), so only a few rows are held.
void scaleScanlines(j_decompress_ptr info, QImage& image) {
    const int srcW = static_cast<int>(info->output_width);
    const int srcH = static_cast<int>(info->output_height);
    const int dstW = image.width(), dstH = image.height();
    const int channels = 3 * dstW;
    const int padded = paddedLength(channels);

    Taps across{poolArray<int>(info, dstW), poolArray<int>(info, dstW), poolArray<int>(info, dstW),
                poolArray<float>(info, tapCapacity(srcW, dstW))};
    buildTaps(srcW, dstW, across);
    JSAMPARRAY row = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                info->output_width * 3, 1);
    const int rowPadded = paddedLength(3 * srcW);
    float* rowFloats = poolArray<float>(info, rowPadded);
    float* lines[2] = {poolArray<float>(info, padded), poolArray<float>(info, padded)};
    float* sum = poolArray<float>(info, padded);
    // The slack lanes are only ever read into lanes that are thrown away; zero, they hold no
    // stray values.
    std::fill(rowFloats, rowFloats + rowPadded, 0.0f);
    for (float* line : {lines[0], lines[1], sum}) std::fill(line, line + padded, 0.0f);

    if (srcH >= dstH) {
        // Reduction: output row y covers the source rows from y·s to (y + 1)·s.
        const double scale = static_cast<double>(srcH) / dstH;
        int y = 0;
        double rowEnd = scale;
        for (int r = 0; r < srcH; ++r) {
            jpeg_read_scanlines(info, row, 1);
            resampleRow(row[0], srcW, across, dstW, rowFloats, lines[0]);
            double start = r;
            while (start < r + 1 && y < dstH) {
                const double end = std::min<double>(r + 1, rowEnd);
                const auto weight = static_cast<float>((end - start) / scale);
                for (int i = 0; i < padded; i += 4) {
                    store4(sum + i, load4(sum + i) + weight * load4(lines[0] + i));
                }
                start = end;
                if (end >= rowEnd) {
                    storeRow(sum, channels, image.scanLine(y));
                    std::fill(sum, sum + padded, 0.0f);
                    ++y;
                    rowEnd = static_cast<double>(y + 1) * srcH / dstH;
                }
            }
        }
        return;
    }

    // Enlargement: output row y lies between source rows a and a + 1.
    const double scale = static_cast<double>(srcH) / dstH;
    int y = 0;
    for (int r = 0; r < srcH; ++r) {
        jpeg_read_scanlines(info, row, 1);
        resampleRow(row[0], srcW, across, dstW, rowFloats, lines[r % 2]);
        for (; y < dstH; ++y) {
            const double position = std::clamp((y + 0.5) * scale - 0.5, 0.0, srcH - 1.0);
            const int a = static_cast<int>(position);
            const int b = std::min(a + 1, srcH - 1);
            if (b > r) break;
            const auto fraction = static_cast<float>(position - a);
            const float* top = lines[a % 2];
            const float* bottom = lines[b % 2];
            for (int i = 0; i < padded; i += 4) {
                const Float4 t = load4(top + i);
                store4(sum + i, t + fraction * (load4(bottom + i) - t));
            }
            storeRow(sum, channels, image.scanLine(y));
        }
    }
}

// The libjpeg scale (n / 8) that decodes a picture no smaller than the shown size, where it
// can: the smooth scale then only reduces.
unsigned int scaleEighths(JDIMENSION width, JDIMENSION height, QSize shown) {
    for (unsigned int n = 1; n < 8; ++n) {
        const auto w = static_cast<long long>((width * n + 7) / 8);
        const auto h = static_cast<long long>((height * n + 7) / 8);
        if (w >= shown.width() && h >= shown.height()) return n;
    }
    return 8;
}

// Kept apart from decodeJpegFile so that no object with a destructor lives across setjmp;
// every buffer comes from libjpeg's pool, which jpeg_destroy_decompress frees on every path.
// An empty `shown` decodes the natural size.
bool decodeInto(std::FILE* file, QImage& image, QSize shown, PictureFit fit) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    // volatile: the target pointer must survive a longjmp back here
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
    const bool natural = shown.isEmpty();
    const bool stretch = !natural && fit == PictureFit::Stretch;
    if (stretch) {
        info.scale_num = scaleEighths(info.image_width, info.image_height, shown);
        info.scale_denom = 8;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    QSize size(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (stretch) {
        size = shown;
    } else if (!natural) {
        size = size.boundedTo(shown);
    }
    *target = QImage(size, QImage::Format_RGB888);
    if (target->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (stretch) {
        scaleScanlines(&info, *target);
    } else {
        // Only the columns and rows that are seen are converted; the rest of the file is still
        // read through, so a file cut short below the seen part is found out all the same.
        JDIMENSION left = 0, width = static_cast<JDIMENSION>(size.width());
        if (width < info.output_width) jpeg_crop_scanline(&info, &left, &width);
        JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                   JPOOL_IMAGE, info.output_width * 3, 1);
        const std::size_t bytes = static_cast<std::size_t>(size.width()) * 3;
        for (int y = 0; y < size.height(); ++y) {
            jpeg_read_scanlines(&info, row, 1);
            std::memcpy(target->scanLine(y), row[0], bytes);
        }
        // jpeg_skip_scanlines would be quicker but does not always read the skipped data.
        while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

QImage decode(const QString& bareFileName, QSize shown, PictureFit fit) {
    if (!isBareName(bareFileName)) return {};
    const QByteArray path = QFile::encodeName(bareFileName);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.constData(), "rb"));
    if (!file) return {};
    QImage image;
    if (!decodeInto(file.get(), image, shown, fit)) return {};
    return image;
}

}  // namespace

QImage decodeJpegFile(const QString& bareFileName) {
    return decode(bareFileName, QSize(), PictureFit::Crop);
}

QImage decodeJpegFile(const QString& bareFileName, QSize shown, PictureFit fit) {
    if (shown.width() < 1 || shown.height() < 1) return {};
    return decode(bareFileName, shown, fit);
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
