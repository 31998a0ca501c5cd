// The title clock's text, in fixed time zones set through TZ.
#include "app/local_clock.h"

#include <gtest/gtest.h>

#include <QTime>
#include <cstdlib>
#include <string>

using dz::app::localTimeOfDay;

namespace {

class LocalClock : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved = tz, hadTz = true;
    }
    void TearDown() override {
        if (hadTz)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved;
    bool hadTz = false;
};

TEST_F(LocalClock, ShowsTheLocalTimeOfDayWithTwoDigitsEach) {
    struct Case {
        const char* zone;
        std::time_t moment;
        const char* text;
    } const cases[] = {
        {"UTC0", 0, "00:00:00"},
        {"UTC0", 86399, "23:59:59"},
        {"UTC0", 9 * 3600 + 5 * 60 + 7, "09:05:07"},
        {"CET-1", 0, "01:00:00"},
        // West of Greenwich the day before: 02:01:01 UTC is 23:01:01 local.
        {"<-03>3", 2 * 3600 + 61, "23:01:01"},
        {"<+0530>-5:30", 0, "05:30:00"},
    };
    for (const Case& c : cases) {
        setenv("TZ", c.zone, 1);
        EXPECT_EQ(localTimeOfDay(c.moment), c.text) << c.zone << " at " << c.moment;
    }
}

// The zone is read on every call: a change while the program runs shows at the next tick.
TEST_F(LocalClock, FollowsAChangeOfTimeZone) {
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(localTimeOfDay(3600), "01:00:00");
    setenv("TZ", "EET-2", 1);
    EXPECT_EQ(localTimeOfDay(3600), "03:00:00");
}

// Now is what Qt's own clock says, unless a second ends between the readings.
TEST_F(LocalClock, NowAgreesWithQtsLocalTime) {
    const QString before = QTime::currentTime().toString("hh:mm:ss");
    const std::string now = localTimeOfDay();
    const QString after = QTime::currentTime().toString("hh:mm:ss");
    EXPECT_TRUE(now == before.toStdString() || now == after.toStdString())
        << now << " not between " << before.toStdString() << " and " << after.toStdString();
}

}  // namespace
