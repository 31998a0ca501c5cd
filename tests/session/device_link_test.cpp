// The link's verdicts on a transaction that did not end well, on a scripted port ticked by
// hand: a stop from the caller, a port that will not open again, what the attempts brought.
#include "session/device_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_fixture.h"

namespace dz::test {
namespace {

using namespace dz::device;

struct Line {
    ScriptedPort port;
    ManualTimer rxTimer;
    int ticks = 0;
    int stopAtTick = -1;  // the caller's stop holds from this tick on
    std::vector<uint8_t> reply;  // fed after each request, as the device's answer
    size_t answered = 0;
    DeviceLink link{port, rxTimer, [this](const std::function<bool()>& done, int limitMs) {
                        for (int t = 0; t < limitMs / 5; ++t) {
                            if (done()) return true;
                            if (port.written.size() > answered) {
                                answered = port.written.size();
                                port.feed(reply);
                            }
                            ++ticks;
                            link.TimerRXTimer();
                        }
                        return done();
                    }};

    Line() {
        link.stopWhen([this] { return stopAtTick >= 0 && ticks >= stopAtTick; });
        LineSettings line;
        line.port = "/dev/ttyUSB0";
        link.open(line);
    }
};

TEST(DeviceLinkEnd, AStopEndsTheWaitAndNoRequestFollowsIt) {
    Line line;  // a silent device
    line.stopAtTick = 10;
    std::vector<uint16_t> values;
    Outcome o = line.link.read(0x8000, 4, values);
    EXPECT_EQ(o.failure, Failure::Interrupted);
    EXPECT_EQ(o.message,
              "stopped while waiting for the reply to a read of 0x8000..0x8003 from address 1 "
              "at 19200 8N1 on /dev/ttyUSB0");
    EXPECT_EQ(line.ticks, 10) << "the wait ended at the stop, not after three attempts";
    ASSERT_EQ(line.port.written.size(), 1u);

    o = line.link.writeSingle(0x8007, 5);
    EXPECT_EQ(o.failure, Failure::Interrupted);
    EXPECT_EQ(o.message.rfind("stopped before a write of 5 to 0x8007", 0), 0u) << o.message;
    EXPECT_EQ(line.port.written.size(), 1u) << "a write went out after the stop";
}

TEST(DeviceLinkEnd, APortThatWillNotReopenHasGone) {
    Line line;
    // The adapter is pulled: every reopen of a silent line fails from now on.
    line.port.openSucceeds = false;
    line.port.openFailure = "/dev/ttyUSB0: No such file or directory";
    std::vector<uint16_t> values;
    const Outcome o = line.link.read(0x8000, 4, values);
    EXPECT_EQ(o.failure, Failure::Port);
    EXPECT_EQ(o.message,
              "the port /dev/ttyUSB0 went away during a read of 0x8000..0x8003 (/dev/ttyUSB0: No "
              "such file or directory); check that the adapter is plugged in, then start again");
}

TEST(DeviceLinkEnd, NamesWhatCameInsteadOfTheReply) {
    Line line;
    line.reply = readReply(1, {1, 2, 3, 4});
    line.reply.insert(line.reply.begin(), {0x00, 0xFF});
    std::vector<uint16_t> values;
    Outcome o = line.link.read(0x8000, 4, values);
    EXPECT_EQ(o.failure, Failure::BadReply);
    EXPECT_NE(o.message.find("from address 1 at 19200 8N1 on /dev/ttyUSB0: 2 bytes of noise "
                             "before each reply; check the line's termination"),
              std::string::npos)
        << o.message;

    line.reply = exceptionReply(1, 3, 4);
    o = line.link.read(0x8000, 4, values);
    EXPECT_EQ(o.failure, Failure::Exception);
    EXPECT_NE(o.message.find("with exception 4 (server device failure)"), std::string::npos)
        << o.message;
}

}  // namespace
}  // namespace dz::test
