// An image control: shows a JPEG picture by its bare file name, stretched to the control or at
// its natural size from the top left corner, or the placeholder when the file is unusable.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace zaryanka {

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr, bool stretched = true);

    // Loads the named picture now (windows call this from their show or resize handlers).
    void loadPicture(const QString& bareFileName);
    void setStretched(bool stretched);
    void clearPicture();

    QString pictureName() const { return name_; }
    bool showsPlaceholder() const { return placeholder_; }
    const QImage& image() const { return image_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString name_;
    QImage image_;
    bool stretched_;
    bool placeholder_ = false;
};

}  // namespace zaryanka
