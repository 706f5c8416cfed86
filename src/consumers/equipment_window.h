// Window family EquipmentWindow: TForm4 (workshop), TForm5 (garage), TForm6 (greenhouse
// complex). One class laid out from its instance table; the figures come from EquipmentLoad.
#pragma once

#include <QTimer>

#include <vector>

#include "common/form_window.h"
#include "plant/consumers/equipment_instances.h"
#include "plant/consumers/equipment_load.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zaryanka {

class PictureWidget;

class EquipmentWindow : public FormWindow {
    Q_OBJECT
public:
    EquipmentWindow(const FormDescription& description, WindowHost& app,
                    const EquipmentInstance& instance, std::size_t modelIndex);
    void showDesign() override;

    // The entry boxes of a row (row counted from 0); the example project types into them.
    QLineEdit* ratedPowerBox(LoadGroup group, std::size_t row) const;
    QLineEdit* countBox(LoadGroup group, std::size_t row) const;
    QLineEdit* installedPowerBox(LoadGroup group, std::size_t row) const;
    std::size_t rowCount(LoadGroup group) const { return rows(group).size(); }
    // The switched-on total in the title line, which the industrial sector window copies.
    QLabel* titleValueLabel() const { return titleValue_; }

    // The input cell's readouts: state labels, greyed totals and the switched-on total follow
    // the input switches. Runs every 100 ms while the window is shown, and when it is shown.
    void inputCellRefresh();

    QLineEdit* Edit2 = nullptr;  // f=const total
    QLineEdit* Edit3 = nullptr;  // f=var total
    QPushButton* Button1 = nullptr;

protected:
    void formShow() override;
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QLineEdit* ratedPower;
        QLineEdit* count;
        QLineEdit* installedPower;
    };
    void buildRows(LoadGroup group, int captionX, int ratedX, int countX, int installedX);
    void wireEnterKeys();
    void rowChanged(LoadGroup group, std::size_t row, EquipmentField field, QLineEdit* box);
    void showTitle();
    std::vector<Row>& rows(LoadGroup group) {
        return group == LoadGroup::Const ? constRows_ : varRows_;
    }
    const std::vector<Row>& rows(LoadGroup group) const {
        return group == LoadGroup::Const ? constRows_ : varRows_;
    }

    const EquipmentInstance& instance_;
    std::size_t modelIndex_;  // 0 workshop, 1 garage, 2 greenhouse complex
    EquipmentLoad& load_;
    std::vector<Row> constRows_;
    std::vector<Row> varRows_;
    QLabel* titleValue_ = nullptr;
    QLabel* constState_ = nullptr;
    QLabel* varState_ = nullptr;
    PictureWidget* Image1 = nullptr;
};

class TForm4 : public EquipmentWindow {
    Q_OBJECT
public:
    explicit TForm4(WindowHost& app);
};

class TForm5 : public EquipmentWindow {
    Q_OBJECT
public:
    explicit TForm5(WindowHost& app);
};

class TForm6 : public EquipmentWindow {
    Q_OBJECT
public:
    explicit TForm6(WindowHost& app);
};

}  // namespace zaryanka
