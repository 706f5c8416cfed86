#include "common/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include <map>
#include <tuple>

#include "common/picture_loader.h"

namespace zaryanka {

namespace {

// The decoded pictures of the controls now shown, by file name, shown size and fit, each with
// the number of controls that hold it.
using PictureKey = std::tuple<QString, int, int, bool>;
struct SharedPicture {
    QImage image;
    bool placeholder = false;
    int holders = 0;
};

std::map<PictureKey, SharedPicture>& sharedPictures() {
    static std::map<PictureKey, SharedPicture> pictures;
    return pictures;
}

}  // namespace

PictureWidget::PictureWidget(QWidget* parent, bool stretched)
    : QWidget(parent), stretched_(stretched) {}

PictureWidget::~PictureWidget() {
    release();
}

int PictureWidget::sharedPictureCount() {
    return static_cast<int>(sharedPictures().size());
}

void PictureWidget::loadPicture(const QString& bareFileName) {
    release();
    name_ = bareFileName;
    placeholder_ = false;
    if (isVisible()) decode();
    update();
}

void PictureWidget::decode() {
    release();
    if (name_.isEmpty()) return;
    SharedPicture& shared = sharedPictures()[{name_, width(), height(), stretched_}];
    if (shared.holders == 0) {
        shared.image =
            decodeJpegFile(name_, size(), stretched_ ? PictureFit::Stretch : PictureFit::Crop);
        shared.placeholder = shared.image.isNull();
        if (shared.placeholder) shared.image = picturePlaceholder(name_, size());
    }
    ++shared.holders;
    image_ = shared.image;
    placeholder_ = shared.placeholder;
    holding_ = true;
    heldName_ = name_;
    heldSize_ = size();
}

void PictureWidget::release() {
    image_ = QImage();
    if (!holding_) return;
    holding_ = false;
    auto& pictures = sharedPictures();
    const auto it = pictures.find({heldName_, heldSize_.width(), heldSize_.height(), stretched_});
    if (it != pictures.end() && --it->second.holders <= 0) pictures.erase(it);
}

void PictureWidget::clearPicture() {
    release();
    name_.clear();
    placeholder_ = false;
    update();
}

void PictureWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (image_.isNull()) decode();
}

void PictureWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    release();  // the file name stays; the pixels come back at the next showing
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible() && !name_.isEmpty()) decode();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    // Decoded at this size: drawn as it is, from the top left corner.
    painter.drawImage(QPoint(0, 0), image_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QWidget::mousePressEvent(event);
}

}  // namespace zaryanka
