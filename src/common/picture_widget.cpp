#include "common/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/picture_loader.h"

namespace zaryanka {

PictureWidget::PictureWidget(QWidget* parent, bool stretched)
    : QWidget(parent), stretched_(stretched) {}

void PictureWidget::loadPicture(const QString& bareFileName) {
    name_ = bareFileName;
    image_ = QImage();
    placeholder_ = false;
    if (isVisible()) decode();
    update();
}

void PictureWidget::decode() {
    if (name_.isEmpty()) return;
    image_ = decodeJpegFile(name_, size(), stretched_ ? PictureFit::Stretch : PictureFit::Crop);
    placeholder_ = image_.isNull();
    if (placeholder_) image_ = picturePlaceholder(name_, size());
}

void PictureWidget::clearPicture() {
    name_.clear();
    image_ = QImage();
    placeholder_ = false;
    update();
}

void PictureWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (image_.isNull()) decode();
}

void PictureWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    image_ = QImage();  // the file name stays; the pixels come back at the next showing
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
