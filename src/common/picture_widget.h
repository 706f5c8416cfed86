// An image control: shows a JPEG picture by its bare file name, stretched to the control or at
// its natural size from the top left corner, or the placeholder when the file is unusable.
// The picture is decoded at the size it is shown and only while the control is shown: a
// hidden window keeps the file name, not the pixels, and decodes again when it reappears.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace zaryanka {

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr, bool stretched = true);

    // Shows the named picture (windows call this from their show or resize handlers); it is
    // decoded now when the control is shown, else when it is next shown.
    void loadPicture(const QString& bareFileName);
    void clearPicture();

    QString pictureName() const { return name_; }
    bool showsPlaceholder() const { return placeholder_; }
    // What is kept for painting: the shown pixels while the control is shown, nothing while
    // it is hidden.
    const QImage& image() const { return image_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void decode();

    QString name_;
    QImage image_;
    const bool stretched_;
    bool placeholder_ = false;
};

}  // namespace zaryanka
