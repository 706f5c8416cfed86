#include "app/project_loader.h"

#include "app/application.h"
#include "app/window_set.h"
#include "plant/generation/turbine_catalog.h"
#include "project/design_operations.h"
#include "schematic/schematic_window.h"

namespace zaryanka {

namespace {

using namespace project_file;

// The runs of the operations: the main balance with the schematic as its view, as a move of the
// slider runs it, and the windows that show the lines' and fuses' marks repainted.
// Asked for first, the windows still being made at start-up are all made: the design before the
// operation is then the one the unsaved-changes question and the recovery file compare with.
BalanceRun mainRun(Application& app) {
    app.windows();
    return [&app] {
        app.requestRepaint();
        app.runMainBalance();
    };
}

}  // namespace

void loadExampleProject(Application& app) {
    loadExampleDesign(app.model(), mainRun(app));
    app.showDesign();
}

void resetProject(Application& app) {
    resetDesign(app.model(), mainRun(app));
    app.showDesign();
}

Project captureProject(Application& app, TurbineFieldsKept kept) {
    Project p = app.model().inputs();
    return kept == TurbineFieldsKept::ManualEntry ? design::withManualTurbineFieldsOnly(p) : p;
}

void replayProject(Application& app, const Project& p, bool asStarted) {
    openDesign(app.model(), p, asStarted, mainRun(app));
    app.windows().Form1->showExampleLoaded(p.exampleLoaded);
    app.showDesign();
}

}  // namespace zaryanka
