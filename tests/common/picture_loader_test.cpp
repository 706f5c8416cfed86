// The picture loader never ends the program: every unusable file gives a placeholder.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QDirIterator>

#include <cstdio>

#include <jpeglib.h>

#include "common/picture_loader.h"
#include "common/picture_widget.h"

using namespace zaryanka;

// Runs the loader and the widget on JPEG files the tests write into a temporary folder, which is
// made the current one because the loader takes bare names only. Small flat pictures come from Qt
// in memory and large ones from libjpeg row by row; they are then damaged, scaled or shown in
// windows. A null image from decodeJpegFile() marks a refusal, which loadPicture() and
// PictureWidget turn into a placeholder. The temporary folder lasts for the whole run, so files
// from one test remain for the next, while the current folder is switched and restored around each
// test.
class PictureLoaderTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() by these names around each test, and again for each data
    // row.
    void init();
    void cleanup();
    void decodesAGoodJpeg();
    // Qt Test finds the rows for a test through the slot of the same name ending in _data.
    void unusableFilesGivePlaceholders_data();
    void unusableFilesGivePlaceholders();
    void onlyBareNamesAreRead();
    void widgetShowsThePlaceholderForAMissingFile();
    void fileCutShortInsideTheScanGivesThePlaceholder_data();
    void fileCutShortInsideTheScanGivesThePlaceholder();
    void largePictureIsDecodedAtTheShownSize_data();
    void largePictureIsDecodedAtTheShownSize();
    void hiddenControlKeepsNoPixels();
    void windowsShownAtOnceShareOnePicture();
    void everyShippedPictureDecodesCleanly();

private:
    static QByteArray goodJpeg(int width, int height);
    // A picture written row by row with libjpeg (no full image in memory): red on the left
    // half, blue on the right, with fine noise so the scan data is not trivially small.
    static void writeHalves(const QString& name, int width, int height, bool progressive);
    static void write(const QString& name, const QByteArray& bytes);
    // Removed with its files when the test object is destroyed, not between tests.
    QTemporaryDir dir_;
    // The folder the program was started in, where everyShippedPictureDecodesCleanly() looks for
    // its pictures.
    QString previous_;
};

// A single flat colour lets a test check any pixel, and keeps the file small.
QByteArray PictureLoaderTest::goodJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The QFile destructor closes the file on return, so its bytes are written out before the caller
// decodes it.
void PictureLoaderTest::write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void PictureLoaderTest::writeHalves(const QString& name, int width, int height, bool progressive) {
    std::FILE* file = std::fopen(QFile::encodeName(name).constData(), "wb");
    QVERIFY(file != nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // libjpeg needs its error handler in place before jpeg_create_compress(), which can already
    // report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that has to be set first; quality and
    // progression then adjust the defaults.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    // A fixed seed makes the same picture on every run.
    unsigned noise = 12345;
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            // n runs from -4 to 4, so the channels stay between 26 and 204 and cannot wrap in a
            // byte.
            const int n = static_cast<int>((noise >> 16) % 9) - 4;
            const bool left = x < width / 2;
            row[3 * x] = static_cast<JSAMPLE>((left ? 200 : 30) + n);
            row[3 * x + 1] = static_cast<JSAMPLE>(40 + n);
            row[3 * x + 2] = static_cast<JSAMPLE>((left ? 30 : 200) + n);
        }
        JSAMPROW pointer = row.data();
        // This call advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    // Finishing writes out the last buffered data and the end marker, so it must come before the
    // compressor is destroyed and the file closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

void PictureLoaderTest::init() {
    previous_ = QDir::currentPath();
    QVERIFY(dir_.isValid());
    // From here on, relative names in the helpers and the loader mean files in the temporary
    // folder.
    QDir::setCurrent(dir_.path());
}

// Without this the next init() would record the temporary folder as the starting one.
void PictureLoaderTest::cleanup() {
    QDir::setCurrent(previous_);
}

void PictureLoaderTest::decodesAGoodJpeg() {
    const QByteArray bytes = goodJpeg(40, 30);
    QVERIFY(!bytes.isEmpty());
    write(QStringLiteral("good.jpg"), bytes);
    const QImage image = decodeJpegFile(QStringLiteral("good.jpg"));
    QCOMPARE(image.size(), QSize(40, 30));
    const QColor centre = image.pixelColor(20, 15);
    // JPEG is lossy, so the colour is checked with a tolerance: red within 8 of 200, green below
    // 50 for a written 30.
    QVERIFY2(qAbs(centre.red() - 200) < 8 && centre.green() < 50, "decoded colour");
}

void PictureLoaderTest::unusableFilesGivePlaceholders_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("createFile");
    const QByteArray good = goodJpeg(64, 48);
    // Stays the first row: later rows leave picture.jpg in the shared folder, and this one would
    // then read their bytes instead of finding no file.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("truncated") << good.left(good.size() / 2) << true;
    QTest::newRow("header only") << good.left(20) << true;
    QTest::newRow("text") << QByteArray("this is not a picture\n") << true;

    // A valid picture whose frame header claims 9000 × 9000 pixels.
    QByteArray huge = good;
    // FF C0 marks a baseline frame header. After the marker come two bytes of length and one of
    // precision, so the height is at offsets 5 and 6 and the width at 7 and 8, high byte first.
    // 9000 is written as 35 and 40, since 35 * 256 + 40 = 9000.
    const int sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    huge[sof + 5] = char(9000 >> 8);
    huge[sof + 6] = char(9000 & 0xFF);
    huge[sof + 7] = char(9000 >> 8);
    huge[sof + 8] = char(9000 & 0xFF);
    QTest::newRow("oversized") << huge << true;
}

