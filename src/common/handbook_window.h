// The handbook's viewer: the pages of the handbook's folder (plain HTML with pictures, shipped
// with the program) in a text browser, with the buttons a reader expects. It reads only the
// files of that folder, so it works without a network.
#pragma once

#include <QString>
#include <QWidget>

#include "common/handbook_sections.h"

class QPushButton;
class QTextBrowser;

namespace zaryanka {

class HandbookWindow : public QWidget {
    Q_OBJECT
public:
    // folder: where the pages are (findHandbookFolder()); empty when none was found.
    explicit HandbookWindow(const QString& folder);

    // Opens a section (the page, scrolled to its anchor), without showing the window.
    void openSection(handbook::Section section);
    QString folder() const { return folder_; }
    void setFolder(const QString& folder);

    QTextBrowser* Text = nullptr;
    QPushButton* ContentsButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;

private:
    void followTitle();

    QString folder_;
};

// The handbook's folder: installed beside the program's data (PREFIX/share/zaryanka/handbook,
// seen from PREFIX/libexec/zaryanka), or next to the program in the build tree. Empty when
// neither holds the handbook's first page.
QString findHandbookFolder();

}  // namespace zaryanka
