// The common life of every window of the program: created once at start-up, shown on demand,
// hidden (never destroyed) when closed, so that its controls and its block keep their state.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zaryanka {

class WindowHost;
struct ProjectState;

enum class FrameKind {
    Fixed,       // single, non-resizable border
    Tool,        // small-caption, non-resizable tool frame
    Sizeable,    // ordinary resizable frame; the size given is the outer size
    NeverShown,  // exists only for what it holds
};

// Set on controls that Tab reaches but that never take a window's first focus (the clickable
// captions, the round buttons and the knobs of the cells): Enter there would act at once.
inline constexpr char kNoFirstFocus[] = "zaryankaNoFirstFocus";

// A caption as a screen reader says it: the plain text of what is shown, without the dotted
// leaders that run a caption up to its entry.
QString spokenText(const QString& shown);

struct FormDescription {
    const char* className;  // TForm1, Tjch4, ...
    const char* unit;       // art1per1, Unit10, ...
    const char* caption;
    int width;  // client size (outer size for Sizeable frames)
    int height;
    FrameKind frame;
};

class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(const FormDescription& description, WindowHost& host);

    const FormDescription& description() const { return description_; }
    // The program around the window: state, messages, other windows by reference name.
    WindowHost& app() const { return app_; }
    ProjectState& state() const;

    // Shows the window without blocking its caller; other windows keep working.
    void showNonModal();
    // Shows the window application-modal: until it closes only it (and its boxes) take input.
    void showModal();
    // Makes the window a transient child of another (nullptr: of none), so that it takes
    // input while that one is shown modally.
    void setTransientParentWindow(FormWindow* parent);
    // Makes the window a transient child of the modal window on top (of none when no modal
    // window is up): what every showing does, so the window takes input while it is up.
    void followTopModalWindow();
    // Shows a line or fuse window for a silent refresh; other windows have none.
    virtual void refreshSilently() {}
    // The design was replaced as a whole (opened, reset, the example, undone): the window shows
    // the model's entries and choices again. What a window shows from the state alone follows
    // on its own.
    virtual void showDesign() {}
    // Gives the focus to the window's entry of that object name, as a caption that opens the
    // window for one entry does.
    void focusEntry(const char* objectName);
    // Gives every control built so far a name a screen reader speaks, where it has none of its
    // own: its caption (the nearest text to its left or above it) or what kind of control it
    // is. Labels speak their current text and fall back on that name only while empty.
    // Nothing shown changes: object names, places and texts stay as they are. The clickable
    // captions are put in the Tab order here too. No two controls of the window that Tab
    // reaches share a name: where two would, each is told apart by what stands above it.
    void nameControlsForScreenReaders();
    // Lays the Tab order out as the window reads: top to bottom and left to right by the
    // controls' places, a block of rows row by row, a window laid out in columns (or a drawn
    // strip beside the entries) column by column; the button(s) that close the window last.
    // Done at the first showing; the window's first focus stays where it always went.
    void orderTabChainByReading();

protected:
    // The window's show and close handlers (FormShow, FormClose), for the families to fill.
    virtual void formShow() {}
    virtual void formClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centreOnScreen();
    // The first focus of a window goes where it went before the captions took Tab: to the
    // first control that is not such a caption, when there is one.
    void giveFirstFocus();

    FormDescription description_;
    WindowHost& app_;
    bool centred_ = false;
    bool tabChainOrdered_ = false;
    // Where the first focus goes: the first control of the order the window was built in.
    QPointer<QWidget> firstFocus_;
};

}  // namespace zaryanka
