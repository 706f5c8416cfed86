#include "common/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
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
    // F1 anywhere in the window opens the handbook where it tells of this window.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { app_.showHandbook(description_.className); });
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

// The top-level widget of a native window.
QWidget* widgetOf(const QWindow* handle) {
    if (handle == nullptr) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == handle) return w;
    }
    return nullptr;
}

// The window shown modally on top of all others, if any. A message box over it is passed
// over (a window made a box's child would be blocked again once the box is gone): under a box
// it is the modal window the box's owner belongs to, through the owners' transient parents;
// failing that, any modal window shown.
FormWindow* topmostModalWindow(const QWidget* except) {
    const auto modalForm = [except](QWidget* w) -> FormWindow* {
        auto* form = qobject_cast<FormWindow*>(w);
        const bool modal = form != nullptr && form != except && form->isVisible() &&
                           form->windowModality() != Qt::NonModal;
        return modal ? form : nullptr;
    };
    QWidget* top = QApplication::activeModalWidget();
    if (top == nullptr) return nullptr;
    QWidget* owner = top;
    for (int depth = 0; owner != nullptr && depth < 64; ++depth) {
        owner = owner->window();
        if (FormWindow* form = modalForm(owner)) return form;
        owner = owner->parentWidget() != nullptr
                    ? owner->parentWidget()
                    : widgetOf(owner->windowHandle() != nullptr
                                   ? owner->windowHandle()->transientParent()
                                   : nullptr);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (FormWindow* form = modalForm(w)) return form;
    }
    return nullptr;
}
}  // namespace

void FormWindow::showNonModal() {
    setWindowModality(Qt::NonModal);
    // On X11 a window shown while an application-modal one is up takes no input unless it is
    // that window's transient child, however it was reached: from the modal window itself,
    // or from a window opened from it, and so on. The top modal window is its parent, then.
    followTopModalWindow();
    show();
    bringToFront(this);
}

void FormWindow::showModal() {
    if (!isVisible()) setWindowModality(Qt::ApplicationModal);
    show();
    bringToFront(this);
}

void FormWindow::followTopModalWindow() {
    setTransientParentWindow(topmostModalWindow(this));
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

QLabel* FormWindow::labelNamed(std::string_view name) {
    if (const auto kept = labels_.find(name); kept != labels_.end() && !kept->second.isNull()) {
        return kept->second;
    }
    QLabel* label =
        findChild<QLabel*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (label != nullptr) labels_.insert_or_assign(std::string(name), label);
    return label;
}

}  // namespace zaryanka
