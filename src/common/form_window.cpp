#include "common/form_window.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextDocumentFragment>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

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

QString spokenText(const QString& shown) {
    QString plain =
        Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
    // The dotted leaders that run a caption up to its entry are not read out.
    static const QRegularExpression leader(QStringLiteral("\\.{3,}"));
    return plain.replace(leader, QStringLiteral(" ")).simplified();
}

namespace {
// The name a label falls back on while it shows no text (a readout not yet written).
constexpr char kSpokenWhenEmpty[] = "zaryankaSpokenWhenEmpty";

QString plainText(const QString& text) {
    return spokenText(text);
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
    if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("Флажок");
    if (qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("Кнопка");
    if (w->inherits("QAbstractItemView")) return QStringLiteral("Таблица");
    if (w->inherits("QAbstractScrollArea")) return QStringLiteral("Текст");
    return QStringLiteral("Элемент управления");
}

// The text that stands for a control: the nearest caption to its left on the same line (a
// caption whose dot leaders run on under the control counts as beside it), or just above it,
// within a short reach; a check box's caption may stand to its right as well.
QString captionOf(const QWidget* control, const QList<QLabel*>& labels, const QWidget* window) {
    constexpr int kReach = 120;
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    const bool captionOnTheRight =
        qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control);
    int best = std::numeric_limits<int>::max();
    QString caption;
    for (const QLabel* label : labels) {
        // A hidden mark (the "Отк." ones) names nothing beside a shown control; a hidden
        // caption names the hidden entry it is shown with.
        if (label == control || (label->isHidden() && !control->isHidden())) continue;
        const QString text = plainText(label->text());
        if (text.isEmpty()) continue;
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        int distance = std::numeric_limits<int>::max();
        const bool sameLine = l.top() < r.bottom() && l.bottom() > r.top();
        const bool sameColumn = l.left() < r.right() && l.right() > r.left();
        if (sameLine && captionOnTheRight && l.left() >= r.right() - 4) {
            distance = l.left() - r.right();
        } else if (sameLine && l.left() < r.left() &&
                   (l.right() <= r.left() + 4 || l.height() <= r.height() + 4)) {
            // Beside it, or one line whose leaders run on under it (not a text block).
            distance = std::max(0, r.left() - l.right());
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

// A control that Tab reaches on its own: not one that hands its focus on (a view's
// viewport), not the entry inside a list box.
bool isTabStop(const QWidget* w, const QWidget* window) {
    if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() != nullptr) return false;
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p)) return false;
    }
    return true;
}

// What a control is called where it is read out now.
QString spokenNameOf(const QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString shown = plainText(label->text());
        return shown.isEmpty() ? label->property(kSpokenWhenEmpty).toString() : shown;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return plainText(button->text());
    }
    return {};
}

QRect placeIn(const QWidget* w, const QWidget* window) {
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// What tells two controls of one name apart: the clickable caption at the head of the column
// each stands in (the cell of the strip it belongs to). A clickable caption right above a
// clickable one is the first line of the same words and goes in front instead.
QString qualifierOf(const QWidget* control, const QString& name, const QList<QLabel*>& labels,
                    const QWidget* window) {
    constexpr int kNextLine = 4;
    const QRect r = placeIn(control, window);
    const QLabel* nearest = nullptr;
    const QLabel* head = nullptr;
    for (const QLabel* label : labels) {
        if (label == control || label->isHidden() || !label->property(kNoFirstFocus).toBool()) {
            continue;
        }
        const QString text = plainText(label->text());
        if (text.isEmpty() || text == name) continue;
        const QRect l = placeIn(label, window);
        const bool sameColumn = l.left() < r.right() && l.right() > r.left();
        if (!sameColumn || l.bottom() > r.top() + kNextLine) continue;
        if (nearest == nullptr || l.bottom() > placeIn(nearest, window).bottom()) nearest = label;
        if (head == nullptr || l.top() < placeIn(head, window).top()) head = label;
    }
    if (nearest != nullptr && qobject_cast<const QLabel*>(control) != nullptr &&
        r.top() - placeIn(nearest, window).bottom() <= kNextLine) {
        return plainText(nearest->text()) + ' ' + name;
    }
    if (head == nullptr) return {};
    QString text = plainText(head->text());
    if (text.startsWith('(') && text.endsWith(')')) text = text.mid(1, text.size() - 2);
    return name + ", " + text;
}

// Reading order. A block of controls is cut where a clear gap runs across all of it, at its
// widest gap, and each side is read in turn: between rows, unless it stands in columns, wide
// apart, each of them running down a good part of the block (two panels side by side, the
// entries beside a strip of cells). So the boxes of a table are read row by row, a panel in
// one piece, and a control standing on its own below the others does not make a column.
struct Placed {
    QWidget* control;
    QRect place;
};

struct Cut {
    int gap = -1;
    std::size_t at = 0;  // the first of the second side, in the order along that axis
};

constexpr int kTouching = 2;  // rows that touch or overlap by a pixel or two are still apart
constexpr int kColumnGutter = 30;
constexpr int kColumnRunsDown = 30;  // per cent of the block's height, each column at least

Cut widestCut(std::vector<Placed>& items, bool betweenColumns) {
    const auto start = [betweenColumns](const Placed& p) {
        return betweenColumns ? p.place.left() : p.place.top();
    };
    const auto end = [betweenColumns](const Placed& p) {
        return betweenColumns ? p.place.left() + p.place.width() : p.place.top() + p.place.height();
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const Placed& a, const Placed& b) { return start(a) < start(b); });
    Cut cut;
    int reach = end(items.front());
    for (std::size_t i = 1; i < items.size(); ++i) {
        const int gap = start(items[i]) - reach;
        if (gap >= -kTouching && std::max(gap, 0) > cut.gap) cut = {std::max(gap, 0), i};
        reach = std::max(reach, end(items[i]));
    }
    return cut;
}

