#include "common/form_window.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextDocumentFragment>
#include <QWindow>

#include <limits>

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

namespace {
// The name a label falls back on while it shows no text (a readout not yet written).
constexpr char kSpokenWhenEmpty[] = "zaryankaSpokenWhenEmpty";

QString plainText(const QString& text) {
    QString plain =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // The dotted leaders that run a caption up to its entry are not read out.
    static const QRegularExpression leader(QStringLiteral("\\.{3,}"));
    return plain.replace(leader, QStringLiteral(" ")).simplified();
}

// A label's spoken name: its own accessible name, else what it shows now, else its fallback.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(widget());
        if (!label->accessibleName().isEmpty()) return label->accessibleName();
        const QString shown = plainText(label->text());
        return shown.isEmpty() ? label->property(kSpokenWhenEmpty).toString() : shown;
    }
};

QAccessibleInterface* labelAccessible(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kSpokenWhenEmpty).isValid()) return nullptr;
    return new LabelAccessible(label);
}

// What a control is, said when nothing near it names it.
QString kindOf(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w)) return QStringLiteral("Показание");
    if (qobject_cast<const QLineEdit*>(w)) return QStringLiteral("Поле ввода");
    if (qobject_cast<const QComboBox*>(w)) return QStringLiteral("Список выбора");
    if (qobject_cast<const QAbstractSlider*>(w)) return QStringLiteral("Регулятор");
    if (qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("Кнопка");
    return QStringLiteral("Кнопка");
}

// The text that stands for a control: the nearest caption to its left on the same line, or
// just above it, within a short reach.
QString captionOf(const QWidget* control, const QList<QLabel*>& labels, const QWidget* window) {
    constexpr int kReach = 120;
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    int best = std::numeric_limits<int>::max();
    QString caption;
    for (const QLabel* label : labels) {
        // A hidden mark (the "Отк." ones) names nothing beside it.
        if (label == control || label->isHidden()) continue;
        const QString text = plainText(label->text());
        if (text.isEmpty()) continue;
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        int distance = std::numeric_limits<int>::max();
        const bool sameLine = l.top() < r.bottom() && l.bottom() > r.top();
        const bool sameColumn = l.left() < r.right() && l.right() > r.left();
        if (sameLine && l.right() <= r.left() + 4) {
            distance = r.left() - l.right();
        } else if (sameColumn && l.bottom() <= r.top() + 4) {
            distance = (r.top() - l.bottom()) * 2;  // a caption beside is likelier than above
        }
        if (distance <= kReach && distance < best) {
            best = distance;
            caption = text;
        }
    }
    return caption;
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           (w->focusPolicy() & Qt::TabFocus) != 0;
}
}  // namespace

void FormWindow::nameControlsForScreenReaders() {
    static const bool installed = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    (void)installed;
    const QList<QLabel*> labels = findChildren<QLabel*>();
    // The clickable captions take Tab once the window is built: taking it from their first
    // moment on shifts the text of the large ones by a pixel.
    for (QLabel* label : labels) {
        if (label->property(kNoFirstFocus).toBool()) label->setFocusPolicy(Qt::TabFocus);
    }
    for (QLabel* label : labels) {
        if (!label->accessibleName().isEmpty() || label->property(kSpokenWhenEmpty).isValid()) {
            continue;
        }
        const QString caption = captionOf(label, labels, this);
        label->setProperty(kSpokenWhenEmpty,
                           caption.isEmpty() ? kindOf(label) : kindOf(label) + ": " + caption);
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w) || !isControl(w) || !w->accessibleName().isEmpty()) continue;
        // A line edit inside a combo box is spoken as the box.
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
        if (const auto* button = qobject_cast<QAbstractButton*>(w);
            button != nullptr && !plainText(button->text()).isEmpty()) {
            continue;  // speaks its own caption
        }
        const QString caption = captionOf(w, labels, this);
        w->setAccessibleName(caption.isEmpty() ? kindOf(w) : caption);
    }
}

void FormWindow::giveFirstFocus() {
    if (focusWidget() != nullptr) return;
    QWidget* w = nextInFocusChain();
    for (int guard = 0; w != nullptr && w != this && guard < 10000; ++guard) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && w->isVisibleTo(this) &&
            !w->property(kNoFirstFocus).toBool() && w->focusProxy() == nullptr) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    }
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
    giveFirstFocus();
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
