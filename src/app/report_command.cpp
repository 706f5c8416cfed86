#include "app/report_command.h"

#include <QApplication>
#include <QFileInfo>

#include <fstream>
#include <iostream>
#include <string>

#include "analysis/analysis_window.h"
#include "app/application.h"
#include "app/window_set.h"
#include "project/project_check.h"
#include "project/project_file.h"
#include "schematic/schematic_window.h"

namespace zaryanka::report {

namespace {

// No one sees a box of a report made without a display; the last message goes to stderr
// when the report fails.
class SilentDialogs : public Dialogs {
public:
    void show(MessageKind, const std::string& text) override { last = text; }
    std::string last;
};

}  // namespace

int runReportCommand(int argc, char* argv[]) {
    std::string file, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--report") continue;
        if (file.empty()) {
            file = arg;
        } else if (out.empty()) {
            out = arg;
        } else {
            file.clear();
            break;
        }
    }
    if (file.empty() || out.empty()) {
        std::cerr << "zaryanka: укажите проект и файл отчёта: zaryanka --report ФАЙЛ ОТЧЁТ.pdf\n";
        return 2;
    }
    const std::string name = file.substr(file.find_last_of('/') + 1);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << project_file::openFailedMessage(name, "файл не открывается") << "\n";
        return 2;
    }
    std::string bytes;
    bytes.resize(project_file::kMaxFileBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const project_file::ReadResult read = project_file::read(bytes);
    if (!read.project) {
        std::cerr << project_file::openFailedMessage(name, read.problem) << "\n";
        return 2;
    }
    // The figures are written as the windows of a Russian desktop show them, as the check's.
    constexpr char kSeparator = ',';
    const bool meetsAllRules =
        check::checkProject(*read.project, check::kDefaultWinds, kSeparator).meetsAllRules;

    // The windows are made and the file typed into them as "Открыть" does, on a screen that
    // exists only in memory: the report is the one "Отчёт…" writes.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    auto dialogs = std::make_unique<SilentDialogs>();
    SilentDialogs& messages = *dialogs;
    Application app(std::move(dialogs), kSeparator);
    app.createWindows();
    app.setBackgroundRuns(false);
    app.showMainWindow();
    if (!app.projectFiles().openFile(QString::fromLocal8Bit(file.c_str()))) {
        std::cerr << messages.last << "\n";
        return 2;
    }
    app.showWindow("Analysis");
    QCoreApplication::processEvents();
    if (!static_cast<AnalysisWindow*>(app.window("Analysis"))
             ->saveReport(QFileInfo(QString::fromLocal8Bit(out.c_str())).absoluteFilePath())) {
        std::cerr << messages.last << "\n";
        return 2;
    }
    return meetsAllRules ? 0 : 1;
}

}  // namespace zaryanka::report
