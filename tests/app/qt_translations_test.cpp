// Qt's own dialogs in Russian, as the program loads them at start (installQtTranslations):
// the file dialog of "Открыть" and the standard buttons of a question box. Their texts come
// from Debian's qt6-translations-l10n, which the set-up installs.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/application.h"

using namespace zaryanka;

namespace {

QStringList textsOf(const QWidget& w) {
    QStringList texts;
    for (const QPushButton* b : w.findChildren<QPushButton*>()) texts << b->text();
    for (const QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
    return texts;
}

}  // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(installQtTranslations(*qApp),
                 qPrintable(QStringLiteral("no qtbase_ru.qm in %1 (qt6-translations-l10n)")
                                .arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath))));
    }
    void fileDialogIsRussian();
    void questionBoxButtonsAreRussian();
};

void QtTranslationsTest::fileDialogIsRussian() {
    // The dialog "Открыть" shows where no desktop offers its own: Qt's.
    QFileDialog dialog(nullptr, QStringLiteral("Открыть проект"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList texts = textsOf(dialog);
    for (const char* expected : {"&Открыть", "Отмена"}) {
        QVERIFY2(
            texts.contains(QString::fromUtf8(expected)),
            qPrintable(QStringLiteral("no «%1» among %2")
                           .arg(QString::fromUtf8(expected), texts.join(QLatin1String(" | ")))));
    }
    for (const char* english : {"&Open", "Cancel", "Look in:", "File &name:"}) {
        QVERIFY2(!texts.contains(QString::fromUtf8(english)),
                 qPrintable(QStringLiteral("still English: ") + QString::fromUtf8(english)));
    }
}

void QtTranslationsTest::questionBoxButtonsAreRussian() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Зарянка"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Нет"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Отмена"));
}

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