int heightOf(std::vector<Placed>::const_iterator from, std::vector<Placed>::const_iterator to) {
    QRect all;
    for (auto i = from; i != to; ++i) all |= i->place;
    return all.height();
}

void readInOrder(std::vector<Placed> items, std::vector<QWidget*>& order) {
    if (items.size() <= 1) {
        for (const Placed& p : items) order.push_back(p.control);
        return;
    }
    std::vector<Placed> byColumns = items;
    const Cut columns = widestCut(byColumns, true);
    const Cut rows = widestCut(items, false);
    bool inColumns = false;
    if (columns.gap >= kColumnGutter) {
        const auto middle = byColumns.cbegin() + static_cast<std::ptrdiff_t>(columns.at);
        const int block = heightOf(byColumns.cbegin(), byColumns.cend());
        inColumns = 100 * heightOf(byColumns.cbegin(), middle) >= kColumnRunsDown * block &&
                    100 * heightOf(middle, byColumns.cend()) >= kColumnRunsDown * block;
    }
    if (!inColumns && rows.gap < 0) inColumns = columns.gap >= 0;
    if (!inColumns && rows.gap < 0) {
        // Overlapping all round: by their top left corners.
        std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
            return std::pair(a.place.top(), a.place.left()) <
                   std::pair(b.place.top(), b.place.left());
        });
        for (const Placed& p : items) order.push_back(p.control);
        return;
    }
    std::vector<Placed>& sorted = inColumns ? byColumns : items;
    const auto middle =
        sorted.begin() + static_cast<std::ptrdiff_t>(inColumns ? columns.at : rows.at);
    readInOrder({sorted.begin(), middle}, order);
    readInOrder({middle, sorted.end()}, order);
}

// The buttons that close a window, which Tab reaches last.
bool closesWindow(const QWidget* w) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (button == nullptr) return false;
    const QString text = plainText(button->text());
    return text == QStringLiteral("Закрыть") || text == QStringLiteral("OK") ||
           text == QStringLiteral("ОК");
}
}  // namespace

void FormWindow::nameControlsForScreenReaders() {
    static const bool installed = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    (void)installed;
    // A chart shows; it takes no key, and the Tab key passes it by.
    for (QGraphicsView* chart : findChildren<QGraphicsView*>()) chart->setFocusPolicy(Qt::NoFocus);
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
    // Two controls of one name are told apart by what stands above each; failing that, by
    // their number in the window.
    std::map<QString, std::vector<QWidget*>> byName;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (isTabStop(w, this)) byName[spokenNameOf(w)].push_back(w);
    }
    for (auto& [name, same] : byName) {
        if (same.size() < 2) continue;
        std::map<QString, int> uses;
        for (QWidget* w : same) {
            QString told = qualifierOf(w, name, labels, this);
            if (told.isEmpty()) told = name;
            const int n = ++uses[told];
            w->setAccessibleName(n == 1 ? told : told + ", " + QString::number(n));
        }
        // A qualifier that two still share gets their numbers on both.
        for (const auto& [told, count] : uses) {
            if (count < 2) continue;
            for (QWidget* w : same) {
                if (w->accessibleName() == told) w->setAccessibleName(told + ", 1");
            }
        }
    }
}

void FormWindow::orderTabChainByReading() {
    std::vector<QWidget*> stops;
    std::vector<QWidget*> closers;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!isTabStop(w, this)) continue;
        (closesWindow(w) ? closers : stops).push_back(w);
    }
    std::vector<Placed> reading;
    for (QWidget* w : stops) reading.push_back({w, placeIn(w, this)});
    std::vector<QWidget*> order;
    readInOrder(reading, order);
    std::vector<Placed> closing;
    for (QWidget* w : closers) closing.push_back({w, placeIn(w, this)});
    readInOrder(closing, order);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

namespace {
bool takesFirstFocus(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && w->isVisibleTo(window) &&
           !w->property(kNoFirstFocus).toBool() && w->focusProxy() == nullptr;
}

QWidget* firstInFocusChain(QWidget* window) {
    QWidget* w = window->nextInFocusChain();
    for (int guard = 0; w != nullptr && w != window && guard < 10000; ++guard) {
        if (takesFirstFocus(w, window)) return w;
        w = w->nextInFocusChain();
    }
    return nullptr;
}
}  // namespace

void FormWindow::giveFirstFocus() {
    if (focusWidget() != nullptr) return;
    QWidget* first = firstFocus_ != nullptr && takesFirstFocus(firstFocus_, this)
                         ? firstFocus_.data()
                         : firstInFocusChain(this);
    if (first != nullptr) first->setFocus(Qt::ActiveWindowFocusReason);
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
    if (!tabChainOrdered_) {
        tabChainOrdered_ = true;
        // The window opens with the focus where it always did (the first control it was built
        // with), whatever comes first in the reading order.
        firstFocus_ = firstInFocusChain(this);
        orderTabChainByReading();
    }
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

void FormWindow::focusEntry(const char* objectName) {
    if (auto* box = findChild<QWidget*>(QString::fromLatin1(objectName))) {
        box->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace zaryanka
