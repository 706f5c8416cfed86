/*
 * Searches the catalogs for a design that meets a variant's requirements, in two stages. First
 * each wire pair is tried on the six circuits, and each circuit keeps the thinnest pair that meets
 * its conditions and takes a catalog fuse; problems found here end the search. Then, with wires
 * and fuses settled in the design, turbine pairs and diesel sets are scored by the same evaluate()
 * that does the grading, until one reaches the task's maximum. The result holds either a project
 * with its summary or the problems.
 */
#include "project/lab_solver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/number_text.h"
#include "plant/generation/diesel_catalog.h"
#include "plant/generation/turbine_catalog.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/protection/wire_table.h"
#include "project/example_project.h"
#include "project/lab_grading.h"
#include "project/project_check.h"

namespace zaryanka::lab {

namespace {

using project_file::CircuitChoice;
using project_file::Project;

// Indexes 0 to 5 follow example::circuits() throughout the search; the requirement index of a line
// condition counts the same rows.
constexpr int kCircuits = 6;

CircuitChoice& circuitOf(Project& p, int index) {
    const example::CircuitRow& row = example::circuits()[static_cast<std::size_t>(index)];
    auto& line = p.lines[static_cast<std::size_t>(row.line - 1)];
    return row.kind == CircuitKind::Const ? line.constCircuit : line.varCircuit;
}

// The fuse set (kFuseWindows order) that protects a circuit (example::circuits() order).
int fuseOfCircuit(int circuit) {
    // Goes from the circuit to its wiring group, and from the group's fuse window to a position in
    // kFuseWindows. The same position indexes design.fuses and the fuse reports.
    const example::CircuitRow& row = example::circuits()[static_cast<std::size_t>(circuit)];
    const std::string_view window = wiring::group(wiring::groupOf(row.line, row.kind)).fuseWindow;
    for (int f = 0; f < project_file::kFuseWindowCount; ++f) {
        if (project_file::kFuseWindows[static_cast<std::size_t>(f)] == window) return f;
    }
    return 0;
}

bool has(const Task& task, RequirementKind kind) {
    return std::any_of(task.requirements.begin(), task.requirements.end(),
                       [kind](const Requirement& r) { return r.kind == kind; });
}

std::string amperes(double value) {
    return formatCutWhole(value, 5, ',') + " A";
}
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}
std::string wireName(int index) {
    const wires::Wire* w = wires::wireAt(index);
    // The prefix is cut by its length in bytes, so the trimmed catalog text has to begin with
    // exactly these words; substr throws when the text is shorter.
    return w == nullptr ? "—" : trimmed(w->neutralItem).substr(std::string("Провод марки ").size());
}

// What one circuit's wires give: the figures of the check with that wire pair.
struct WireTrial {
    // Filled by position from a braced list in solve(), so a field added or moved here has to be
    // moved there as well.
    int phase = 0, neutral = 0;
    bool wired = false, currentMet = false, lossMet = false;
    std::string status;
    double design = 0, permissible = 0, loss = 0, shortCircuit = 0;
};

struct FusePick {
    // The link is a position in the fuse type's links array, not a current in amperes.
    int type = -1, link = -1;
};

// The four conditions as the fuse window checks them (the start condition with twice the
// design current), for a catalog link.
std::optional<FusePick> fuseFor(const WireTrial& w) {
    // For a design current of 35,2 A, a permissible current of 105 A and a short circuit of 600 A
    // the link must lie between 70,4 A and min(315, 200) = 200 A, so of 60, 80 and 100 A the 80 A
    // link is taken. A short-circuit current of 0 puts the upper bound at 0, and nothing fits.
    std::optional<FusePick> best;
    int bestRated = 0, bestLink = 0;
    for (int t = fuses::kFirstType; t <= fuses::kLastType; ++t) {
        const fuses::FuseType* type = fuses::typeAt(t);
        if (type->ratedCurrent < w.design) continue;
        for (int l = 0; l < fuses::kLinkCount; ++l) {
            const int link = type->links[static_cast<std::size_t>(l)];
            // A zero marks a place in the links array with no link to offer.
            if (link == 0) continue;
            if (link < 2 * w.design || link > 3.0 * w.permissible || link > w.shortCircuit / 3) {
                continue;
            }
            // The smallest fuse, then the smallest link: what a designer would take.
            if (!best || type->ratedCurrent < bestRated ||
                (type->ratedCurrent == bestRated && link < bestLink)) {
                best = FusePick{t, l};
                bestRated = type->ratedCurrent;
                bestLink = link;
            }
        }
    }
    return best;
}

std::string fuseText(const FusePick& f) {
    const fuses::FuseType* type = fuses::typeAt(f.type);
    // Keeps what stands between the word "марки" and the bracket: the item shown here with an 80 A
    // link becomes "ПH2-100 80 A".
    std::string item = trimmed(type->item);  // "Пр-ль  марки ПH2-100  (Iном=100 А)"
    const std::size_t mark = item.find("марки");
    if (mark != std::string::npos) item = item.substr(mark + std::string("марки").size());
    const std::size_t open = item.find('(');
    if (open != std::string::npos) item = item.substr(0, open);
    return trimmed(item) + " " + std::to_string(type->links[static_cast<std::size_t>(f.link)]) +
           " A";
}

std::string problemOf(const Task& task, RequirementKind kind, int index, const std::string& why) {
    // Quotes the caption of the first requirement with this kind and index, so the problem reads
    // as the task words it; with no match the reason stands alone.
    for (const Requirement& r : task.requirements) {
        if (r.kind == kind && r.index == index) return "«" + r.caption + "»: " + why;
    }
    return why;
}

// The year's requirements missed, by how much (0 when all are met; the nearer the larger).
double missedBy(const Evaluation& e) {
    // A missed requirement's margin is not positive, so the sum is at most 0 and the larger one is
    // nearer: a design at -40 beats one at -125. Requirements outside the year's figures carry a
    // margin of 0 and do not count.
    double sum = 0;
    for (const RequirementResult& r : e.results) {
        if (!r.met) sum += r.margin;
    }
    return sum;
}

}  // namespace

