/*
 * Covers a clock whose time moves only when a test moves it, and the logging helpers. The clock
 * tests put a real thread to sleep on manual time and keep one order: wait until the sleeper is
 * counted, advance or interrupt, then join. Skipping the first wait could let time move before the
 * sleeper has set its deadline. The log tests capture an assertion's line and compare the text
 * formatter with snprintf.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

TEST(ManualClock, ASleeperWakesOnlyWhenTimeReachesItsDeadline) {
    engine::ManualClock clock(0.0);
    // Makes engine::clock() return the manual clock for this scope. It is declared after the
    // clock, so it is destroyed before it.
    engine::ScopedClock scope(clock);
    std::atomic<bool> woke{false};
    std::thread sleeper([&] {
        engine::clock().sleepFor(61.0);
        woke = true;
    });
    ASSERT_TRUE(clock.waitForSleepers(1));
    clock.advance(60.0);
    // Real time, giving a sleeper that woke too early, at 60 of 61 seconds, the chance to show it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(woke);
    clock.advance(1.0);
    sleeper.join();
    EXPECT_TRUE(woke);
    EXPECT_DOUBLE_EQ(engine::clock().now(), 61.0);
}

TEST(ManualClock, InterruptWakesSleepersEarly) {
    engine::ManualClock clock(0.0);
    std::thread sleeper([&] { clock.sleepFor(1000.0); });
    ASSERT_TRUE(clock.waitForSleepers(1));
    clock.interrupt();
    sleeper.join();
    EXPECT_EQ(clock.sleepers(), 0);
}

// A woken sleeper counts again only once its wake-up's work is done and it
// sleeps anew, so waiting for the count never reads that work half done.
TEST(ManualClock, ASleeperCountsAgainOnlyAfterItsWakeUpsWorkIsDone) {
    engine::ManualClock clock(0.0);
    std::atomic<bool> release{false};
    std::atomic<int> rounds{0};
    std::thread loop([&] {
        for (int i = 0; i < 2; ++i) {
            clock.sleepFor(10.0);
            while (!release) std::this_thread::yield();
            ++rounds;
        }
    });
    ASSERT_TRUE(clock.waitForSleepers(1));
    clock.advance(10.0);
    EXPECT_EQ(clock.sleepers(), 0) << "due, though it may not have run yet";
    // The thread is still held by release and cannot sleep again, so this wait has to time out.
    EXPECT_FALSE(clock.waitForSleepers(1, 0.05));
    release = true;
    ASSERT_TRUE(clock.waitForSleepers(1));
    // The increment comes before the next sleep, so a counted sleeper means round one is complete.
    EXPECT_EQ(rounds, 1);
    clock.advance(10.0);
    loop.join();
    EXPECT_EQ(rounds, 2);
}

TEST(Log, AssertionLineNamesFileFunctionAndLineAndExecutionGoesOn) {
    engine::LogCapture capture;
    bool reached = false;
    ENGINE_ASSERT(1 == 2);
    reached = true;
    EXPECT_TRUE(reached);
    ASSERT_EQ(capture.lines().size(), 1u);
    const engine::LogLine line = capture.lines()[0];
    EXPECT_EQ(line.priority, engine::LogPriority::Error);
    // Only a substring is matched, so a directory before the file name and the line number after
    // it are left open. TestBody is the method that the TEST macro defines.
    EXPECT_NE(line.text.find("ClockLogTest.cpp function:TestBody line:"), std::string::npos);
}

namespace {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <class... Args>
void expectAsPrintfWrites(const char* format, Args... args) {
    // Must exceed the longest text compared, 301 characters here, because the string below is
    // built from the full length that snprintf reports.
    char written[1024];
    const int length = std::snprintf(written, sizeof written, format, args...);
    ASSERT_GE(length, 0);
    EXPECT_EQ(engine::formatText(format, args...), std::string(written, static_cast<std::size_t>(length))) << format;
}
#pragma GCC diagnostic pop
}  // namespace

TEST(Log, FormattedTextIsWhatPrintfWritesForPlainAndOtherFormats) {
    const std::string longName(300, 'n');
    const char* none = nullptr;
    expectAsPrintfWrites("%d", 7);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int.
    expectAsPrintfWrites("Animal_frame_%d.png", -2147483647 - 1);
    expectAsPrintfWrites("%s-%d%%", "x", 2147483647);
    expectAsPrintfWrites("%s", none);
    expectAsPrintfWrites("%%%s%%", "");
    expectAsPrintfWrites("");
    expectAsPrintfWrites("%.2f/%5d", 1.005, 42);
    // Past the one-pass buffer, as plain text and through printf.
    expectAsPrintfWrites("%s%d", longName.c_str(), 1);
    expectAsPrintfWrites("%3s%d", longName.c_str(), 1);
    // Widths 255 and 256 test both sides of the point where a 256-byte buffer with its terminator
    // is just full.
    expectAsPrintfWrites("%255s", "x");
    expectAsPrintfWrites("%256s", "x");
}
