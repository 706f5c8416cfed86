// What showing a large picture costs: an 8192 × 8192 JPEG (the largest the loader accepts),
// baseline and progressive, decoded at its natural size (what every picture control did
// before) and at the size a control shows it, stretched (a turbine picture, 290 × 409) or cut
// (the workshop picture, 345 × 217). Time per decode from the benchmark; the memory figures
// are counters: peak_MB, the peak resident memory the decode added (measured once in a forked
// child), kept_MB, what the decoded image keeps, and kept_per_shown, kept pixels over the
// shown ones. Run from any folder: the pictures are written to a temporary folder first.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "common/picture_loader.h"

using namespace zaryanka;

namespace {

constexpr int kSide = 8192;

// A photograph-like picture: smooth colour fields with fine noise, written row by row.
void writePicture(const char* name, bool progressive) {
    std::FILE* file = std::fopen(name, "wb");
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = info.image_height = kSide;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(kSide * 3);
    unsigned noise = 1;
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < kSide; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int n = static_cast<int>((noise >> 16) % 13) - 6;
            row[3 * x] = static_cast<JSAMPLE>(40 + (x * 160 / kSide) + n);
            row[3 * x + 1] = static_cast<JSAMPLE>(60 + (y * 150 / kSide) + n);
            row[3 * x + 2] = static_cast<JSAMPLE>(120 + ((x ^ y) & 63) + n);
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

struct Pictures {
    Pictures() {
        QDir::setCurrent(dir.path());
        writePicture("baseline.jpg", false);
        writePicture("progressive.jpg", true);
    }
    QTemporaryDir dir;
};

const Pictures& pictures() {
    static const Pictures p;
    return p;
}

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0) return std::stol(line.substr(length + 1));
    }
    return 0;
}

enum class Way { Natural, Stretched, Cut };

QImage decodeOnce(const QString& name, Way way) {
    switch (way) {
        case Way::Natural:
            return decodeJpegFile(name);
        case Way::Stretched:
            return decodeJpegFile(name, QSize(290, 409), PictureFit::Stretch);
        case Way::Cut:
            break;
    }
    return decodeJpegFile(name, QSize(345, 217), PictureFit::Crop);
}

// The peak resident memory one decode adds, in MB, measured in a child so that memory the
// allocator keeps from an earlier run does not hide it.
double peakMegabytes(const QString& name, Way way) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size
        const long before = statusKb("VmRSS:");
        const QImage image = decodeOnce(name, way);
        const double added = (statusKb("VmHWM:") - before) / 1024.0;
        if (write(pipeEnds[1], &added, sizeof added) != sizeof added) _exit(1);
        _exit(image.isNull() ? 1 : 0);
    }
    double added = -1;
    if (read(pipeEnds[0], &added, sizeof added) != sizeof added) added = -1;
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return added;
}

void BM_Decode(benchmark::State& state, const char* file, Way way) {
    pictures();
    const QString name = QString::fromLatin1(file);
    QImage image;
    for (auto _ : state) {
        image = decodeOnce(name, way);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (image.isNull()) {
        state.SkipWithError("the picture did not decode");
        return;
    }
    const QSize shown = way == Way::Natural     ? image.size()
                        : way == Way::Stretched ? QSize(290, 409)
                                                : QSize(345, 217);
    state.counters["peak_MB"] = peakMegabytes(name, way);
    state.counters["kept_MB"] = static_cast<double>(image.sizeInBytes()) / (1024.0 * 1024.0);
    state.counters["kept_per_shown"] =
        static_cast<double>(image.width()) * image.height() / (shown.width() * shown.height());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Decode, baseline_natural_as_before, "baseline.jpg", Way::Natural)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, baseline_stretched_290x409, "baseline.jpg", Way::Stretched)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, baseline_cut_345x217, "baseline.jpg", Way::Cut)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, progressive_natural_as_before, "progressive.jpg", Way::Natural)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, progressive_stretched_290x409, "progressive.jpg", Way::Stretched)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, progressive_cut_345x217, "progressive.jpg", Way::Cut)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