void PictureLoaderTest::unusableFilesGivePlaceholders() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, createFile);
    const QString name = QStringLiteral("picture.jpg");
    if (createFile) write(name, bytes);
    // The decoder reports failure as a null image, while loadPicture() below still returns an
    // image of the size asked for, so its callers have something to draw.
    QVERIFY(decodeJpegFile(name).isNull());
    const QImage shown = loadPicture(name, QSize(120, 80));
    QCOMPARE(shown.size(), QSize(120, 80));
}

void PictureLoaderTest::onlyBareNamesAreRead() {
    QDir().mkdir(QStringLiteral("sub"));
    // The picture itself is good, so only the folder in its name can be the reason for the
    // refusal.
    write(QStringLiteral("sub/inner.jpg"), goodJpeg(10, 10));
    QVERIFY(decodeJpegFile(QStringLiteral("sub/inner.jpg")).isNull());
    QVERIFY(decodeJpegFile(QStringLiteral("..")).isNull());
    QVERIFY(decodeJpegFile(QString()).isNull());
}

void PictureLoaderTest::widgetShowsThePlaceholderForAMissingFile() {
    // With false the picture keeps its own size: 30 × 20 stays so in a 100 × 60 control. The tests
    // that pass true, or nothing, get it stretched to the control.
    PictureWidget widget(nullptr, false);
    widget.resize(100, 60);
    // Shown before loading, because a hidden control holds no pixels and image() would be null.
    widget.show();
    widget.loadPicture(QStringLiteral("nowhere.jpg"));
    QVERIFY(widget.showsPlaceholder());
    // The name is kept even when the file could not be read.
    QCOMPARE(widget.pictureName(), QStringLiteral("nowhere.jpg"));
    write(QStringLiteral("here.jpg"), goodJpeg(30, 20));
    // A good picture loaded afterwards replaces the placeholder state.
    widget.loadPicture(QStringLiteral("here.jpg"));
    QVERIFY(!widget.showsPlaceholder());
    QCOMPARE(widget.image().size(), QSize(30, 20));
    widget.grab();  // paints without trouble
}

void PictureLoaderTest::fileCutShortInsideTheScanGivesThePlaceholder_data() {
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<double>("kept");
    QTest::newRow("baseline, 60 % kept") << false << 0.6;
    // Nearly all rows are intact here, so even a small loss at the end must be noticed.
    QTest::newRow("baseline, 99 % kept") << false << 0.99;
    QTest::newRow("progressive, 60 % kept") << true << 0.6;
}

