/*
 * Builds a small fixed window of pictures, credits and two buttons, placed by pixel coordinates
 * within 400 by 299. The constructor creates and positions the widgets, but the picture files are
 * read only when the window is shown. One button closes the window, the other opens the handbook
 * through the application. Closing leaves a mark in the shared state that a recalculation is
 * pending.
 */
#include "app/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "app/application.h"
#include "common/picture_widget.h"
#include "common/ui_helpers.h"

namespace zaryanka {

namespace {

// The parent owns the label, so the caller may drop the returned pointer, as the constructor below
// does. The text is wrapped inside a fixed box: a longer credit needs a taller box, and the labels
// under it have to move down.
QLabel* creditLabel(QWidget* parent, const char* name, const char* text, QRect box, bool bold,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(sansFont(11, bold));
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setGeometry(box);
    return label;
}

}  // namespace

TForm16::TForm16(Application& app)
    : FormWindow({"TForm16", "about", "About", 400, 299, FrameKind::Fixed}, app) {
    // A dialog frame with nothing but the close box.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The picture widgets get only their places here; their files are loaded in formShow.
    Image1 = new PictureWidget(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(5, 5, 171, 287);
    Image2 = new PictureWidget(this, false);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(182, 7, 118, 72);
    Image3 = new PictureWidget(this, false);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(182, 241, 53, 46);

    Label1 = placeLabel(this, "Label1", QStringLiteral("Проект"), 254, 85, serifFont(16));
    Label2 = new QLabel(QStringLiteral("«Зарянка»: автономное электроснабжение сельского "
                                       "поселения от ветродизельной электростанции"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(sansFont(11));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setGeometry(189, 104, 208, 53);

    // The credits name the team in general words: the program is the work of its course.
    creditLabel(this, "Label3", "Учебный тренажёр", QRect(305, 7, 92, 40), true,
                Qt::AlignRight | Qt::AlignTop);
    creditLabel(this, "Label4", "Разработка:", QRect(189, 162, 208, 14), true);
    creditLabel(this, "Label5", "команда проекта «Зарянка»", QRect(199, 177, 198, 14), false);
    creditLabel(this, "Label6", "Методическое руководство:", QRect(189, 196, 208, 14), true);
    creditLabel(this, "Label7", "преподаватели курса электроснабжения", QRect(199, 211, 198, 28),
                false);
    creditLabel(this, "Label8", "Учебная версия", QRect(240, 247, 157, 14), false,
                Qt::AlignRight | Qt::AlignTop);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(332, 267, 65, 26);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // In the free corner beside "OK", under the credits: the way from "About" to the handbook.
    Button2 = new QPushButton(QStringLiteral("Справка"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Ends at 262 + 65 = 327, which leaves 5 pixels before "OK" at 332.
    Button2->setGeometry(262, 267, 65, 26);
    // The call needs "this->", because the constructor's parameter of the same name hides the
    // member function app(). The class name selects the handbook's section; if this window is
    // modal, showHandbook also makes the handbook its transient child, so that it can take input.
    connect(Button2, &QPushButton::clicked, this,
            [this] { this->app().showHandbook(description().className); });
}

// Uses close(), as the title bar's box does, so both ways out send the same close event.
void TForm16::Button1Click() {
    close();
}

void TForm16::formShow() {
    // Read again at every showing: the pictures may have been put in place meanwhile.
    Image1->loadPicture(QStringLiteral("zas.jpg"));
    Image2->loadPicture(QStringLiteral("zas1.jpg"));
    Image3->loadPicture(QStringLiteral("zas2.jpg"));
}

// Only sets the mark and computes nothing itself; setting it again on a later closing changes
// nothing more.
void TForm16::formClose() {
    state().aboutState.recalcPending = recalc::kPending;
}

}  // namespace zaryanka
