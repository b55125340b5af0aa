// A folder that two users share, and a link one of them plants there: the other's run must never
// write through it. The test process runs as root and plays both users in child processes (the
// planter and the user whose run writes, both of one group); the link points at a file of the
// second user outside the share, which must stay as it was.
#pragma once

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace planted_link {

constexpr uid_t kPlanter = 65534, kUser = 65533;
constexpr gid_t kGroup = 65534;

// The two kinds of shared folder: world-writable with the sticky bit, and a group folder whose
// new files take its group.
struct Shared_Folder {
    const char *what;
    mode_t mode;
};
inline const std::vector<Shared_Folder> &shared_folders() {
    static const std::vector<Shared_Folder> kinds = {{"sticky folder 1777", 01777}, {"group folder 2775", 02775}};
    return kinds;
}

// Runs fn in a child process as the user uid of the shared group; true when fn returned true.
inline bool as_user(uid_t uid, const std::function<bool()> &fn) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(kGroup, kGroup, kGroup) != 0 || setresuid(uid, uid, uid) != 0)
            _exit(90);
        // the child never returns into the test program, whatever fn throws
        bool ok = false;
        try {
            ok = fn();
        } catch (...) { _exit(92); }
        _exit(ok ? 0 : 1);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    return WIFEXITED(ws) && WEXITSTATUS(ws) == 0;
}

inline std::string read_all(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A symbolic link `name` in the share to target, made by the planter; false where it failed.
inline bool plant(const std::string &share, const std::string &name, const std::string &target) {
    return as_user(kPlanter, [&] { return symlink(target.c_str(), (share + "/" + name).c_str()) == 0; });
}

// A file of the planter's in the share.
inline bool plant_file(const std::string &share, const std::string &name, const std::string &text) {
    return as_user(kPlanter, [&] {
        std::ofstream f(share + "/" + name, std::ios::binary);
        f << text;
        return static_cast<bool>(f);
    });
}

// The case of one shared folder: the share, and the user's own file outside it that the links
// point at.
struct Share {
    std::string share, target;
};

constexpr const char *kTargetText = "the user's own file\n";

// For each kind of shared folder: a fresh share (owned by root, of the shared group) with
// prepare(share) run as root (the files the user's run starts from, given to the user), the user's
// file outside it, then plant(share, target) as the planter and run(share) as the user; afterwards
// the user's file holds what it held and is still a regular file. Skipped unless the test runs as
// root in a folder both users can reach.
inline void expect_nothing_written_through(const std::string &tag,
                                           const std::function<void(const std::string &share)> &prepare,
                                           const std::function<bool(const Share &)> &plant_links,
                                           const std::function<void(const std::string &share)> &run) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    const std::string base = test_support::make_temp_dir("planted_" + tag);
    chmod(base.c_str(), 0755);
    if (!as_user(kUser, [&] {
            struct stat st;
            return stat((base + "/.reach").c_str(), &st) != 0 && errno == ENOENT;
        }))
        GTEST_SKIP() << "the test folder cannot be reached by another user";
    int n = 0;
    for (const Shared_Folder &kind : shared_folders()) {
        SCOPED_TRACE(kind.what);
        const std::string share = base + "/share" + std::to_string(n), home = base + "/home" + std::to_string(n);
        ++n;
        ASSERT_EQ(mkdir(share.c_str(), 0700), 0);
        ASSERT_EQ(chown(share.c_str(), 0, kGroup), 0);
        ASSERT_EQ(chmod(share.c_str(), kind.mode), 0);
        ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
        ASSERT_EQ(chown(home.c_str(), kUser, kGroup), 0);
        const std::string target = home + "/own.txt";
        {
            std::ofstream f(target, std::ios::binary);
            f << kTargetText;
        }
        ASSERT_EQ(chown(target.c_str(), kUser, kGroup), 0);
        ASSERT_EQ(chmod(target.c_str(), 0644), 0);
        if (prepare) prepare(share);
        ASSERT_TRUE(plant_links(Share{share, target})) << "the planter could not plant";
        (void)as_user(kUser, [&] {
            run(share);
            return true;
        });
        struct stat st;
        ASSERT_EQ(lstat(target.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(read_all(target), kTargetText) << "written through a link planted in the share";
    }
}

}  // namespace planted_link