Solution solve(const Task& task, const Variant& variant) {
    Solution solution;
    Project design = baseProject(task);
    // The given values go in before any trial is copied from the design, so each trial is judged
    // on the variant's own data.
    applyGiven(task, variant, design);
    Assignment assignment{task, Student{}, variant};

    // --- the wires: every pair tried on all six circuits at once, one check a pair.
    std::array<std::vector<WireTrial>, kCircuits> trials;
    for (int phase = wires::kFirstWire; phase <= wires::kLastWire; ++phase) {
        // The neutral wire is never taken from further down the table than the phase wire. This
        // also makes the last trial the pair with the last wire in both places, which t.back()
        // relies on below.
        for (int neutral = wires::kFirstWire; neutral <= phase; ++neutral) {
            Project trial = design;
            for (int c = 0; c < kCircuits; ++c) {
                CircuitChoice& circuit = circuitOf(trial, c);
                circuit.phase = phase;
                circuit.neutral = neutral;
                circuit.autoSelect = false;
            }
            // One wind speed is enough here, since only the circuit and fuse figures are read from
            // this report.
            const check::Report r = check::checkProject(trial, {0}, ',');
            for (int c = 0; c < kCircuits; ++c) {
                const check::CircuitReport& cr = r.circuits[static_cast<std::size_t>(c)];
                const check::FuseReport& fr = r.fuses[static_cast<std::size_t>(fuseOfCircuit(c))];
                trials[static_cast<std::size_t>(c)].push_back(
                    {phase, neutral, cr.wired, cr.currentMet, cr.lossMet, cr.status,
                     cr.designCurrentAmperes, cr.permissibleCurrentAmperes, cr.voltageLossPercent,
                     fr.shortCircuitAmperes});
            }
        }
    }
    // A task entry for lines adds the current and the loss conditions together, so finding one
    // kind answers for both.
    const bool linesWanted = has(task, RequirementKind::LineCurrent);
    const bool fusesWanted = has(task, RequirementKind::FuseCondition);
    std::vector<std::string> parts;
    for (int c = 0; c < kCircuits; ++c) {
        const std::vector<WireTrial>& t = trials[static_cast<std::size_t>(c)];
        const WireTrial* chosen = nullptr;
        std::optional<FusePick> fuse;
        // The thinnest wires that meet the line's conditions and take a catalog fuse.
        std::vector<const WireTrial*> order;
        for (const WireTrial& w : t) order.push_back(&w);
        // Thickness is ranked by the sum of the two table positions. The sort is stable and the
        // trials were made with the phase rising, so among equal sums the thinner phase comes
        // first: 3/3 before 4/2.
        std::stable_sort(order.begin(), order.end(), [](const WireTrial* a, const WireTrial* b) {
            return a->phase + a->neutral < b->phase + b->neutral;
        });
        for (const WireTrial* w : order) {
            if (!w->currentMet || !w->lossMet) continue;
            if (const auto f = fuseFor(*w)) {
                chosen = w;
                fuse = f;
                break;
            }
            // Remembers the first pair that meets the line's conditions, in case no pair takes a
            // fuse. A later pair with a fuse still replaces it.
            if (chosen == nullptr) chosen = w;
        }
        const WireTrial& thickest = t.back();  // А95 with an А95 neutral
        if (chosen == nullptr) {
            chosen = &thickest;
            // Reached when no pair meets both conditions, so the thickest pair fails at least one.
            // The causes are asked in order: a line that is not wired has no useful figures, then
            // the current, and what remains is the loss.
            if (linesWanted && !thickest.wired) {
                solution.problems.push_back(problemOf(
                    task, RequirementKind::LineCurrent, c,
                    "линия не включается и с проводами " + wireName(thickest.phase) + " (" +
                        thickest.status + "): в задании не заданы её длина или cos φ"));
            } else if (linesWanted && !thickest.currentMet) {
                solution.problems.push_back(problemOf(
                    task, RequirementKind::LineCurrent, c,
                    "Iрасч = " + amperes(thickest.design) +
                        " больше Iдл.доп самого толстого провода " + wireName(thickest.phase) +
                        " (" + amperes(thickest.permissible) + ")"));
            } else if (linesWanted) {
                solution.problems.push_back(problemOf(
                    task, RequirementKind::LineLoss, c,
                    "даже с проводами " + wireName(thickest.phase) + " потеря напряжения " +
                        formatGeneral(cutDecimals(thickest.loss, 2), ',') + " % больше 5 %"));
            }
        }
        // This matters for the thickest pair taken as a fallback, which may still accept a fuse
        // though the line conditions fail. A pair chosen in the loop without a fuse has already
        // been refused.
        if (!fuse) fuse = fuseFor(*chosen);
        if (!fuse && fusesWanted) {
            // Said of the wires that leave the fuse the most room: the thickest that meet the
            // line's conditions.
            for (const WireTrial* w : order) {
                if (w->currentMet && w->lossMet &&
                    std::min(3.0 * w->permissible, w->shortCircuit / 3) >
                        std::min(3.0 * chosen->permissible, chosen->shortCircuit / 3)) {
                    chosen = w;
                }
            }
            const double upper = std::min(3.0 * chosen->permissible, chosen->shortCircuit / 3);
            const int f = fuseOfCircuit(c);
            std::string why = "ни одна плавкая вставка каталога не лежит между 2·Iрасч = " +
                              amperes(2 * chosen->design) + " и наименьшим из 3·Iдл.доп и Iкз/3 (" +
                              amperes(upper) + ")";
            // A short-circuit current of exactly 0 is read as a line whose length was not given.
            if (chosen->shortCircuit == 0) why += ": не задана длина линии";
            for (const Requirement& r : task.requirements) {
                if (r.kind == RequirementKind::FuseCondition && r.index == f) {
                    // The four conditions of one fuse set share the title before the colon, so
                    // "ПП4, ПП5 (Линия 1 f=const)" is reported once and the loop stops at the
                    // first match.
                    std::string title = r.caption.substr(0, r.caption.find(':'));
                    solution.problems.push_back("«" + title + "»: " + why);
                    break;
                }
            }
        }
        CircuitChoice& circuit = circuitOf(design, c);
        circuit.phase = chosen->phase;
        circuit.neutral = chosen->neutral;
        circuit.autoSelect = false;
        project_file::FuseChoice& f = design.fuses[static_cast<std::size_t>(fuseOfCircuit(c))];
        f.autoSelect = false;
        // With no fuse found, the type and link in the design stay as they were; a task that
        // scores fuses has a problem recorded by then.
        if (fuse) {
            f.type = fuse->type;
            f.link = fuse->link;
        }
        const example::CircuitRow& row = example::circuits()[static_cast<std::size_t>(c)];
        parts.push_back("Линия " + std::to_string(row.line) +
                        (row.kind == CircuitKind::Const ? " f=const: " : " f=var: ") +
                        wireName(chosen->phase) + "/" + wireName(chosen->neutral) +
                        (fuse ? ", " + fuseText(*fuse) : ""));
    }
    // Turbines and diesel sets are not searched once a line or fuse has failed; project stays
    // empty.
    if (!solution.problems.empty()) return solution;

    // --- the generation: the diesel sets from the smallest that carries the load, and the
    // turbines, both of one model first, then every pair.
    const check::Report base = check::checkProject(design, {0}, ',');
    // The check was asked for one wind speed, so front() is the 0 m/s entry.
    const double load = base.winds.front().totalLoad;
    std::vector<int> diesels;
    if (task.givenItem("diesel") != nullptr) {
        diesels.push_back(design.diesel.model);
    } else {
        for (int m = 1; m < diesel_set_catalog::kBlankEntry; ++m) diesels.push_back(m);
        const auto& catalog = dieselSetCatalog();
        // Sets that carry the load come first, each part by rising power: for a load of 60,
        // ratings 30, 50, 75 and 100 are tried as 75, 100, 30, 50. The weak ones stay in the list,
        // for they may still score best when nothing meets every requirement.
        std::stable_sort(diesels.begin(), diesels.end(), [&](int a, int b) {
            const bool aCarries = catalog[static_cast<std::size_t>(a)].ratedPower >= load;
            const bool bCarries = catalog[static_cast<std::size_t>(b)].ratedPower >= load;
            if (aCarries != bCarries) return aCarries;
            return catalog[static_cast<std::size_t>(a)].ratedPower <
                   catalog[static_cast<std::size_t>(b)].ratedPower;
        });
    }
    std::vector<std::pair<int, int>> turbines;
    if (task.givenItem("turbine") != nullptr) {
        turbines.emplace_back(design.turbines[0].model, design.turbines[1].model);
    } else {
        // The order is a preference, since the search stops at the first full score. Mixed pairs
        // are tried both ways round, 1/2 and 2/1, because the two places are separate turbines of
        // the project.
        for (int m = 1; m < wind_turbine_catalog::kBlankEntry; ++m) turbines.emplace_back(m, m);
        for (int a = 1; a < wind_turbine_catalog::kBlankEntry; ++a) {
            for (int b = 1; b < wind_turbine_catalog::kBlankEntry; ++b) {
                if (a != b) turbines.emplace_back(a, b);
            }
        }
    }
    std::optional<Evaluation> best;
    Project bestDesign;
    const double maximum = task.maximumPoints();
    for (const auto& [t1, t2] : turbines) {
        for (int d : diesels) {
            Project trial = design;
            trial.turbines[0].model = t1;
            trial.turbines[1].model = t2;
            for (auto& t : trial.turbines) {
                t.fields.clear();
                t.chosen = true;
            }
            trial.diesel.model = d;
            trial.diesel.chosen = true;
            const Evaluation e = evaluate(assignment, trial);
            // More points, or as many and nearer the year's bounds that are missed.
            if (!best || e.total > best->total ||
                (e.total == best->total && missedBy(e) > missedBy(*best))) {
                best = e;
                bestDesign = trial;
            }
            // Leaves the diesel loop at full points; the test after it leaves the turbine loop
            // too. Without a full score each combination is evaluated.
            if (e.total >= maximum) break;
        }
        if (best && best->total >= maximum) break;
    }
    // Full points do not prove it, as a requirement may be worth 0, so the met flags decide
    // whether the design is handed out.
    bool allMet = true;
    for (const RequirementResult& r : best->results) allMet = allMet && r.met;
    if (!allMet) {
        for (const RequirementResult& r : best->results) {
            if (r.met) continue;
            solution.problems.push_back("«" + r.requirement->caption + "»: " + r.figure +
                                        " даже при лучшем выборе ВЭУ и ДЭГ из каталогов");
        }
        return solution;
    }
    const auto& turbineCatalog = windTurbineCatalog();
    const auto& dieselCatalog = dieselSetCatalog();
    std::string generation =
        "ВЭУ 1: " +
        trimmed(turbineCatalog[static_cast<std::size_t>(bestDesign.turbines[0].model)].itemText) +
        "; ВЭУ 2: " +
        trimmed(turbineCatalog[static_cast<std::size_t>(bestDesign.turbines[1].model)].itemText) +
        "; ДЭГ: " +
        trimmed(dieselCatalog[static_cast<std::size_t>(bestDesign.diesel.model)].itemText);
    solution.summary = generation;
    for (const std::string& p : parts) solution.summary += "; " + p;
    solution.project = bestDesign;
    return solution;
}

}  // namespace zaryanka::lab
