#include "common/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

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

}  // namespace zaryanka
