#include "common/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/picture_loader.h"

namespace zaryanka {

PictureWidget::PictureWidget(QWidget* parent, bool stretched)
    : QWidget(parent), stretched_(stretched) {}

void PictureWidget::loadPicture(const QString& bareFileName) {
    name_ = bareFileName;
    image_ = decodeJpegFile(bareFileName);
    placeholder_ = image_.isNull();
    if (placeholder_) image_ = picturePlaceholder(bareFileName, size());
    update();
}

void PictureWidget::setStretched(bool stretched) {
    stretched_ = stretched;
    update();
}

void PictureWidget::clearPicture() {
    name_.clear();
    image_ = QImage();
    placeholder_ = false;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    if (stretched_ || placeholder_) {
        painter.drawImage(rect(), image_);
    } else {
        painter.drawImage(QPoint(0, 0), image_);
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QWidget::mousePressEvent(event);
}

}  // namespace zaryanka
