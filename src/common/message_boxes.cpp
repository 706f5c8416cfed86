#include "common/message_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zaryanka {

void MessageBoxes::show(MessageKind kind, const std::string& text) {
    QMessageBox::Icon icon = QMessageBox::Information;
    if (kind == MessageKind::Warning) icon = QMessageBox::Warning;
    if (kind == MessageKind::Error) icon = QMessageBox::Critical;
    QMessageBox box(icon, QString::fromLatin1(messageCaption(kind)),
                    QString::fromStdString(displayText(text)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

namespace {

// A dialog of its own rather than a QMessageBox: the buttons stand in this order on every
// desktop, so Tab goes from "Да" to "Нет" (to "Отмена") and a script can answer by keys.
// Escape and the close box reject the dialog: the last answer offered.
Answer ask(const std::string& caption, const std::string& text, bool withCancel) {
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(caption));
    box.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(QString::fromStdString(displayText(text)), &box);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    Answer answer = withCancel ? Answer::Cancel : Answer::No;
    auto button = [&](const char* label, Answer meaning) {
        auto* b = new QPushButton(QString::fromUtf8(label), &box);
        row->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, &box, [&box, &answer, meaning] {
            answer = meaning;
            box.accept();
        });
        return b;
    };
    QPushButton* yes = button("Да", Answer::Yes);
    button("Нет", Answer::No);
    if (withCancel) button("Отмена", Answer::Cancel);
    yes->setDefault(true);
    yes->setFocus();
    box.exec();
    return answer;
}

// A chosen file as the system names it. The dialog gives a URL, whose percent-encoded path
// keeps every byte of a name that is not valid UTF-8; the dialog's text would lose them.
std::string systemPath(const QUrl& url) {
    if (url.isEmpty()) return {};
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

constexpr const char* kSavingCaption = "Сохранение проекта";

}  // namespace

Answer MessageBoxes::question(const std::string& text) {
    return ask(kSavingCaption, text, true);
}

Answer MessageBoxes::questionWithCaption(const std::string& caption, const std::string& text) {
    return ask(caption, text, true);
}

Answer MessageBoxes::yesNoQuestion(const std::string& text) {
    return ask(kSavingCaption, text, false);
}

int MessageBoxes::chooseRecentProject(const std::vector<std::string>& entries,
                                      const std::string& other, int x, int y) {
    QMenu menu(QApplication::activeWindow());
    menu.setObjectName(QStringLiteral("RecentProjects"));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        menu.addAction(QString::fromStdString(entries[i]))->setData(static_cast<int>(i));
    }
    menu.addSeparator();
    menu.addAction(QString::fromStdString(other))->setData(kOtherFile);
    menu.setActiveAction(menu.actions().constFirst());
    const QAction* chosen = menu.exec(QPoint(x, y));
    return chosen != nullptr ? chosen->data().toInt() : kNoChoice;
}

std::string MessageBoxes::chooseProjectFile(FileDialogKind kind, const std::string& suggested) {
    const QString filter = QStringLiteral("Проекты Зарянки (*.zaryanka)");
    const QUrl start = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(suggested)));
    const QStringList local{QStringLiteral("file")};
    QWidget* parent = QApplication::activeWindow();
    const QUrl chosen =
        kind == FileDialogKind::Open
            ? QFileDialog::getOpenFileUrl(parent, QStringLiteral("Открыть проект"), start, filter,
                                          nullptr, {}, local)
            : QFileDialog::getSaveFileUrl(parent, QStringLiteral("Сохранить проект"), start, filter,
                                          nullptr, {}, local);
    return systemPath(chosen);
}

}  // namespace zaryanka
