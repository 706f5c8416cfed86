// The picture loader never ends the program: every unusable file gives a placeholder.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/picture_loader.h"
#include "common/picture_widget.h"

using namespace zaryanka;

class PictureLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void decodesAGoodJpeg();
    void unusableFilesGivePlaceholders_data();
    void unusableFilesGivePlaceholders();
    void onlyBareNamesAreRead();
    void widgetShowsThePlaceholderForAMissingFile();

private:
    static QByteArray goodJpeg(int width, int height);
    static void write(const QString& name, const QByteArray& bytes);
    QTemporaryDir dir_;
    QString previous_;
};

QByteArray PictureLoaderTest::goodJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

void PictureLoaderTest::write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void PictureLoaderTest::init() {
    previous_ = QDir::currentPath();
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
}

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
    QVERIFY2(qAbs(centre.red() - 200) < 8 && centre.green() < 50, "decoded colour");
}

void PictureLoaderTest::unusableFilesGivePlaceholders_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("createFile");
    const QByteArray good = goodJpeg(64, 48);
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("truncated") << good.left(good.size() / 2) << true;
    QTest::newRow("header only") << good.left(20) << true;
    QTest::newRow("text") << QByteArray("this is not a picture\n") << true;

    // A valid picture whose frame header claims 9000 × 9000 pixels.
    QByteArray huge = good;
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
    QVERIFY(decodeJpegFile(name).isNull());
    const QImage shown = loadPicture(name, QSize(120, 80));
    QCOMPARE(shown.size(), QSize(120, 80));
}

void PictureLoaderTest::onlyBareNamesAreRead() {
    QDir().mkdir(QStringLiteral("sub"));
    write(QStringLiteral("sub/inner.jpg"), goodJpeg(10, 10));
    QVERIFY(decodeJpegFile(QStringLiteral("sub/inner.jpg")).isNull());
    QVERIFY(decodeJpegFile(QStringLiteral("..")).isNull());
    QVERIFY(decodeJpegFile(QString()).isNull());
}

void PictureLoaderTest::widgetShowsThePlaceholderForAMissingFile() {
    PictureWidget widget;
    widget.resize(100, 60);
    widget.loadPicture(QStringLiteral("nowhere.jpg"));
    QVERIFY(widget.showsPlaceholder());
    QCOMPARE(widget.pictureName(), QStringLiteral("nowhere.jpg"));
    write(QStringLiteral("here.jpg"), goodJpeg(30, 20));
    widget.loadPicture(QStringLiteral("here.jpg"));
    QVERIFY(!widget.showsPlaceholder());
    QCOMPARE(widget.image().size(), QSize(30, 20));
    widget.grab();  // paints without trouble
}

QTEST_MAIN(PictureLoaderTest)
#include "picture_loader_test.moc"
