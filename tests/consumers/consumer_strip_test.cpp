// The strips: the input knife switch on the consumer's own drop, the rectifier-inverter only
// on the f=const cell, the drops of each line.
#include <gtest/gtest.h>

#include <algorithm>

#include "plant/consumers/consumer_strip.h"
#include "plant/consumers/farm_instances.h"

using namespace zaryanka;
using drawing::Shape;
using drawing::ShapeKind;

namespace {
// Looks for one exact shape by Shape's own equality, wherever it stands in the drawing order.
bool has(const drawing::Shapes& shapes, const Shape& wanted) {
    return std::find(shapes.begin(), shapes.end(), wanted) != shapes.end();
}
// A slanting stroke from the right down to the drop: at x = 31, y = 230 it runs from (37, 230) to
// (31, 240). The fifth argument, 2, has to match what the strip draws or has() will not find it.
Shape blade(int x, int y) {
    return drawing::line(x + 6, y, x, y + 10, 2);
}
Shape line(int x1, int y1, int x2, int y2) {
    return drawing::line(x1, y1, x2, y2);
}
// Counts rectangles lying wholly between two x values and starting at y = 110 or lower on the
// picture. It reads points[0] as the left top corner and points[1] as the right bottom one.
int rectanglesBetween(const drawing::Shapes& shapes, int left, int right) {
    return static_cast<int>(std::count_if(shapes.begin(), shapes.end(), [&](const Shape& s) {
        return s.kind == ShapeKind::Rectangle && s.points[0].x >= left && s.points[1].x <= right &&
               s.points[0].y >= 110;
    }));
}
}  // namespace

TEST(ConsumerStrip, InputSwitchSitsOnTheConsumersOwnDrop) {
    struct Case {
        drawing::Shapes (*strip)(int);
        std::vector<int> drops;  // left block; the right block is 550 px further
    };
    // The consumer number passed to the strip is also the index into its drops, so the order here
    // has to follow the strip's. For lineOneStrip consumer 1 is at x = 71 and, in the right block,
    // at 71 + 550 = 621.
    const Case cases[] = {{lineOneStrip, {31, 71, 111}}, {lineThreeStrip, {41, 101}}};
    for (const Case& c : cases) {
        for (std::size_t consumer = 0; consumer < c.drops.size(); ++consumer) {
            const auto shapes = c.strip(static_cast<int>(consumer));
            for (std::size_t d = 0; d < c.drops.size(); ++d) {
                for (int x : {c.drops[d], c.drops[d] + 550}) {
                    const bool own = d == consumer;
                    // Blade and straight wire exclude each other: the own drop has the blade and
                    // lacks the unbroken piece from y = 210 to 260, a neighbour's drop the
                    // reverse. Checking both sides catches a blade drawn over a wire that was left
                    // whole.
                    EXPECT_EQ(has(shapes, blade(x, 230)), own) << "drop at " << x;
                    EXPECT_EQ(has(shapes, line(x, 210, x, 260)), !own) << "drop at " << x;
                    // The arrowhead is looked for on each drop, own or not, through its short
                    // cross stroke at y = 250.
                    EXPECT_TRUE(has(shapes, line(x - 2, 250, x + 2, 250))) << "arrowhead at " << x;
                }
            }
            // The bar at y = 210 joins the outer drops of the left block: x = 31 to 111 for
            // lineOneStrip, 41 to 101 for lineThreeStrip.
            EXPECT_TRUE(has(shapes, line(c.drops.front(), 210, c.drops.back(), 210)));
        }
    }
}

TEST(ConsumerStrip, OnlyTheFconstCellHasARectifierInverter) {
    for (const auto& shapes : {lineOneStrip(0), lineThreeStrip(0)}) {
        EXPECT_EQ(rectanglesBetween(shapes, 92, 108), 2);   // В-И below the wind-side fuse
        // The same 16 px wide band one block further: 92 + 550 = 642 and 108 + 550 = 658.
        EXPECT_EQ(rectanglesBetween(shapes, 642, 658), 0);  // f=var: straight through
        EXPECT_TRUE(has(shapes, line(650, 90, 650, 170)));
    }
}

TEST(ConsumerStrip, ResidentialStripFeedsOneConsumerPerCell) {
    const auto shapes = lineTwoStrip();
    EXPECT_TRUE(has(shapes, drawing::rectangle(600, 26, 700, 38, palette::yellow)));
    EXPECT_TRUE(has(shapes, drawing::rectangle(600, 292, 700, 304, palette::fuchsia)));
    EXPECT_TRUE(has(shapes, line(680, 190, 623, 190)));
    EXPECT_TRUE(has(shapes, line(651, 190, 651, 230)));
    EXPECT_TRUE(has(shapes, line(672, 135, 688, 119)));
    EXPECT_TRUE(has(shapes, line(680, 155, 680, 170)));
    // The blade here hangs at y = 320, not 230 as in the other two strips, so it runs from (656,
    // 320) to (650, 330).
    EXPECT_TRUE(has(shapes, blade(650, 320)));
    EXPECT_TRUE(has(shapes, line(650, 420, 650, 460)));
    // No distribution bar: nothing is drawn across at y = 210.
    EXPECT_FALSE(std::any_of(shapes.begin(), shapes.end(), [](const Shape& s) {
        // Both ends must lie at 210, so an upright wire that merely starts or ends at that height
        // does not count as a bar.
        return s.kind == ShapeKind::Line && s.points[0].y == 210 && s.points[1].y == 210;
    }));
}

TEST(FarmInstances, OnlyTheWindowsOwnConsumerNameOpensItsInputCell) {
    struct Case {
        const FarmInstance& instance;
        const char* inputCell;
        const char* ownName;
    };
    // The two instances swap roles: the name that opens a cell in one is the neighbour's name in
    // the other, so a caption table copied without changing its links would fail.
    const Case cases[] = {{poultryInstance(), "JchPti", "Птичник"},
                          {livestockInstance(), "jchHor", "Жив. комплекс"}};
    for (const Case& c : cases) {
        for (const StripLabel& l : c.instance.stripLabels) {
            const std::string caption = l.caption;
            if (caption != "Птичник" && caption != "Жив. комплекс") continue;
            if (caption == c.ownName) {
                EXPECT_EQ(l.opens, c.inputCell) << l.name;
            } else {
                // The neighbour's name has to be there as a plain caption: an empty reference
                // means a click opens nothing.
                EXPECT_EQ(l.opens, "") << l.name;
            }
        }
    }
}
