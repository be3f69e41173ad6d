#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace qv::test {

namespace read_only {

constexpr int kNoViewOfItsOwn = 77;

// Gives this process a view of the disks of its own, in which the folder lies on a read-only one. That takes the
// superuser, or else a user namespace.
inline bool seeFolderReadOnly(const std::filesystem::path& folder) {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (user != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
        std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

}  // namespace read_only

// Runs `action` in a child process that finds the folder on a read-only disk, and gives back what it answered. Nothing
// where this machine lets no process have such a view of its own.
inline std::optional<std::string> onReadOnlyDisk(const std::filesystem::path& folder,
                                                 const std::function<std::string()>& action) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (!read_only::seeFolderReadOnly(folder)) _exit(read_only::kNoViewOfItsOwn);
        const std::string answer = action();
        const bool told = write(ends[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(told ? 0 : 1);
    }
    close(ends[1]);
    std::string answer;
    char part[256];
    for (ssize_t got; (got = read(ends[0], part, sizeof part)) > 0;) answer.append(part, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == read_only::kNoViewOfItsOwn) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed";
    return answer;
}

}  // namespace qv::test
