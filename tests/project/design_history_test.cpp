// The undo history on its own: steps only for real changes, redo steps dropped by a new change,
// the starters the balance switches under automatic control not counted as the student's.
#include <gtest/gtest.h>

#include "project/design_history.h"

namespace zaryanka {
namespace {

project_file::Project withSlider(int position) {
    project_file::Project p;
    p.sliderPosition = position;
    return p;
}

TEST(DesignHistory, RecordsOnlyChangesAndANewChangeDropsTheRedoSteps) {
    DesignHistory h(withSlider(0));
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.record(withSlider(0)));
    EXPECT_TRUE(h.record(withSlider(10)));
    EXPECT_TRUE(h.record(withSlider(20)));
    EXPECT_EQ(h.undo().sliderPosition, 10);
    EXPECT_EQ(h.undo().sliderPosition, 0);
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.undo().sliderPosition, 0);  // nothing before the start
    EXPECT_EQ(h.redo().sliderPosition, 10);
    EXPECT_TRUE(h.canRedo());
    EXPECT_TRUE(h.record(withSlider(30)));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.size(), 3u);
    EXPECT_EQ(h.undo().sliderPosition, 10);
}

TEST(DesignHistory, AStarterCountsOnlyUnderManualControl) {
    project_file::Project automatic;
    project_file::Project switched = automatic;
    switched.cells[6].starterOn[0] = true;
    EXPECT_TRUE(sameDesign(automatic, switched));
    automatic.cells[6].manualControl = true;
    switched.cells[6].manualControl = true;
    EXPECT_FALSE(sameDesign(automatic, switched));
}

}  // namespace
}  // namespace zaryanka
