// What the port box may complete a typed path to: only ports the system has at that moment,
// and a pick selects the port from a list read anew.
#include <gtest/gtest.h>

#include "model_fixture.h"

namespace dz::test {
namespace {

const device::PortEntry kGone{"/run/user/0/dazaderi/ports/sim-bus-18543",
                              "/dev/pts/2 (sim-bus-18543)"};
const device::PortEntry kNew{"/run/user/0/dazaderi/ports/sim-bus-20001",
                             "/dev/pts/2 (sim-bus-20001)"};
const device::PortEntry kUsb{"/dev/ttyUSB0", "/dev/ttyUSB0"};

TEST(PortCompletion, OnlyPortsThereNowAreOffered) {
    ModelRig rig;
    rig.ports = {kGone, kUsb};
    auto& m = rig.start();
    ASSERT_EQ(m.c.ComboBoxComPort.items().size(), 2u);
    rig.ports = {kUsb, kNew};  // the list in the box is now stale
    EXPECT_EQ(m.PortCompletions("/dev/pts/2"), std::vector<std::string>{kNew.display});
    EXPECT_EQ(m.PortCompletions("/dev/tty"), std::vector<std::string>{kUsb.display});
    EXPECT_TRUE(m.PortCompletions("/dev/pts/3").empty());
    EXPECT_TRUE(m.PortCompletions("").empty());
}

TEST(PortCompletion, APickSelectsThePortFromAFreshList) {
    ModelRig rig;
    rig.ports = {kGone};
    auto& m = rig.start();
    m.c.ComboBoxComPort.setText("/dev/pts/2");
    rig.ports = {kUsb, kNew};
    m.ComboBoxComPortComplete(kNew.display);
    EXPECT_EQ(m.c.ComboBoxComPort.itemIndex(), 1);
    EXPECT_EQ(m.c.ComboBoxComPort.text(), kNew.display);
    EXPECT_EQ(m.PortPath, kNew.path);

    // Gone between the offer and the pick: the typed text stands, nothing is selected.
    m.c.ComboBoxComPort.setText("/dev/pts/2");
    rig.ports = {kUsb};
    m.ComboBoxComPortComplete(kNew.display);
    EXPECT_EQ(m.c.ComboBoxComPort.itemIndex(), -1);
    EXPECT_EQ(m.c.ComboBoxComPort.text(), "/dev/pts/2");
}

}  // namespace
}  // namespace dz::test
