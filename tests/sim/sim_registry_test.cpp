// The per-user directory of announced ports.
#include "tools/sim/sim_registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using namespace dz::sim;
namespace fs = std::filesystem;

namespace {

// A scratch directory removed at the end.
struct TempDir {
    TempDir() {
        char name[] = "/tmp/dz-sim-test-XXXXXX";
        path = ::mkdtemp(name);
    }
    // remove_all deletes the whole tree, including the links the tests plant, and does not follow
    // those links out of the tree.
    ~TempDir() { fs::remove_all(path); }
    std::string path;
};

TEST(Registry, DirectoryFromTheEnvironment) {
    // With a runtime directory the path goes under it; a null or empty one falls back to a per-uid
    // directory in /tmp, so uid 7 gives /tmp/dazaderi-7/ports.
    EXPECT_EQ(portsDirectory("/run/user/1000", 1000), "/run/user/1000/dazaderi/ports");
    EXPECT_EQ(portsDirectory(nullptr, 1000), "/tmp/dazaderi-1000/ports");
    EXPECT_EQ(portsDirectory("", 7), "/tmp/dazaderi-7/ports");
}

TEST(Registry, DirectoriesArePrivateAndNotRedirected) {
    TempDir base;
    std::string error;
    const std::string dir = base.path + "/dazaderi/ports";
    // Neither level exists yet, so this call has to create the parent dazaderi directory as well
    // as ports.
    ASSERT_TRUE(ensurePrivateDirectory(dir, error)) << error;
    for (const std::string& d : {base.path + "/dazaderi", dir}) {
        struct stat st {};
        ASSERT_EQ(::lstat(d.c_str(), &st), 0);
        // lstat looks at each entry itself rather than at anything it might point to, and both
        // levels must have exactly 0700 as their permission bits.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    ::chmod(dir.c_str(), 0755);
    // When the directory already exists with looser bits, the call still succeeds and narrows them
    // back to 0700.
    EXPECT_TRUE(ensurePrivateDirectory(dir, error)) << error;  // made private again
    struct stat st {};
    ::lstat(dir.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A link planted where our directory belongs is refused, not followed.
    fs::create_directory(base.path + "/elsewhere");
    // dazaderi-9 is a link to a real directory, so following it would build ports inside
    // elsewhere; the call must fail and leave elsewhere empty instead.
    fs::create_directory_symlink(base.path + "/elsewhere", base.path + "/dazaderi-9");
    EXPECT_FALSE(ensurePrivateDirectory(base.path + "/dazaderi-9/ports", error));
    EXPECT_NE(error.find("is not a directory of this user"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(base.path + "/elsewhere/ports"));
}

TEST(Registry, StaleLinksGoOthersStay) {
    TempDir dir;
    // A pid that surely is gone: a child that has been reaped.
    const pid_t child = ::fork();
    // _exit skips the atexit handlers and test teardown that the child inherited from the test
    // process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string live = std::to_string(::getpid());
    const std::string dead = std::to_string(child);
    fs::create_symlink("/dev/null", dir.path + "/sim-stats-" + dead);        // owner gone
    fs::create_symlink("/dev/no-such-pty", dir.path + "/sim-wind-" + live);  // target gone
    fs::create_symlink("/dev/null", dir.path + "/sim-air-" + live);          // alive
    fs::create_symlink("/dev/null", dir.path + "/ttyUSB-" + dead);           // not ours
    fs::create_symlink("/dev/null", dir.path + "/sim-x-12ab");               // not ours
    // Only sim-<name>-<pid> links are candidates; stats goes because its pid is gone and wind goes
    // because its target is missing, which gives 2, while ttyUSB and the non-numeric suffix are
    // left alone.
    EXPECT_EQ(removeStaleLinks(dir.path), 2);
    EXPECT_FALSE(fs::is_symlink(dir.path + "/sim-stats-" + dead));
    EXPECT_FALSE(fs::is_symlink(dir.path + "/sim-wind-" + live));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/sim-air-" + live));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/ttyUSB-" + dead));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/sim-x-12ab"));
}

// The destructor removes the link the registration made; remove() leaves a link at that name once
// it points somewhere else.
TEST(Registry, LinkMadeAndRemovedButNotSomeoneElses) {
    TempDir dir;
    std::string error;
    {
        PortRegistration reg;
        ASSERT_TRUE(reg.create(dir.path, "sim-air-42", "/dev/null", error)) << error;
        EXPECT_EQ(fs::read_symlink(dir.path + "/sim-air-42"), "/dev/null");
    }
    EXPECT_FALSE(fs::is_symlink(dir.path + "/sim-air-42"));

    PortRegistration reg;
    ASSERT_TRUE(reg.create(dir.path, "sim-air-43", "/dev/null", error));
    fs::remove(dir.path + "/sim-air-43");
    // The new link points at /dev/zero instead of the registered /dev/null, so remove() must treat
    // it as someone else's.
    fs::create_symlink("/dev/zero", dir.path + "/sim-air-43");  // replaced meanwhile
    reg.remove();
    EXPECT_TRUE(fs::is_symlink(dir.path + "/sim-air-43"));
}

}  // namespace
