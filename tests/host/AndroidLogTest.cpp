/*
 * Logs through the host's Android functions and reads the lines back with LogCapture, checking
 * priority, tag, formatted text and order.
 */
#include <gtest/gtest.h>

#include "host/AndroidLog.h"

namespace {

TEST(AndroidLog, LinesReachTheEngineLogWithTheirPriorityAndTag) {
    // Priorities 0 and 8 lie outside the mapped levels and must fall back to Info.
    struct Case {
        int priority;
        engine::LogPriority expected;
    } cases[] = {
        {2, engine::LogPriority::Verbose}, {3, engine::LogPriority::Debug}, {6, engine::LogPriority::Error},
        {7, engine::LogPriority::Fatal},   {0, engine::LogPriority::Info},  {8, engine::LogPriority::Info},
    };
    engine::LogCapture log;
    for (const Case& c : cases) host::androidLogPrint(c.priority, "main", "line %d", c.priority);
    // A null tag and text must still produce a line, with empty text.
    host::androidLogWrite(4, nullptr, nullptr);

    auto lines = log.lines();
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(lines[i].priority, cases[i].expected);
        EXPECT_EQ(lines[i].tag, "main");
        EXPECT_EQ(lines[i].text, "line " + std::to_string(cases[i].priority));
    }
    EXPECT_EQ(lines.back().text, "");
}

}  // namespace
