#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>

namespace qv::test {

// The superuser may read anything, so while this lives a test that runs as one is somebody else. That one is given the
// folders named, with all that is in them, so that only their modes stand in the way.
class OrdinaryUser {
public:
    explicit OrdinaryUser(std::initializer_list<std::filesystem::path> given = {}) {
        if (getuid() == 0) {
            for (const std::filesystem::path& folder : given) handOver(folder);
        }
        EXPECT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    ~OrdinaryUser() { EXPECT_EQ(seteuid(getuid()), 0); }

private:
    static constexpr uid_t kNobody = 65534;

    static void handOver(const std::filesystem::path& folder) {
        EXPECT_EQ(lchown(folder.c_str(), kNobody, kNobody), 0) << folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
        }
    }
};

}  // namespace qv::test
