// The About window: the project's title, its description and its credits.
#pragma once

#include "common/form_window.h"

class QLabel;
class QPushButton;

namespace zaryanka {

class Application;

class PictureWidget;

class TForm16 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm16(Application& app);

    PictureWidget* Image1 = nullptr;
    PictureWidget* Image2 = nullptr;
    PictureWidget* Image3 = nullptr;
    QLabel* Label1 = nullptr;  // "Проект"
    QLabel* Label2 = nullptr;  // the project's title and what it is
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;  // "Справка": the handbook, at its first page

    void Button1Click();

protected:
    void formShow() override;
    void formClose() override;
};

}  // namespace zaryanka
