// Window family FuseWindow: TPr4i5, TPr6i7, TPr8i9, TPr10, TPr18i19, TPr20i21.
#pragma once

#include <QTimer>

#include <array>

#include "plant/protection/fuse_selection.h"
#include "protection/silent_refresh_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zaryanka {

class PictureWidget;

class FuseWindow : public SilentRefreshWindow {
    Q_OBJECT
public:
    FuseWindow(const FormDescription& description, WindowHost& host, const FuseInstance& instance);
    void showDesign() override { present(); }

    FuseSetState& fuses() { return selection_.fuses(); }
    FuseSelection& selection() { return selection_; }

    QComboBox* ComboBox1 = nullptr;  // fuse types
    QComboBox* ComboBox3 = nullptr;  // fuse links
    QCheckBox* CheckBox1 = nullptr;  // automatic choice
    QLineEdit* Edit1 = nullptr;      // manual rated current
    QLineEdit* Edit3 = nullptr;      // manual link current
    QPushButton* Button1 = nullptr;
    std::array<QLabel*, kConditionCount> verdicts{};  // Label39, Label13, Label24, Label35
    std::array<QLabel*, kConditionCount> warnings{};  // Label1, Label23, Label9, Label10
    PictureWidget* Image1 = nullptr;
    PictureWidget* Image2 = nullptr;

    // Puts the lists on these entries without running their selection (the example project).
    void showLists(int typeIndex, int linkIndex);
    // The automatic box set from the program as a click would; the checks run either way.
    void setAutoSelect(bool ticked);
    // The reset's look: no type, no link, empty pictures.
    void showUnchosen();
    // The four conditions checked again against the line circuit as it now is, as a silent
    // refresh would, without showing the window.
    void recheck();

protected:
    SilentRefresh& life() override { return selection_.refresh(); }
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    QLabel* label(const char* name) const;

    FuseSelection& selection_;
    std::array<QLabel*, 4> descriptions_{};
    QList<QWidget*> manualEntry_;
    QTimer firstCheck_;  // Timer2, 100 ms
    bool syncing_ = false;
    bool built_ = false;
};

class TPr4i5 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr4i5(WindowHost& host);
};

class TPr6i7 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr6i7(WindowHost& host);
};

class TPr8i9 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr8i9(WindowHost& host);
};

class TPr10 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr10(WindowHost& host);
};

class TPr18i19 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr18i19(WindowHost& host);
};

class TPr20i21 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr20i21(WindowHost& host);
};

}  // namespace zaryanka
