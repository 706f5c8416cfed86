#include "common/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "common/window_host.h"

namespace zaryanka {

namespace {
// A sizeable frame's outer size includes the borders and the caption; the client area is
// what is left (the same 732 × 563 as the fixed windows of the family).
constexpr int kSizeableBorders = 8;
constexpr int kSizeableCaption = 27;
}  // namespace

FormWindow::FormWindow(const FormDescription& description, WindowHost& app)
    : QWidget(nullptr), description_(description), app_(app) {
    setObjectName(QString::fromLatin1(description.className));
    setWindowTitle(QString::fromUtf8(description.caption));
    Qt::WindowFlags flags = Qt::Window;
    switch (description.frame) {
        case FrameKind::Fixed:
        case FrameKind::NeverShown:
            flags |= Qt::MSWindowsFixedSizeDialogHint;
            setFixedSize(description.width, description.height);
            break;
        case FrameKind::Tool:
            flags = Qt::Tool | Qt::MSWindowsFixedSizeDialogHint;
            setFixedSize(description.width, description.height);
            break;
        case FrameKind::Sizeable:
            resize(description.width - kSizeableBorders, description.height - kSizeableCaption);
            break;
    }
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

ProjectState& FormWindow::state() const {
    return app_.state();
}

namespace {
// Brings a shown window to the front. The offscreen platform of the tests has no stacking and
// says so on every call, so it is not asked.
void bringToFront(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    window->raise();
    window->activateWindow();
}
}  // namespace

void FormWindow::showNonModal() {
    setWindowModality(Qt::NonModal);
    show();
    bringToFront(this);
}

void FormWindow::showModal() {
    if (!isVisible()) setWindowModality(Qt::ApplicationModal);
    show();
    bringToFront(this);
}

void FormWindow::setTransientParentWindow(FormWindow* parent) {
    winId();  // makes sure the native window exists
    QWindow* own = windowHandle();
    if (own == nullptr) return;
    if (parent != nullptr) parent->winId();
    own->setTransientParent(parent != nullptr ? parent->windowHandle() : nullptr);
}

void FormWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;  // restored from the task bar: not a new showing
    if (!centred_) {
        centred_ = true;
        centreOnScreen();
    }
    formShow();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();  // hides the window; it is never destroyed before the end
    formClose();
    if (windowModality() != Qt::NonModal) {
        hide();
        setWindowModality(Qt::NonModal);
    }
    app_.requestRepaint();
}

}  // namespace zaryanka
