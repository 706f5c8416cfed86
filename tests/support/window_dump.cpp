#include "support/window_dump.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

#include "app/window_set.h"
#include "common/form_window.h"
#include "common/number_text.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "project/project_file.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "switchgear/cell_window.h"
#include "switchgear/distribution_window.h"

namespace zaryanka::testing {

namespace {

// A hidden window follows the plant only when it is shown: brought up to date here as its
// showing would (without the showing's own handlers), it reads as a student would see it.
void catchUp(FormWindow* w) {
    if (w->isVisible()) return;
    if (auto* cell = qobject_cast<CellWindow*>(w)) cell->Timer1Timer();
    if (auto* equipment = qobject_cast<EquipmentWindow*>(w)) equipment->inputCellRefresh();
    if (auto* farm = qobject_cast<FarmWindow*>(w)) farm->inputCellRefresh();
    if (auto* distribution = qobject_cast<TForm15*>(w)) distribution->refreshFromState();
    if (auto* schematic = qobject_cast<TForm1*>(w)) schematic->refreshMarks();
}

}  // namespace

// What every window shows: each label's text, visibility and background, each box's text,
// each list's entry, each check box and slider, window by window in the order of creation.
std::vector<std::string> windowDump(TestApp& t) {
    std::vector<std::string> out;
    for (FormWindow* w : t.windows().all()) {
        catchUp(w);
        const std::string window = w->objectName().toStdString() + "/";
        for (QWidget* child : w->findChildren<QWidget*>()) {
            const std::string name = window + child->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(child)) {
                out.push_back(name + " label «" + l->text().toStdString() + "» " +
                              (l->isVisibleTo(w) ? "shown " : "hidden ") +
                              l->palette().color(QPalette::Window).name().toStdString());
            } else if (auto* e = qobject_cast<QLineEdit*>(child)) {
                // A typed number is kept as a number: "3,00" opens as "3".
                const std::string text = e->text().toStdString();
                const auto value = parseReal(text, ',');
                out.push_back(name + " box «" + (value ? formatGeneral(*value, ',') : text) + "»");
            } else if (auto* c = qobject_cast<QComboBox*>(child)) {
                out.push_back(name + " list " + std::to_string(c->currentIndex()) + " of " +
                              std::to_string(c->count()));
            } else if (auto* b = qobject_cast<QCheckBox*>(child)) {
                out.push_back(name + (b->isChecked() ? " ticked" : " clear"));
            } else if (auto* s = qobject_cast<QSlider*>(child)) {
                out.push_back(name + " slider " + std::to_string(s->value()) + " of " +
                              std::to_string(s->maximum()));
            } else if (auto* p = qobject_cast<QPushButton*>(child)) {
                out.push_back(name + " button «" + p->text().toStdString() + "»");
            }
        }
    }
    return out;
}

// The first lines that differ, for a failure message.
QString differences(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    QString out;
    int shown = 0;
    const std::size_t n = std::max(want.size(), got.size());
    for (std::size_t i = 0; i < n && shown < 8; ++i) {
        const std::string a = i < want.size() ? want[i] : "(nothing)";
        const std::string b = i < got.size() ? got[i] : "(nothing)";
        if (a == b) continue;
        out += QString::fromStdString("\n  want: " + a + "\n  got:  " + b);
        ++shown;
    }
    return out;
}

void settleLinesAndFuses(TestApp& t) {
    WindowSet& w = t.windows();
    for (LineWindow* line : {static_cast<LineWindow*>(w.Ln1), static_cast<LineWindow*>(w.Ln2),
                             static_cast<LineWindow*>(w.Ln3)}) {
        line->recheck();
    }
    for (std::string_view reference : project_file::kFuseWindows) {
        static_cast<FuseWindow&>(*t.app->window(reference)).recheck();
    }
}

}  // namespace zaryanka::testing
