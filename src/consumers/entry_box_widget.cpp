#include "consumers/entry_box_widget.h"

#include <QLabel>
#include <QValidator>

#include "common/dialogs.h"
#include "common/ui_helpers.h"

namespace zaryanka {

QFont consumerFont() {
    return sansFont(11);
}

QLabel* placeWrappedLabel(QWidget* parent, const char* objectName, const char* utf8Text, int x,
                          int y, int width, int height) {
    QLabel* label =
        placeLabel(parent, objectName, QString::fromUtf8(utf8Text), x, y, consumerFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, width, height);
    return label;
}

namespace {

// A limit on what is typed, not on what the program writes: QLineEdit's maxLength would cut
// a longer text that the program sets (the example project's figures) as well. A keystroke
// or a paste that makes the text longer than the limit is refused; a text already longer
// stays whole, can be shortened, and still counts as acceptable for Enter.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(QLineEdit* box, int maxLength) : QValidator(box), maxLength_(maxLength) {
        // The box's text is already the edited one while a keystroke is validated: the
        // length to compare with is the one of the last text it took.
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { takenLength_ = text.size(); });
    }
    State validate(QString& input, int&) const override {
        if (input.size() <= maxLength_ || input.size() <= takenLength_) return Acceptable;
        return Invalid;
    }

private:
    int maxLength_;
    qsizetype takenLength_ = 0;
};

QLineEdit* placeBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                    int height) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setFont(consumerFont());
    box->setGeometry(x, y, width, height);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}
}  // namespace

QLineEdit* placeEntryBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                         int height, int maxLength) {
    QLineEdit* box = placeBox(parent, objectName, x, y, width, height);
    box->setValidator(new TypedLengthValidator(box, maxLength));
    return box;
}

QLineEdit* placeReadoutBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                           int height) {
    QLineEdit* box = placeBox(parent, objectName, x, y, width, height);
    box->setReadOnly(true);
    // Readouts can be clicked into to copy a figure, but Tab and the first focus go to entries.
    box->setFocusPolicy(Qt::ClickFocus);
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
