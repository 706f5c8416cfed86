/*
 * Finds the handbook's folder and shows its pages in a text browser. A request goes through
 * openSection, which checks that the page's file exists, loads it and updates the title, or shows
 * a notice in its place. Links and the Back and Forward buttons move inside the browser itself,
 * whose signals keep the buttons and the title in step.
 */
#include "common/handbook_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

// The install rules give the installed folder as seen from the installed program.
#ifndef ZARYANKA_HANDBOOK_FROM_PROGRAM
#define ZARYANKA_HANDBOOK_FROM_PROGRAM "../../share/zaryanka/handbook"
#endif

namespace zaryanka {

namespace {
constexpr int kWidth = 860;
constexpr int kHeight = 680;
const char* const kTitle = "Справка — Зарянка";

// The length is passed along because a string_view need not end in a zero byte.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

QString findHandbookFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    // The installed place is tried first, so it wins when both folders hold the first page.
    for (const char* relative : {ZARYANKA_HANDBOOK_FROM_PROGRAM, "handbook"}) {
        const QString folder = program.filePath(QString::fromUtf8(relative));
        const auto first = QDir(folder).filePath(fromView(handbook::kContents.page));
        // Resolves the ".." steps and symbolic links: a program in /opt/libexec/zaryanka with the
        // default path gives /opt/share/zaryanka/handbook.
        if (QFileInfo(first).isFile()) return QDir(folder).canonicalPath();
    }
    return {};
}

HandbookWindow::HandbookWindow(const QString& folder) : QWidget(nullptr) {
    setObjectName(QStringLiteral("Handbook"));
    setWindowTitle(QString::fromUtf8(kTitle));
    // An open handbook does not keep the application running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kWidth, kHeight);

    ContentsButton = new QPushButton(QStringLiteral("Содержание"), this);
    ContentsButton->setObjectName(QStringLiteral("ContentsButton"));
    BackButton = new QPushButton(QStringLiteral("Назад"), this);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    ForwardButton = new QPushButton(QStringLiteral("Вперёд"), this);
    ForwardButton->setObjectName(QStringLiteral("ForwardButton"));
    // There is no history yet; the browser's availability signals switch these buttons from here
    // on.
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("HandbookText"));
    // Every page and picture is a file of the handbook's folder; nothing is handed to a web
    // browser or fetched.
    Text->setOpenExternalLinks(false);
    Text->setAccessibleName(QStringLiteral("Текст справки"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Text);

    connect(ContentsButton, &QPushButton::clicked, this,
            [this] { openSection(handbook::kContents); });
    connect(BackButton, &QPushButton::clicked, Text, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, Text, &QTextBrowser::forward);
    connect(Text, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(Text, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);
    // Following a link or going back bypasses openSection, so the title is also updated from this
    // signal.
    connect(Text, &QTextBrowser::sourceChanged, this, [this] { followTitle(); });
    // Comes after Text is created, because setFolder uses it.
    setFolder(folder);
}

void HandbookWindow::setFolder(const QString& folder) {
    folder_ = folder;
    // Lets relative names be looked up in the folder. The page already on show is not reloaded.
    Text->setSearchPaths(folder.isEmpty() ? QStringList{} : QStringList{folder});
}

void HandbookWindow::openSection(handbook::Section section) {
    const QString page = QDir(folder_).filePath(fromView(section.page));
    // The empty folder is tested separately: a QDir with an empty path means the working
    // directory, where a file of the same name could be found.
    if (folder_.isEmpty() || !QFileInfo(page).isFile()) {
        // Both values are escaped because the notice is HTML, and they are filled in by one arg
        // call so that a "%2" within the first is not taken for a placeholder.
        Text->setHtml(QStringLiteral("<h2>Справка не найдена</h2><p>Страница «%1» не найдена "
                                     "в папке справки «%2». Переустановите программу.</p>")
                          .arg(fromView(section.page).toHtmlEscaped(), folder_.toHtmlEscaped()));
        setWindowTitle(QString::fromUtf8(kTitle));
        return;
    }
    QUrl url = QUrl::fromLocalFile(page);
    // For the section "dual" of cells.html the address ends in cells.html#dual, and the browser
    // scrolls to that anchor.
    if (!section.anchor.empty()) url.setFragment(fromView(section.anchor));
    Text->setSource(url);
    // A section at the top of its page starts at the top, wherever the reader left the page.
    if (section.anchor.empty()) Text->verticalScrollBar()->setValue(0);
    // Opening the address already on show need not signal a change of source, so the title is set
    // here as well.
    followTitle();
}

// Uses the title the page gives itself; a page without one gets the plain window title.
void HandbookWindow::followTitle() {
    const QString page = Text->documentTitle();
    setWindowTitle(page.isEmpty() ? QString::fromUtf8(kTitle)
                                  : QStringLiteral("Справка — %1").arg(page));
}

}  // namespace zaryanka
