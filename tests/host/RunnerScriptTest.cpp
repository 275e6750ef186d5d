#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "host/RunnerScript.h"

namespace {

using Kind = host::ScriptCommand::Kind;

TEST(RunnerScript, ReadsEveryCommandWithItsLineNumber) {
    int errors = -1;
    host::RunnerScript script = host::RunnerScript::parse(
        "# warm up\n"
        "frames 30\r\n"
        "\n"
        "  touch name loginButton\n"
        "touch tags 10/-3/5\n"
        "back\n"
        "type  two  spaces \n"
        "delete\n"
        "return\n"
        "background\n"
        "foreground\n"
        "stop\n",
        &errors);

    EXPECT_EQ(errors, 0);
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].kind, Kind::Frames);
    EXPECT_EQ(c[0].frames, 30);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::TouchName);
    EXPECT_EQ(c[1].name, "loginButton");
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].kind, Kind::TouchTags);
    EXPECT_EQ(c[2].tags, (std::vector<int>{10, -3, 5}));
    EXPECT_EQ(c[3].kind, Kind::Back);
    EXPECT_EQ(c[4].kind, Kind::Type);
    EXPECT_EQ(c[4].text, " two  spaces ");  // typed as written after the one separating blank
    EXPECT_EQ(c[5].kind, Kind::Delete);
    EXPECT_EQ(c[6].kind, Kind::Return);
    EXPECT_EQ(c[7].kind, Kind::Background);
    EXPECT_EQ(c[8].kind, Kind::Foreground);
    EXPECT_EQ(c[9].kind, Kind::Stop);
}

TEST(RunnerScript, SkipsLinesItCannotReadAndSaysWhich) {
    const char* bad[] = {
        "frames",        "frames -1",    "frames 3x",  "frames 99999999999", "touch", "touch name", "touch tags 1//2",
        "touch tags 1/", "touch tags a", "touch id 3", "back now",           "type",  "jump"};
    std::string text;
    for (const char* line : bad) text += std::string(line) + "\n";
    text += "stop\n";

    engine::LogCapture log;
    int errors = 0;
    host::RunnerScript script = host::RunnerScript::parse(text, &errors);

    EXPECT_EQ(errors, static_cast<int>(std::size(bad)));
    ASSERT_EQ(script.commands().size(), 1u);
    EXPECT_EQ(script.commands()[0].kind, Kind::Stop);
    EXPECT_TRUE(log.contains("script line 13 not understood"));
}

TEST(RunnerScript, ReadsCallsWithTheirArgumentsAndWaitsWithTheirLimits) {
    int errors = -1;
    host::RunnerScript script = host::RunnerScript::parse(
        "call showBattleLayer 0 -2\n"
        "call showBattleBaseLayer\n"
        "wait name stage_button\n"
        "wait name battle 90\n"
        "call\n"
        "call open x\n"
        "wait name\n"
        "wait tags 1/2\n"
        "wait name a 0\n"
        "wait name a 5 6\n",
        &errors);
    EXPECT_EQ(errors, 6);
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::Call);
    EXPECT_EQ(c[0].name, "showBattleLayer");
    EXPECT_EQ(c[0].tags, (std::vector<int>{0, -2}));
    EXPECT_TRUE(c[1].tags.empty());
    EXPECT_EQ(c[2].kind, Kind::WaitName);
    EXPECT_EQ(c[2].frames, host::ScriptCommand::kDefaultWaitFrames);
    EXPECT_EQ(c[3].name, "battle");
    EXPECT_EQ(c[3].frames, 90);
}

TEST(RunnerScript, AMissingFileIsRefused) {
    host::RunnerScript script;
    engine::LogCapture log;
    EXPECT_FALSE(host::RunnerScript::load("/nonexistent/script.txt", &script));
    EXPECT_TRUE(script.empty());
}

}  // namespace
