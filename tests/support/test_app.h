// A whole application for window tests: every window created, the message boxes recorded,
// the comma as decimal separator (the locale the texts are written for).
#pragma once

#include <memory>

#include "app/application.h"
#include "app/window_set.h"
#include "common/dialogs.h"
#include "support/recording_dialogs.h"

namespace zaryanka::testing {

struct TestApp {
    explicit TestApp(char decimalSeparator = ',');
    ~TestApp();

    RecordingDialogs& dialogs;
    std::unique_ptr<Application> app;

    ProjectState& state() { return app->state(); }
    WindowSet& windows() { return app->windows(); }

private:
    explicit TestApp(std::unique_ptr<RecordingDialogs> recorder, char decimalSeparator);
};

}  // namespace zaryanka::testing
