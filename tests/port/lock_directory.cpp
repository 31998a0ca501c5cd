// The serial tests take their lock files in a directory of their own, never in /var/lock:
// every component on the shared system layer is pointed at it before the first test runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "port/posix/sys.h"

namespace {

class TestLockDirectory : public ::testing::Environment {
  public:
    void SetUp() override {
        char dir[] = "/tmp/dz_serial_locks_XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
        m_before = dz::serial::posix::defaultSys().lockDirectory();
        dz::serial::posix::defaultSys().setLockDirectory(m_dir);
    }
    void TearDown() override {
        dz::serial::posix::defaultSys().setLockDirectory(m_before);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

  private:
    std::string m_dir;
    std::string m_before;
};

[[maybe_unused]] ::testing::Environment* const kLockDirectory =
    ::testing::AddGlobalTestEnvironment(new TestLockDirectory);

}  // namespace
