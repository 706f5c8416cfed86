/*
 * Builds and refreshes the window of a switchgear cell with one knife switch and one starter. The
 * constructor places the same controls for each cell, but connects the starter buttons only when
 * the cell is not inert. A press goes to the model's cell, and the show methods read meters and
 * positions back from it, so an inert cell still displays its state.
 */
#include "switchgear/single_cell_window.h"

#include <QLabel>

#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/project_model.h"
#include "switchgear/cell_controls_widget.h"

namespace zaryanka {

namespace {
using W = SingleCellWindow;
// The rows pair by position with the names built in the constructor: knife switch first, starter
// second.
constexpr LabelPlace<W> kDesignations[] = {
    {&W::Label6, "Label6", 190, 11},     // the knife switch
    {&W::Label12, "Label12", 190, 275},  // the starter
};
constexpr PositionPlace<W> kPositions[] = {
    {&W::Label4, "Label4", true, 311, 55},
    {&W::Label5, "Label5", false, 311, 160},
    {&W::Label14, "Label14", true, 306, 326},
    {&W::Label15, "Label15", false, 306, 348},
};
}  // namespace

// The instance supplies the window's texts and the cell number; cell_ refers to the model's
// object, which must outlive the window.
SingleCellWindow::SingleCellWindow(const SingleCellInstance& instance, WindowHost& host)
    : CellWindow({instance.className, instance.unit, instance.caption, 422, 514, FrameKind::Tool},
                 host),
      cell_(host.model().switchgear().singleCell(instance.cell)) {
    using namespace cells::texts;
    // Cell 8's controls have no action: it is switched from the distribution device only,
    // and its window closes through its frame.
    const bool acting = !cell_.inert();

    Label1 = placeLabel(this, "Label1", QString::fromUtf8(instance.caption), 7, 5, sansFont(19),
                        colours::green);
    const std::string designations[] = {knifeSwitchName(cell_.knifeSwitch()),
                                        starterName(cell_.starter())};
    placeDesignations<W>(kDesignations, designations);
    const Meters meters = placeMeters(this, 0, "Label2", "Label3", "Label10", "Label11");
    Label10 = meters.voltmeter;
    Label11 = meters.ammeter;
    placePositions<W>(kPositions);

    // Both buttons are created even for an inert cell, so Shape3 and Shape4 are valid pointers in
    // either branch below.
    Shape3 = new CircleButton(this, "Shape3", 275, 326, 14, 20, palette::red);
    Shape4 = new CircleButton(this, "Shape4", 275, 345, 14, 20, palette::white);
    Shape3->setAccessibleName(QStringLiteral("Пускатель: пуск"));
    Shape4->setAccessibleName(QStringLiteral("Пускатель: стоп"));
    if (acting) {
        onPress(Shape3, [this] { cell_.starterButton(true); });
        onPress(Shape4, [this] { cell_.starterButton(false); });
    } else {
        // With no press handler connected, the plain arrow keeps the buttons from looking as if
        // they could be pressed.
        for (CircleButton* s : {Shape3, Shape4}) s->setCursor(Qt::ArrowCursor);
    }
    // The same flag goes to the mode controls and to the close button, so that all the window's
    // controls act or stay idle together.
    placeModeControls(cell_, {133, 458}, acting);
    Label7 = placeLabel(this, "Label7", QStringLiteral("управление "), 137, 481, sansFont(19),
                        colours::green);
    placeCloseButton({348, 480, 72, 32}, acting);

    // Runs after every label has been placed, since the show methods use the label members, which
    // start as null.
    start(cell_);
}

void SingleCellWindow::showMeters() {
    showReadings(cell_.meters(), Label10, Label11);
}

// Reads the block afresh on each call, so a switch moved from outside this window is shown as
// well.
void SingleCellWindow::showSwitching() {
    showPosition(Label4, Label5, block().switchOn);
    showPosition(Label14, Label15, block().starterOn);
}

// Cell 8 too shows its switches as they are: the distribution device calculation and the
// example switch them, though its own controls do not.
cell_drawing::SwitchingState SingleCellWindow::switchingState() const {
    // The second place of each pair is std::nullopt, not false: false would mean a second switch
    // that is off, while this cell has none.
    return {cell_drawing::Layout::Single,
            {cell_.block().switchOn, std::nullopt},
            {cell_.block().starterOn, std::nullopt}};
}

// The number selects the instance, and through instance.cell the model's cell; the base
// constructor does all the rest.
Tjch1::Tjch1(WindowHost& host) : SingleCellWindow(singleCellInstance(1), host) {}
Tjch2::Tjch2(WindowHost& host) : SingleCellWindow(singleCellInstance(2), host) {}
Tjch3::Tjch3(WindowHost& host) : SingleCellWindow(singleCellInstance(3), host) {}
Tjch7::Tjch7(WindowHost& host) : SingleCellWindow(singleCellInstance(7), host) {}
Tjch8::Tjch8(WindowHost& host) : SingleCellWindow(singleCellInstance(8), host) {}

}  // namespace zaryanka
