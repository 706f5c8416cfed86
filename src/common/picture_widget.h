// An image control: shows a JPEG picture by its bare file name, stretched to the control or at
// its natural size from the top left corner, or the placeholder when the file is unusable.
// The picture is decoded at the size it is shown and only while the control is shown: a
// hidden window keeps the file name, not the pixels, and decodes again when it reappears.
// Controls shown at once with the same picture at the same size share one decoded copy, which
// lives while any of them is shown.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace zaryanka {

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr, bool stretched = true);
    ~PictureWidget() override;
    PictureWidget(const PictureWidget&) = delete;
    PictureWidget& operator=(const PictureWidget&) = delete;

    // Shows the named picture (windows call this from their show or resize handlers); it is
    // decoded now when the control is shown, else when it is next shown.
    void loadPicture(const QString& bareFileName);
    void clearPicture();

    QString pictureName() const { return name_; }
    bool showsPlaceholder() const { return placeholder_; }
    // What is kept for painting: the shown pixels while the control is shown, nothing while
    // it is hidden.
    const QImage& image() const { return image_; }
    // How many decoded pictures the program keeps for the controls now shown.
    static int sharedPictureCount();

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
    // Gives up this control's hold on the shared copy (its pixels go when no one holds them).
    void release();

    QString name_;
    QImage image_;
    const bool stretched_;
    bool placeholder_ = false;
    bool holding_ = false;  // image_ is a shared copy counted as held by this control
    QString heldName_;      // the key of that copy: the name and the size it was decoded at
    QSize heldSize_;
};

}  // namespace zaryanka