void PictureLoaderTest::fileCutShortInsideTheScanGivesThePlaceholder() {
    // libjpeg takes a file that ends inside its scan data with a warning and grey rows; the
    // loader gives the placeholder, in every way of showing it.
    QFETCH(bool, progressive);
    QFETCH(double, kept);
    writeHalves(QStringLiteral("whole.jpg"), 640, 480, progressive);
    QFile whole(QStringLiteral("whole.jpg"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QVERIFY(bytes.size() > 10000);  // headers are a small part: the cut lies in the scan
    write(QStringLiteral("cut.jpg"), bytes.left(static_cast<int>(bytes.size() * kept)));
    // Shows that the whole file is accepted, so the refusals below come from the cut alone.
    QVERIFY(!decodeJpegFile(QStringLiteral("whole.jpg")).isNull());
    QVERIFY(decodeJpegFile(QStringLiteral("cut.jpg")).isNull());
    QVERIFY(
        decodeJpegFile(QStringLiteral("cut.jpg"), QSize(100, 80), PictureFit::Stretch).isNull());
    QVERIFY(decodeJpegFile(QStringLiteral("cut.jpg"), QSize(100, 80), PictureFit::Crop).isNull());
    PictureWidget widget;
    widget.resize(100, 80);
    widget.show();
    widget.loadPicture(QStringLiteral("cut.jpg"));
    QVERIFY(widget.showsPlaceholder());
}

void PictureLoaderTest::largePictureIsDecodedAtTheShownSize_data() {
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("baseline into a turbine picture")
        << false << QSize(4096, 3072) << QSize(290, 409);
    QTest::newRow("progressive into a turbine picture")
        << true << QSize(4096, 3072) << QSize(290, 409);
    // The two directions scale differently: 3000 to 120 shrinks 25 times, while 40 to 300 enlarges
    // 7.5 times.
    QTest::newRow("wide into a tall control") << false << QSize(3000, 40) << QSize(120, 300);
    // Enlarged both ways when stretched, but left at 60 × 30 when cropped.
    QTest::newRow("small picture enlarged") << false << QSize(60, 30) << QSize(346, 222);
}

void PictureLoaderTest::largePictureIsDecodedAtTheShownSize() {
    QFETCH(bool, progressive);
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    writeHalves(QStringLiteral("large.jpg"), picture.width(), picture.height(), progressive);

    const QImage stretched =
        decodeJpegFile(QStringLiteral("large.jpg"), shown, PictureFit::Stretch);
    QCOMPARE(stretched.size(), shown);
    // 24 leaves room for the noise of 4 and for losses from compression and scaling. Red and blue
    // differ by 170 between the halves, so one can't pass for the other.
    const auto near = [](QColor c, int r, int b) {
        return qAbs(c.red() - r) < 24 && qAbs(c.green() - 40) < 24 && qAbs(c.blue() - b) < 24;
    };
    const int y = shown.height() / 2;
    // Samples lie at a quarter and three quarters of the width, away from the blended edge: for
    // 290 columns these are 72 and 217, with the edge at 145.
    QVERIFY2(near(stretched.pixelColor(shown.width() / 4, y), 200, 30), "left half red");
    QVERIFY2(near(stretched.pixelColor(shown.width() * 3 / 4, y), 30, 200), "right half blue");

    // Cut: natural size from the top left, only as much as is seen.
    const QImage cut = decodeJpegFile(QStringLiteral("large.jpg"), shown, PictureFit::Crop);
    // boundedTo() takes the smaller of each dimension: 3000 × 40 shown in 120 × 300 gives 120 ×
    // 40.
    QCOMPARE(cut.size(), picture.boundedTo(shown));
    QVERIFY2(near(cut.pixelColor(0, 0), 200, 30), "top left red");

    // The control keeps the shown pixels, not the file's.
    PictureWidget widget;
    widget.resize(shown);
    widget.show();
    widget.loadPicture(QStringLiteral("large.jpg"));
    QVERIFY(!widget.showsPlaceholder());
    // Even the 60 × 30 picture is held at the control's size, since the default is to stretch.
    QCOMPARE(widget.image().size(), shown);
}

void PictureLoaderTest::hiddenControlKeepsNoPixels() {
    writeHalves(QStringLiteral("p.jpg"), 800, 600, false);
    QWidget window;
    window.resize(300, 200);
    auto* widget = new PictureWidget(&window, true);
    widget->setGeometry(0, 0, 200, 150);
    widget->loadPicture(QStringLiteral("p.jpg"));  // a window that is not shown yet
    QVERIFY(widget->image().isNull());
    window.show();
    // The pixels are there as soon as show() returns, decoded from the name kept while hidden.
    QCOMPARE(widget->image().size(), QSize(200, 150));
    window.hide();
    QVERIFY(widget->image().isNull());
    QCOMPARE(widget->pictureName(), QStringLiteral("p.jpg"));
    window.show();
    QCOMPARE(widget->image().size(), QSize(200, 150));
    // A resize while shown produces the pixels anew at the new size.
    widget->resize(100, 75);
    QCOMPARE(widget->image().size(), QSize(100, 75));
}

void PictureLoaderTest::windowsShownAtOnceShareOnePicture() {
    writeHalves(QStringLiteral("p.jpg"), 800, 600, false);
    QWidget windows[3];
    PictureWidget* pictures[3];
    for (int i = 0; i < 3; ++i) {
        windows[i].resize(300, 200);
        pictures[i] = new PictureWidget(&windows[i], true);
        pictures[i]->setGeometry(0, 0, 200, 150);
        pictures[i]->loadPicture(QStringLiteral("p.jpg"));
    }
    // Loading into hidden windows shares nothing yet. The count is common to all widgets, so this
    // also needs earlier tests to have released theirs.
    QCOMPARE(PictureWidget::sharedPictureCount(), 0);
    windows[0].show();
    windows[1].show();
    QCOMPARE(PictureWidget::sharedPictureCount(), 1);
    // Equal addresses prove one pixel buffer in use, not two equal copies.
    QCOMPARE(pictures[1]->image().constBits(), pictures[0]->image().constBits());

    // The first window closes while the second still shows the picture: the copy stays, and a
    // third window opened now takes it instead of decoding the file again.
    windows[0].hide();
    QVERIFY(pictures[0]->image().isNull());
    QCOMPARE(PictureWidget::sharedPictureCount(), 1);
    // Stays valid for the comparisons below because window 1 goes on showing this picture.
    const uchar* kept = pictures[1]->image().constBits();
    windows[2].show();
    QCOMPARE(pictures[2]->image().constBits(), kept);

    // Another size is another picture; going back to the shared size shares again.
    pictures[2]->resize(100, 75);
    QCOMPARE(pictures[2]->image().size(), QSize(100, 75));
    // Window 1 still holds 200 × 150 and window 2 now holds 100 × 75.
    QCOMPARE(PictureWidget::sharedPictureCount(), 2);
    pictures[2]->resize(200, 150);
    // Nobody uses the 100 × 75 copy any more, so it is dropped at once.
    QCOMPARE(PictureWidget::sharedPictureCount(), 1);
    QCOMPARE(pictures[2]->image().constBits(), kept);

    // Another picture put in a shown control lets go of the old one.
    pictures[2]->clearPicture();
    // Window 2 is still visible but its control was cleared, so hiding window 1 releases the last
    // user.
    windows[1].hide();
    QCOMPARE(PictureWidget::sharedPictureCount(), 0);
    windows[2].hide();

    // Nothing is kept once no window shows the picture; the next showing decodes it anew,
    // and a control destroyed while shown lets go of its copy.
    windows[0].show();
    QCOMPARE(pictures[0]->image().size(), QSize(200, 150));
    QCOMPARE(PictureWidget::sharedPictureCount(), 1);
    // Deleting the control takes it off its window's list of children, so the window will not
    // delete it a second time.
    delete pictures[0];
    QCOMPARE(PictureWidget::sharedPictureCount(), 0);
}

void PictureLoaderTest::everyShippedPictureDecodesCleanly() {
    // A warning is a failure now: the program's own pictures must not raise one.
    QDir::setCurrent(previous_);
    // No subfolders are searched, in line with the loader's bare names.
    QDirIterator files(QStringLiteral("."), {QStringLiteral("*.jpg")}, QDir::Files);
    int count = 0;
    while (files.hasNext()) {
        // The iterator returns "./name.jpg"; the loader would refuse the folder part, so it is
        // stripped.
        const QString name = QFileInfo(files.next()).fileName();
        QVERIFY2(!decodeJpegFile(name).isNull(), qPrintable(name));
        ++count;
    }
    // Without this, a start from the wrong folder would find no files and pass.
    QVERIFY2(count > 0, "run from pictures/");
}

QTEST_MAIN(PictureLoaderTest)
#include "picture_loader_test.moc"
