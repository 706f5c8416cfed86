// F1 in every window opens the handbook at that window's section, "Справка" in "About" at its
// first page; opened from a modal window the handbook is that window's transient child, so it
// takes input on a real X server (tests/smoke/handbook.sh presses the keys there); without its
// folder the viewer says so instead of showing nothing.
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "app/about_window.h"
#include "app/window_set.h"
#include "common/form_window.h"
#include "common/handbook_window.h"
#include "support/test_app.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Presses F1 in a shown, active window, as the user does.
void pressF1In(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(w), qPrintable(w->objectName() + " is not active"));
    QTest::keyClick(w, Qt::Key_F1);
}

// The handbook shows that section: its page, its anchor, and the page's own title.
void expectSection(HandbookWindow& viewer, handbook::Section section, const QString& who) {
    QVERIFY2(viewer.isVisible(), qPrintable(who + ": the handbook is not shown"));
    const QUrl source = viewer.Text->source();
    QCOMPARE(source.fileName(), fromView(section.page));
    QCOMPARE(source.fragment(), fromView(section.anchor));
    const QString title = viewer.Text->documentTitle();
    QVERIFY2(!title.isEmpty(), qPrintable(who + ": the page has no title"));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Справка — ") + title);
}

}  // namespace

class HandbookWindowTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheSectionOfEveryWindow();
    void aSectionLowOnItsPageIsScrolledTo();
    void aboutsButtonOpensTheContents();
    void openedFromAModalWindowItBelongsToIt();
    void withoutItsFolderItSaysSo();
};

void HandbookWindowTest::f1OpensTheSectionOfEveryWindow() {
    TestApp t;
    t.app->handbook().setFolder(QStringLiteral(ZARYANKA_HANDBOOK_DIR));
    std::vector<FormWindow*> windows = t.windows().all();
    windows.push_back(t.app->window("Analysis"));
    for (FormWindow* w : windows) {
        if (w->description().frame == FrameKind::NeverShown) continue;
        pressF1In(w);
        const QString who = w->objectName();
        expectSection(t.app->handbook(), handbook::sectionOf(w->description().className), who);
        QVERIFY2(t.app->handbook().windowTitle() != QStringLiteral("Справка — Содержание") ||
                     w->objectName() == QStringLiteral("TForm16"),
                 qPrintable(who + " has no section of its own"));
        w->hide();
    }
}

void HandbookWindowTest::aSectionLowOnItsPageIsScrolledTo() {
    TestApp t;
    HandbookWindow& viewer = t.app->handbook();
    viewer.setFolder(QStringLiteral(ZARYANKA_HANDBOOK_DIR));
    // The charging station is the last section of the consumers' page, the industrial sector
    // its first: F1 in the one, then in the other, moves the page each time.
    pressF1In(t.app->window("Form11"));
    QTRY_VERIFY(viewer.Text->verticalScrollBar()->value() > 0);
    const int charging = viewer.Text->verticalScrollBar()->value();
    t.app->window("Form11")->hide();
    pressF1In(t.app->window("Form12"));  // another page, at its top section
    pressF1In(t.app->window("Form11"));
    QTRY_COMPARE(viewer.Text->verticalScrollBar()->value(), charging);
    // The way back leads to the page seen before.
    QTest::mouseClick(viewer.BackButton, Qt::LeftButton);
    QCOMPARE(viewer.Text->source().fileName(), QStringLiteral("generation.html"));
}

void HandbookWindowTest::aboutsButtonOpensTheContents() {
    TestApp t;
    t.app->handbook().setFolder(QStringLiteral(ZARYANKA_HANDBOOK_DIR));
    TForm16* about = t.windows().Form16;
    about->showModal();
    QTest::mouseClick(about->Button2, Qt::LeftButton);
    expectSection(t.app->handbook(), handbook::kContents, QStringLiteral("About"));
    QCOMPARE(t.app->handbook().windowTitle(), QStringLiteral("Справка — Содержание"));
    about->close();
}

void HandbookWindowTest::openedFromAModalWindowItBelongsToIt() {
    TestApp t;
    HandbookWindow& viewer = t.app->handbook();
    viewer.setFolder(QStringLiteral(ZARYANKA_HANDBOOK_DIR));
    FormWindow* ru = t.app->window("Form15");
    ru->showModal();
    pressF1In(ru);
    QVERIFY(viewer.windowHandle() != nullptr);
    QCOMPARE(viewer.windowHandle()->transientParent(), ru->windowHandle());
    ru->close();
    // Asked for again with no modal window up, it stands alone.
    pressF1In(t.app->window("Form1"));
    QVERIFY(viewer.windowHandle()->transientParent() == nullptr);
    expectSection(viewer, handbook::sectionOf("TForm1"), QStringLiteral("TForm1"));
}

void HandbookWindowTest::withoutItsFolderItSaysSo() {
    TestApp t;
    QTemporaryDir empty;
    t.app->handbook().setFolder(empty.path());
    pressF1In(t.app->window("Form1"));
    QVERIFY(t.app->handbook().isVisible());
    QVERIFY2(t.app->handbook().Text->toPlainText().contains(QStringLiteral("Справка не найдена")),
             qPrintable(t.app->handbook().Text->toPlainText()));
}

QTEST_MAIN(HandbookWindowTest)
#include "handbook_window_test.moc"
