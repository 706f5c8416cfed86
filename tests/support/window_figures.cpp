/*
 * Collects what the windows show into the check's own report types and lists where the two
 * disagree. The three figure readers take label texts and, for the wind report, pixel colours from
 * a picture of the plan; the three difference functions then compare string with string, so a
 * change of wording or number format on either side shows up as a difference. The wind figures are
 * those on the windows at the moment of the call, so the run they belong to must come first.
 */
#include "support/window_figures.h"

#include <QImage>
#include <QLabel>
#include <QPoint>

#include <algorithm>
#include <array>
#include <optional>

#include "app/window_set.h"
#include "consumers/charging_window.h"
#include "plant/protection/fuse_selection.h"
#include "plant/schematic/schematic_plan.h"
#include "plant/wiring.h"
#include "project/project_file.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/colours.h"
#include "switchgear/distribution_window.h"

namespace zaryanka::testing {

namespace {

// A missing label gives a visible text instead of a null access, so it turns up in the comparison
// as a difference.
std::string text(const QLabel* label) {
    return label == nullptr ? std::string("(no label)") : label->text().toStdString();
}

std::string circuitName(const wiring::GroupWiring& g) {
    return "Линия " + std::to_string(g.line) +
           (g.kind == CircuitKind::Const ? " f=const" : " f=var");
}

// A point on each group's line where no other line and no readout lies (the plan's own
// pixels the schematic's tests look at), groups 1 to 6.
constexpr std::array<QPoint, 6> kLinePoints{QPoint(193, 300), QPoint(197, 300), QPoint(203, 250),
                                            QPoint(207, 250), QPoint(282, 200), QPoint(286, 200)};

// The source a colour of the plan stands for, as the check names it.
std::string sourceOfColour(const QColor& c) {
    using namespace colours;
    // Colours must match exactly. One outside these four is returned by its hex name, so the
    // failure message tells what was drawn.
    if (c == kYellow) return "ВЭУ";
    if (c == kRed) return "ВЭУ через В-И";
    if (c == kFuchsia) return "ДЭГ";
    if (c == kWhite) return "не питается";
    return "цвет " + c.name().toStdString();
}

// The group's colour where the plan shows it: its line (unless the circuit's wires are
// removed, when it is not drawn) and the middle of each building part of a consumer whose
// input is on, where no readout covers it. Parts that disagree are all named.
std::string groupSource(TForm1& plan, const QImage& picture, const ProjectState& state,
                        const wiring::GroupWiring& g) {
    // Groups count from 1 and the array from 0: group 1 is looked up at kLinePoints[0], the pixel
    // (193, 300).
    const int number = static_cast<int>(g.group);
    std::vector<std::pair<std::string, QPoint>> points;
    if (wiring::circuit(state, g.group).circuitStatus != CircuitStatus::Removed) {
        points.push_back({"line", kLinePoints[static_cast<std::size_t>(number - 1)]});
    }
    const schematic::GroupDrawing& drawing = schematic::groupDrawing(number);
    const auto addParts = [&](const std::vector<schematic::Rect>& parts) {
        for (const schematic::Rect& r : parts) {
            // The right and bottom edges are taken as lying just outside the part. With left 10
            // and right 20 the pixels are 10 to 19, and the middle is (10 + 19) / 2 = 14 in whole
            // numbers.
            const QPoint middle((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
            // A child widget over the point would put its own colour in the picture, so a covered
            // middle is left out.
            if (plan.childAt(middle) == nullptr) points.push_back({"building", middle});
        }
    };
    for (const schematic::ConsumerDrawing& c : drawing.consumers) {
        // A consumer whose input is off is skipped, as its colour says nothing about the group's
        // source; the other parts below are added whatever the inputs are.
        if (wiring::inputOn(state, c.consumer, g.kind)) addParts(c.parts);
    }
    addParts(drawing.otherParts);

    std::optional<std::string> agreed;
    std::string all;
    bool mixed = false;
    for (const auto& [what, p] : points) {
        const std::string source = sourceOfColour(picture.pixelColor(p));
        if (!all.empty()) all += ", ";
        all += what + " (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") " + source;
        // Each source is held against the first one found. A single mismatch is enough to return
        // the full list of points, which is gathered in all cases.
        if (agreed && *agreed != source) mixed = true;
        if (!agreed) agreed = source;
    }
    // Nothing of the group coloured (its wires removed, every input off): nothing is fed.
    if (!agreed) return "не питается";
    return mixed ? "разные цвета: " + all : *agreed;
}

// The pointer leads into the caller's list and is good only while that list lives unchanged. It is
// null when no circuit has the name.
const check::CircuitReport* byName(const std::vector<check::CircuitReport>& list,
                                   const std::string& name) {
    for (const check::CircuitReport& c : list) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

// Adds one line to out when the texts differ and nothing when they agree, so an empty result from
// the callers means full agreement.
void compare(QString& out, const std::string& where, const char* what, const std::string& checked,
             const std::string& shown) {
    if (checked == shown) return;
    out += QString::fromStdString("\n  " + where + ", " + what + ": the check «" + checked +
                                  "», the windows «" + shown + "»");
}

}  // namespace

std::vector<check::CircuitReport> lineWindowFigures(TestApp& t) {
    std::vector<check::CircuitReport> out;
    for (const wiring::GroupWiring& g : wiring::groups()) {
        auto& line = static_cast<LineWindow&>(*t.app->window(g.lineWindow));
        // A line window holds a constant and a variable circuit; the group's kind picks which set
        // of labels is read.
        const LineWindow::CircuitControls& c = line.controls(g.kind);
        check::CircuitReport r;
        r.name = circuitName(g);
        r.status = text(c.status);
        r.designCurrent = text(c.designCurrent);
        r.permissibleCurrent = text(c.permissible);
        r.voltageLoss = text(c.loss);
        r.currentVerdict = text(c.currentVerdict);
        r.lossVerdict = text(c.lossVerdict);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<check::FuseReport> fuseWindowFigures(TestApp& t) {
    TForm15& diagram = *t.windows().Form15;
    // The diagram's marks follow the state when it is shown; the test reads them as a student
    // opening "РУ" would see them.
    diagram.refreshFromState();
    std::vector<check::FuseReport> out;
    for (std::string_view reference : project_file::kFuseWindows) {
        auto& fuse = static_cast<FuseWindow&>(*t.app->window(reference));
        check::FuseReport r;
        r.name = std::string(reference);
        // These labels are looked up by object name, so renaming them in the window makes both
        // figures read "(no label)".
        r.ratedCurrent = text(fuse.findChild<QLabel*>(QStringLiteral("Label7")));
        r.link = text(fuse.findChild<QLabel*>(QStringLiteral("Label8")));
        for (std::size_t v = 0; v < r.verdicts.size(); ++v) r.verdicts[v] = text(fuse.verdicts[v]);

        // Each feeder of the group's cell carries the mark beside its fuse.
        const wiring::GroupWiring& g = groupOfFuseWindow(reference);
        const wiring::CellWiring& cell = wiring::cell(g.cell);
        // A cell has one feeder or two: the diesel side is optional, the main side is not, so
        // marks.front() below is there to read.
        std::vector<wiring::Feeder> feeders{cell.mainSide};
        if (cell.dieselSide) feeders.push_back(*cell.dieselSide);
        std::vector<std::string> marks;
        for (const wiring::Feeder& f : feeders) {
            const QLabel* mark = diagram.label(f.distributionFuseMark);
            // isVisibleTo asks whether the mark would show if the diagram were open, so the
            // diagram itself may stay hidden. A hidden mark reads as an empty text.
            marks.push_back(mark == nullptr               ? "(no label)"
                            : mark->isVisibleTo(&diagram) ? text(mark)
                                                          : "");
        }
        r.mark = marks.front();
        for (const std::string& m : marks) {
            // Marks that disagree replace the single mark with a text naming both, which cannot
            // equal a plain mark from the check. This also covers one mark shown and the other
            // hidden.
            if (m != r.mark) r.mark = "разные метки: " + marks.front() + " / " + m;
        }
        out.push_back(std::move(r));
    }
    return out;
}

check::WindReport windWindowFigures(TestApp& t) {
    TForm1& plan = *t.windows().Form1;
    // One picture serves all the groups, so their sources belong to the same moment. grab() draws
    // the window even when it is not on the screen.
    const QImage picture = plan.grab().toImage();
    check::WindReport r;
    r.windSpeed = text(plan.label("Label6"));
    for (const wiring::GroupWiring& g : wiring::groups()) {
        r.groups.push_back({circuitName(g), groupSource(plan, picture, t.state(), g)});
    }
    r.dieselLoad = text(plan.label("Label8"));
    r.chargingPower = text(t.windows().Form11->Label7);
    return r;
}

QString circuitDifferences(const std::vector<check::CircuitReport>& checked,
                           const std::vector<check::CircuitReport>& shown) {
    QString out;
    // The loop finds circuits the check lacks; one that only the check has is caught by the size
    // comparison at the end.
    for (const check::CircuitReport& s : shown) {
        const check::CircuitReport* c = byName(checked, s.name);
        if (c == nullptr) {
            out += QString::fromStdString("\n  " + s.name + ": not in the check's report");
            continue;
        }
        compare(out, s.name, "status", c->status, s.status);
        compare(out, s.name, "Iрасч", c->designCurrent, s.designCurrent);
        compare(out, s.name, "Iдл.доп", c->permissibleCurrent, s.permissibleCurrent);
        compare(out, s.name, "ΔU", c->voltageLoss, s.voltageLoss);
        // The figures above are compared even for an incomplete circuit; only the two verdicts are
        // passed over.
        if (!c->incomplete.empty()) continue;
        compare(out, s.name, "current verdict", c->currentVerdict, s.currentVerdict);
        compare(out, s.name, "loss verdict", c->lossVerdict, s.lossVerdict);
    }
    if (checked.size() != shown.size()) out += QStringLiteral("\n  not as many circuits");
    return out;
}

QString fuseDifferences(const std::vector<check::FuseReport>& checked,
                        const std::vector<check::FuseReport>& shown) {
    QString out;
    // Sets are paired by position and their names are not compared, so both lists must follow the
    // same order. Unequal sizes have to return here, before checked[i] could run past the end.
    if (checked.size() != shown.size()) return QStringLiteral("\n  not as many fuse sets");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const check::FuseReport& c = checked[i];
        const check::FuseReport& s = shown[i];
        compare(out, s.name, "Iном.пред.", c.ratedCurrent, s.ratedCurrent);
        compare(out, s.name, "Iпл.вст.", c.link, s.link);
        for (std::size_t v = 0; v < s.verdicts.size(); ++v) {
            // Verdicts are numbered from 1 in the message: index 0 reads "condition 1".
            const std::string what = "condition " + std::to_string(v + 1);
            compare(out, s.name, what.c_str(), c.verdicts[v], s.verdicts[v]);
        }
        compare(out, s.name, "mark", c.mark, s.mark);
    }
    return out;
}

QString windDifferences(const check::WindReport& checked, const check::WindReport& shown) {
    QString out;
    // The check's wind speed heads each compared line, which tells the runs apart when a test goes
    // through several speeds.
    const std::string& where = checked.windSpeed;
    compare(out, where, "wind speed", checked.windSpeed, shown.windSpeed);
    if (checked.groups.size() != shown.groups.size()) {
        // A wind speed difference found above is kept in the result.
        return out + QStringLiteral("\n  not as many groups");
    }
    for (std::size_t i = 0; i < shown.groups.size(); ++i) {
        compare(out, where + ", " + shown.groups[i].group, "source", checked.groups[i].source,
                shown.groups[i].source);
    }
    compare(out, where, "diesel load", checked.dieselLoad, shown.dieselLoad);
    compare(out, where, "charging station", checked.chargingPower, shown.chargingPower);
    return out;
}

}  // namespace zaryanka::testing
