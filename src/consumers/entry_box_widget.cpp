#include "consumers/entry_box_widget.h"

#include "common/dialogs.h"
#include "common/ui_helpers.h"

namespace zaryanka {

namespace {
QLineEdit* placeBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                    int height) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setFont(sansFont(13));
    box->setGeometry(x, y, width, height);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}
}  // namespace

QLineEdit* placeEntryBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                         int height, int maxLength) {
    QLineEdit* box = placeBox(parent, objectName, x, y, width, height);
    box->setMaxLength(maxLength);
    return box;
}

QLineEdit* placeReadoutBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                           int height) {
    QLineEdit* box = placeBox(parent, objectName, x, y, width, height);
    box->setReadOnly(true);
    return box;
}

void rejectEntry(QLineEdit* box, Dialogs& dialogs, const char* message) {
    dialogs.error(message);
    box->setText(QString());
    box->setFocus(Qt::OtherFocusReason);
}

void focusOnEnter(QLineEdit* box, QWidget* next) {
    QObject::connect(box, &QLineEdit::returnPressed, next,
                     [next] { next->setFocus(Qt::TabFocusReason); });
}

void setBoxText(QLineEdit* box, const std::string& utf8Text) {
    box->setText(qs(utf8Text));
}

}  // namespace zaryanka
