// A pick from a drop-down list as a user makes it: the list opens, the highlight moves to the
// entry and Enter takes it. The window's handlers then run exactly as they do for a user's
// pick, once; setCurrentIndex would only be the program moving the list.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace zaryanka::testing {

inline void pickEntry(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(list->model()->index(index, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
}

}  // namespace zaryanka::testing
