// The window's readings log: a CSV line per polling cycle through the one readings writer,
// empty cells for what did not come, and a failed write that stops the log, not the tool.
#include "model/readings_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "model_fixture.h"

using namespace dz::test;
using namespace dz::device;

namespace {

constexpr uint32_t kPlainFw = 0x80000300;  // irradiance, 3 live registers

LocalTimestamp noon() {
    LocalTimestamp t;
    t.year = 2026;
    t.month = 12;
    t.day = 13;
    t.hour = 12;
    t.utcOffsetMinutes = 60;
    return t;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

struct LogRig {
    ModelRig rig;
    FormMainModel* model = nullptr;

    LogRig() {
        model = &rig.start();
        rig.connectAs(kPlainFw);
    }
    void attach(ReadingsLog& log) { model->engine.tap.add(log); }
    // Polling ticks until the live read is out; the identity read on the way is answered.
    void untilLiveRead() {
        for (int i = 0; i < 20; ++i) {
            const size_t mark = rig.sentCount();
            rig.pollTick();
            if (rig.sentCount() == mark) continue;
            if (rig.last() == hex(readRequest(1, 0x100, 3))) return;
            if (rig.last() == hex(readRequest(1, 0x8000, 4)))
                rig.answerIdentity(kPlainFw);
            else
                rig.letRequestFail();
        }
        FAIL() << "no live read";
    }
    void answeredCycle(uint16_t irradiance) {
        untilLiveRead();
        rig.answer(readReply(1, {irradiance, 100, 0x00FF}));
    }
};

TEST(ReadingsLog, HeaderThenALinePerCycleEmptyCellsForWhatDidNotCome) {
    LogRig r;
    std::ostringstream out;
    ReadingsLog log(*r.model, out, noon);
    r.attach(log);
    r.answeredCycle(815);
    r.untilLiveRead();
    r.rig.letRequestFail();
    r.answeredCycle(820);

    // Time, the two readings of the live read, then the status bits this device has.
    EXPECT_EQ(out.str(),
              "time,Irrad [W/m2],PT100 t [°C],Cal.,NV par.,Dig. inp.,PT100,An. out.,Wdg.\n"
              "2026-12-13T12:00:00.000+01:00,815,25.00,OK,OK,OPEN,OK,OK,FAIL\n"
              "2026-12-13T12:00:00.000+01:00,,,,,,,,\n"
              "2026-12-13T12:00:00.000+01:00,820,25.00,OK,OK,OPEN,OK,OK,FAIL\n");
    EXPECT_EQ(log.lines(), 3u);
}

// With its field shown the window reads the internal temperature in every cycle: the log has
// its column and its value, empty only in a cycle where it did not come.
TEST(ReadingsLog, TheInternalTemperatureTheWindowReadsIsLogged) {
    LogRig r;
    r.model->c.ReadingSlots[r.model->SlotInternalTemp]->setVisible(true);
    std::ostringstream out;
    ReadingsLog log(*r.model, out, noon);
    r.attach(log);
    r.answeredCycle(815);
    r.rig.pollTick();
    ASSERT_EQ(r.rig.last(), hex(readRequest(1, 0x8801, 1)));
    r.rig.answer(readReply(1, {0xFFF6}));
    r.answeredCycle(816);
    r.rig.pollTick();
    ASSERT_EQ(r.rig.last(), hex(readRequest(1, 0x8801, 1)));
    r.rig.letRequestFail();
    EXPECT_EQ(out.str(),
              "time,Irrad [W/m2],PT100 t [°C],Internal t [°C],Cal.,NV par.,Dig. inp.,PT100,"
              "An. out.,Wdg.\n"
              "2026-12-13T12:00:00.000+01:00,815,25.00,-2.50,OK,OK,OPEN,OK,OK,FAIL\n"
              "2026-12-13T12:00:00.000+01:00,816,25.00,,OK,OK,OPEN,OK,OK,FAIL\n");
}

// Every column is one the window's cycle reads: a fully answered cycle leaves no cell empty,
// on every family.
TEST(ReadingsLog, AnsweredCyclesLeaveNoCellEmpty) {
    const uint32_t firmwares[] = {kPlainFw,   0x80200100, 0x80120000, 0x91000100,
                                  0x95000100, 0x97000100, 0x98000100};
    for (uint32_t fw : firmwares) {
        ModelRig rig;
        FormMainModel& m = rig.start();
        rig.connectAs(fw);
        std::ostringstream out;
        ReadingsLog log(m, out, noon);
        m.engine.tap.add(log);
        for (int i = 0; i < 40 && log.lines() == 0; ++i) {
            const size_t mark = rig.sentCount();
            rig.pollTick();
            if (rig.sentCount() == mark) continue;
            const auto& req = rig.port.lastWritten();
            const uint16_t start = uint16_t(req[2] << 8 | req[3]);
            if (req[1] != 3) {
                rig.letRequestFail();
                continue;
            }
            if (start == 0x8000) {
                rig.answerIdentity(fw);
                continue;
            }
            rig.answer(readReply(1, std::vector<uint16_t>(req[5], 0x0011)));
        }
        m.engine.tap.remove(log);
        const auto lines = linesOf(out.str());
        ASSERT_EQ(lines.size(), 2u) << std::hex << fw;
        const std::string& line = lines[1];
        EXPECT_EQ(line.find(",,"), std::string::npos) << std::hex << fw << ": " << lines[0] << "\n"
                                                     << line;
        EXPECT_NE(line.back(), ',') << std::hex << fw << ": " << line;
    }
}

TEST(ReadingsLog, AFullDiskStopsTheLogWithItsReasonAndPollingGoesOn) {
    LogRig r;
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    ReadingsLog log(*r.model, full, noon);
    std::vector<std::string> failures;
    log.onFailure = [&](const std::string& why) { failures.push_back(why); };
    r.attach(log);
    r.answeredCycle(815);
    EXPECT_TRUE(log.failed());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(failures[0].empty());
    // Later cycles neither write nor report again; the tool polls on.
    r.answeredCycle(816);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(r.model->connected());
    EXPECT_EQ(r.model->c.ReadingSlots[r.model->SlotIrradiance]->text(), "816");
}

TEST(ReadingsLog, AFileThatWentAwayStopsTheLog) {
    LogRig r;
    std::ostringstream out;
    ReadingsLog log(*r.model, out, noon);
    bool gone = false;
    log.fileProblem = [&] {
        return gone ? std::string("the directory was removed") : std::string();
    };
    r.attach(log);
    r.answeredCycle(815);
    EXPECT_FALSE(log.failed());
    gone = true;
    r.answeredCycle(816);
    EXPECT_TRUE(log.failed());
    EXPECT_EQ(log.error(), "the directory was removed");
    const size_t written = out.str().size();
    r.answeredCycle(817);
    EXPECT_EQ(out.str().size(), written);
}

TEST(ReadingsLog, DisconnectWritesTheCycleStillWaitingForItsLastRead) {
    LogRig r;
    // With the internal temperature shown, a cycle ends with its read after the live read.
    r.model->c.ReadingSlots[r.model->SlotInternalTemp]->setVisible(true);
    std::ostringstream out;
    ReadingsLog log(*r.model, out, noon);
    r.attach(log);
    r.answeredCycle(815);
    EXPECT_EQ(log.lines(), 0u);
    log.finish();
    EXPECT_EQ(log.lines(), 1u);
    EXPECT_NE(linesOf(out.str()).at(1).find(",815,"), std::string::npos);
}

}  // namespace
