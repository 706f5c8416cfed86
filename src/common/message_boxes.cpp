#include "common/message_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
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

Answer MessageBoxes::question(const std::string& text) {
    return questionWithCaption("Сохранение проекта", text);
}

Answer MessageBoxes::questionWithCaption(const std::string& caption, const std::string& text) {
    // A dialog of its own rather than a QMessageBox: the buttons stand in this order on every
    // desktop, so Tab goes from "Да" to "Нет" to "Отмена" and a script can answer by keys.
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(caption));
    box.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(QString::fromStdString(displayText(text)), &box);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    Answer answer = Answer::Cancel;
    auto button = [&](const char* caption, Answer meaning) {
        auto* b = new QPushButton(QString::fromUtf8(caption), &box);
        row->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, &box, [&box, &answer, meaning] {
            answer = meaning;
            box.accept();
        });
        return b;
    };
    QPushButton* yes = button("Да", Answer::Yes);
    button("Нет", Answer::No);
    button("Отмена", Answer::Cancel);
    yes->setDefault(true);
    yes->setFocus();
    // Escape and the close box reject the dialog: "Отмена".
    box.exec();
    return answer;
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
    const QString start = QString::fromStdString(suggested);
    QWidget* parent = QApplication::activeWindow();
    const QString path =
        kind == FileDialogKind::Open
            ? QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть проект"), start, filter)
            : QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить проект"), start,
                                           filter);
    return path.toStdString();
}

}  // namespace zaryanka
