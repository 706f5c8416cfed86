/*
 * Turns a list of strip captions into labels on a consumer window, at the coordinates each entry
 * carries. An entry with an empty target becomes a plain label; any other becomes a click label
 * that asks the window's host to show the named window.
 */
#include "consumers/strip_labels.h"

#include "common/dialogs.h"
#include "common/form_window.h"
#include "common/label_widget.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "consumers/entry_box_widget.h"
#include "plant/project_state.h"

namespace zaryanka {

void placeStripLabels(FormWindow* window, const std::vector<StripLabel>& labels) {
    for (const StripLabel& l : labels) {
        const QString caption = QString::fromStdString(l.caption);
        if (l.opens.empty()) {
            placeLabel(window, l.name, caption, l.x, l.y, consumerFont());
            continue;
        }
        ClickLabel* label = placeClickLabel(window, l.name, caption, l.x, l.y, consumerFont());
        if (!l.handCursor) label->unsetCursor();
        // The handler outlives the loop, so it holds its own copy of the name, not a reference
        // into the list.
        const std::string target = l.opens;
        QObject::connect(label, &ClickLabel::clicked, window,
                         [window, target] { window->app().showWindow(target, window); });
    }
}

}  // namespace zaryanka
