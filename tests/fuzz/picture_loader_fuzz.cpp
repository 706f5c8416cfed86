// The picture loader on any file: it never crashes and never reads or writes out of bounds,
// and a picture it accepts has the size it was asked for. The input is written to a file in a
// private folder, since the loader reads bare file names from the working directory.
#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "common/picture_loader.h"
#include "fuzz_target.h"

using namespace zaryanka;

namespace {

void enterPrivateFolder() {
    static bool done = false;
    if (done) return;
    done = true;
    char folder[] = "/tmp/zaryanka-picture-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr || !QDir::setCurrent(QString::fromLatin1(folder))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterPrivateFolder();
    std::FILE* file = std::fopen("input.jpg", "wb");
    if (file == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);

    const QString name = QStringLiteral("input.jpg");
    const struct {
        QSize shown;
        PictureFit fit;
    } ways[] = {
        {QSize(290, 409), PictureFit::Stretch},  // a turbine picture
        {QSize(7, 3), PictureFit::Stretch},      // far smaller than any picture
        {QSize(345, 217), PictureFit::Crop},     // the workshop picture
    };
    for (const auto& way : ways) {
        const QImage image = decodeJpegFile(name, way.shown, way.fit);
        if (image.isNull()) continue;
        if (way.fit == PictureFit::Stretch) {
            FUZZ_CHECK(image.size() == way.shown, "stretched to %dx%d", image.width(),
                       image.height());
        } else {
            FUZZ_CHECK(image.width() <= way.shown.width() && image.height() <= way.shown.height(),
                       "cut to %dx%d", image.width(), image.height());
        }
    }
    return 0;
}
