// A whole application for window tests: every window created, the message boxes recorded,
// the comma as decimal separator (the locale the texts are written for).
#pragma once

#include <QString>

#include <memory>

#include "app/application.h"
#include "app/window_set.h"
#include "common/dialogs.h"
#include "support/recording_dialogs.h"

namespace zaryanka::testing {

struct TestApp {
    explicit TestApp(char decimalSeparator = ',');
    // With the settings of this file, read before the windows are made (as the program's are).
    explicit TestApp(const QString& settingsFile);
    ~TestApp();

    RecordingDialogs& dialogs;
    std::unique_ptr<Application> app;

    ProjectState& state() { return app->state(); }
    WindowSet& windows() { return app->windows(); }

private:
    TestApp(std::unique_ptr<RecordingDialogs> recorder, char decimalSeparator,
            const QString& settingsFile);
};

}  // namespace zaryanka::testing
