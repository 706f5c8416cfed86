#include "support/test_app.h"
#include "support/recording_dialogs.h"

namespace zaryanka::testing {

TestApp::TestApp(char decimalSeparator)
    : TestApp(std::make_unique<RecordingDialogs>(), decimalSeparator, QString()) {}

TestApp::TestApp(const QString& settingsFile)
    : TestApp(std::make_unique<RecordingDialogs>(), ',', settingsFile) {}

TestApp::TestApp(std::unique_ptr<RecordingDialogs> recorder, char decimalSeparator,
                 const QString& settingsFile)
    : dialogs(*recorder) {
    app = std::make_unique<Application>(std::move(recorder), decimalSeparator);
    if (!settingsFile.isEmpty()) app->settings().useFile(settingsFile);
    app->createWindows();
    // The background run would interleave with what a test drives step by step; tests that
    // need it turn it on again. The cells still refresh on the tick.
    app->setBackgroundRuns(false);
}

TestApp::~TestApp() = default;

}  // namespace zaryanka::testing
