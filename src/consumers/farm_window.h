// Window family FarmWindow: TForm7 (poultry house) and TForm8 (livestock complex), the two
// consumers of line 3.
#pragma once

#include <QTimer>

#include <vector>

#include "common/form_window.h"
#include "plant/consumers/farm_instances.h"
#include "plant/consumers/farm_load.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zaryanka {

class PictureWidget;

class FarmWindow : public FormWindow {
    Q_OBJECT
public:
    FarmWindow(const FormDescription& description, WindowHost& app, const FarmInstance& instance,
               std::size_t modelIndex);
    void showDesign() override;

    // The input cell's readouts: state labels, enabled boxes and the switched-on total follow the
    // input switches. Runs every 100 ms while the window is shown, and when it is shown.
    void inputCellRefresh();

    QLineEdit* Edit2 = nullptr;  // f=const load
    QLineEdit* Edit3 = nullptr;  // f=var load
    QLabel* Label20 = nullptr;   // switched-on total
    QPushButton* Button1 = nullptr;

protected:
    void formShow() override;
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadChanged(LoadGroup group, QLineEdit* box);
    void showTitle();

    const FarmInstance& instance_;
    std::size_t modelIndex_;  // 0 poultry house, 1 livestock complex
    FarmLoad& load_;
    QLabel* Label38 = nullptr;
    QLabel* Label39 = nullptr;
    PictureWidget* Image1 = nullptr;
};

class TForm7 : public FarmWindow {
    Q_OBJECT
public:
    explicit TForm7(WindowHost& app);
};

class TForm8 : public FarmWindow {
    Q_OBJECT
public:
    explicit TForm8(WindowHost& app);
};

}  // namespace zaryanka
