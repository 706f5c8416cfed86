#include <gtest/gtest.h>

#include "common/dialogs.h"
#include "support/recording_dialogs.h"

namespace zaryanka {
namespace {

TEST(DisplayText, TurnsTheLineFeedCarriageReturnPairIntoOneBreak) {
    EXPECT_EQ(displayText("a\n\rb"), "a\nb");
    EXPECT_EQ(displayText("a\rb"), "a\nb");  // a carriage return alone
    // Each pair counts once, so four control characters give two breaks, not four.
    EXPECT_EQ(displayText("a\n\r\n\rb"), "a\n\nb");
    EXPECT_EQ(displayText("a \n\r  b "), "a \n  b ");  // blanks stay
}

TEST(RecordingDialogs, KeepsKindAndExactText) {
    RecordingDialogs d;
    std::string seen;
    d.onShow = [&](const RecordedMessage& m) { seen = m.text; };
    d.warning("x\n\ry");
    d.error("e");
    ASSERT_EQ(d.messages.size(), 2u);
    EXPECT_EQ(d.messages[0], (RecordedMessage{MessageKind::Warning, "x\n\ry"}));
    EXPECT_EQ(d.messages[1].kind, MessageKind::Error);
    // The hook runs per message, so the second text has overwritten the first.
    EXPECT_EQ(seen, "e");
    EXPECT_STREQ(messageCaption(MessageKind::Error), "Error");
}

}  // namespace
}  // namespace zaryanka
