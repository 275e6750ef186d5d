// Transport log lines: built only when kept, and masked when they are.

#include <gtest/gtest.h>

#include <string>

#include "Network/NetCodec.h"
#include "TransportFixture.h"
#include "engine/base/Log.h"

namespace {

// The default sink (no capture) at a threshold, restored afterwards.
class DefaultSinkAt {
public:
    explicit DefaultSinkAt(engine::LogPriority threshold)
        : _previousSink(engine::setLogSink({})), _previousThreshold(engine::defaultSinkThreshold()) {
        engine::setDefaultSinkThreshold(threshold);
    }
    ~DefaultSinkAt() {
        engine::setDefaultSinkThreshold(_previousThreshold);
        engine::setLogSink(std::move(_previousSink));
    }

private:
    engine::LogSink _previousSink;
    engine::LogPriority _previousThreshold;
};

}  // namespace

TEST(NetLog, ALineBelowTheThresholdIsNeverBuiltWhileAKeptOneIsBuiltOnce) {
    int built = 0;
    auto text = [&] {
        ++built;
        return maskCredentials(R"({"pwd":"p"})");
    };
    {
        DefaultSinkAt quiet(engine::LogPriority::Info);
        NETLOG(text());
        NETTRACE(text());
        EXPECT_EQ(built, 0) << "dropped lines were formatted";
        EXPECT_FALSE(engine::logKept(engine::LogPriority::Debug));
        EXPECT_TRUE(engine::logKept(engine::LogPriority::Info));
    }
    {
        DefaultSinkAt quiet(engine::LogPriority::Error);
        engine::LogCapture log;  // a sink takes every priority
        NETLOG(text());
        NETTRACE(text());
        EXPECT_EQ(built, 2);
        EXPECT_EQ(log.count(R"({"pwd":"***"})"), 2u);
    }
}

TEST(NetLog, TheSendLineOfAKeptRequestMasksEveryCredential) {
    engine::LogCapture log;
    Loopback lo;
    lo.connect();
    lo.login();
    const std::string secrets[] = {"s-pwd", "s-token", "s-gm", "s-receipt", "s-signature", "s-password", "s-check"};
    lo.send(2008, R"({"pwd":"s-pwd","token":"s-token","gm_login_str":"s-gm","receipt":"s-receipt",)"
                  R"("signature":"s-signature","password":"s-password","checkcodeandroid":"s-check","lang":1})");
    ASSERT_TRUE(lo.waitQueued(2008));
    const std::string all = log.joined();
    std::size_t sendLine = all.find(R"("lang":1)");
    ASSERT_NE(sendLine, std::string::npos) << "the request was not logged";
    for (const std::string& secret : secrets) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    EXPECT_NE(all.find(R"({"pwd":"***","token":"***","gm_login_str":"***","receipt":"***",)"
                       R"("signature":"***","password":"***","checkcodeandroid":"***","lang":1})"),
              std::string::npos);
    EXPECT_EQ(all.find("secret"), std::string::npos) << "the login's password was logged";
}
