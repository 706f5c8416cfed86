// The program's half of the project files, the worked example and its reset: the design read
// out of the model, and the model's operations run with the schematic's balance, after which
// every window shows the model.
#pragma once

#include <QString>

#include "project/project_file.h"

namespace zaryanka {

class Application;

// Everything the student entered and chose, as the windows and the blocks hold it now. A file
// keeps a turbine window's fields only for the manual entry, since a catalog model writes its
// own; the undo history keeps them always, for the fields a model left behind when the list
// went back to its blank entry.
enum class TurbineFieldsKept { ManualEntry, Always };
project_file::Project captureProject(Application& app,
                                     TurbineFieldsKept kept = TurbineFieldsKept::ManualEntry);

// Resets the project as "Обнуление" does, then puts in the entries and choices and runs the
// power balance. A program still as it started needs no reset (and would show the reset's
// zeros where the student left boxes empty).
void replayProject(Application& app, const project_file::Project& project, bool asStarted);

// Loads the worked example ("Пр. проекта"), or clears what it wrote ("Обнуление"), then runs
// the power balance.
void loadExampleProject(Application& app);
void resetProject(Application& app);

}  // namespace zaryanka
