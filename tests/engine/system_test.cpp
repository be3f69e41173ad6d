/*
 * Checks the engine's dealings with the system: encoded requests, connections, the folder for
 * saved games, the lock that keeps it to one copy, and sound. The folder tests work on real
 * temporary folders and on environment variables, which the whole process shares, and compare
 * refusals word for word. The lock tests move, replace and remove the folder under a live
 * FolderLock, and find out whether a folder is held by trying to make a second FolderLock on it. A
 * flock defined here lets one of them run as if locking were not supported.
 */
#include <arpa/inet.h>
#include <dlfcn.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "core/state/sound.h"
#include "engine/bare_stage.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/folder_lock.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/refusal.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace {

// While it is set, every lock fails as on a file system that cannot lock, as some network ones cannot.
bool locksAreUnknown = false;

}  // namespace

// Stands in for the C library's, which it calls while locks are known.
extern "C" int flock(int handle, int operation) noexcept {
    // A caller of flock looks for the reason in errno, so -1 alone would not tell it that locks
    // are not to be had.
    if (locksAreUnknown) {
        errno = ENOLCK;
        return -1;
    }
    // The program's own flock hides the C library's, so RTLD_NEXT asks for the next one in the
    // search order; calling flock by name here would call this function again without end. The
    // static keeps the result, so the search is done once.
    static const auto next = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return next(handle, operation);
}

namespace engine {

// GoogleTest finds this function through the namespace of FolderHold, so it has to stay in engine
// and not move into test.
void PrintTo(FolderHold hold, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must follow the order of the enum, and a new
    // enumerator needs its name here.
    constexpr const char* kNames[] = {"Held", "Taken", "Replaced"};
    *out << kNames[static_cast<int>(hold)];
}

namespace test {
namespace {

using Services = BareStage;

TEST_F(Services, RequestsCarryTheirPartsEncoded) {
    // The ? and = in the address come out as %3F and %3D, so cc=x stays part of the recipient and
    // does not become a field of the mail.
    system.showMailDialog("help@example.com?cc=x", "A & B", "Here's 100%: \n");
    // The empty third argument adds nothing to the address that is opened.
    system.showStorePage("https://example.com/app", "a b", "");
    EXPECT_EQ(effects, (Log{"open mailto:help@example.com%3Fcc%3Dx?subject=A%20%26%20B&body=Here%27s%20100%25%3A%20%0A",
                            "open https://example.com/app?id=a%20b"}));
}

TEST(Desktop, ConnectsOnlyWhereSomebodyListens) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, which lets the system pick a free one; getsockname then tells which
    // it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    sdl::Desktop desktop("quarvelia");
    // Bound but not yet listening, so the connection is refused.
    EXPECT_FALSE(desktop.canConnect("127.0.0.1", ntohs(address.sin_port)));
    listen(listener, 1);
    // The kernel completes the connection and keeps it in the backlog, so the test needs no accept
    // and no second thread.
    EXPECT_TRUE(desktop.canConnect("127.0.0.1", ntohs(address.sin_port)));
    close(listener);
}

// Null and empty are different settings: null removes the variable, while "" leaves it set to
// nothing.
void setOrUnset(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

// The desktop's rules say to ignore a data folder that is not given from the root, and to take the home folder's; where
// the home folder is not given from the root either, the account's own is taken, as the desktop's libraries take it.
TEST(Desktop, TakesAnEmptyOrRelativeDataHomeOrHomeForUnset) {
    // As they were, for whatever runs next in this process.
    struct Kept {
        explicit Kept(const char* name) : name(name) {
            // Copied into a string, since a later setenv may make the pointer from getenv invalid.
            // Without a value the optional stays empty, which the destructor turns back into an
            // unset variable.
            if (const char* set = std::getenv(name)) value = set;
        }
        ~Kept() { setOrUnset(name, value ? value->c_str() : nullptr); }
        const char* name;
        std::optional<std::string> value;
    };
    const Kept keptHome("HOME"), keptDataHome("XDG_DATA_HOME");
    const qv::test::TempFolder home, startedIn;
    const std::filesystem::path before = std::filesystem::current_path();
    // A relative value such as rel/xdg would be resolved from here, so a folder wrongly made from
    // one shows up in the is_empty check at the end.
    std::filesystem::current_path(startedIn.path());
    setenv("HOME", home.path().c_str(), 1);
    for (const char* dataHome : std::initializer_list<const char*>{"", "rel/xdg", "xdg", "./xdg", nullptr}) {
        setOrUnset("XDG_DATA_HOME", dataHome);
        // The closing slash is part of the check: std::filesystem holds a path with it and one
        // without it to be different.
        EXPECT_EQ(sdl::Desktop("quarvelia").documentsDirectory(), home.path() / ".local/share/quarvelia/")
            << (dataHome ? dataHome : "unset");
    }

    // The account's home folder is the user's real one, so nothing is made in it here: SDL is only told where it is.
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account && account->pw_dir && account->pw_dir[0] == '/') << "the user's account has no home folder";
    // Copied out because getpwuid returns storage that a later call may overwrite.
    const std::string accountsData = std::filesystem::path(account->pw_dir) / ".local/share";
    for (const char* odd : std::initializer_list<const char*>{nullptr, "", "rel"}) {
        setOrUnset("HOME", odd);
        // Making a Desktop sets this variable, so without clearing it the value from the round
        // before could pass for this one's.
        unsetenv("XDG_DATA_HOME");
        const sdl::Desktop desktop("quarvelia");
        EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), accountsData.c_str()) << "HOME " << (odd ? odd : "unset");
    }
    EXPECT_TRUE(std::filesystem::is_empty(startedIn.path()));
    // The working folder belongs to the whole process, so later tests would otherwise run in
    // startedIn.
    std::filesystem::current_path(before);
}

TEST(Desktop, FindsTheUsersDataOnlyInAFolderGivenFromTheRoot) {
    // The first of the three that starts with / is taken, in the order of the fields, and home and
    // account get .local/share added. With "data" and "/home/ann" the relative one is passed over,
    // which gives /home/ann/.local/share.
    struct Case {
        const char *dataHome, *home, *account;  // null where unset
        const char* found;                      // null where there is none
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/var/ann", "/data"},
        {"data", "/home/ann", "/var/ann", "/home/ann/.local/share"},
        {nullptr, "/home/ann", "", "/home/ann/.local/share"},
        {nullptr, nullptr, "/var/ann", "/var/ann/.local/share"},
        {"", "", "/var/ann", "/var/ann/.local/share"},
        {nullptr, "home/ann", "/var/ann", "/var/ann/.local/share"},
        {nullptr, nullptr, "", nullptr},
        {"", "", "", nullptr},
        {"data", "home/ann", "var/ann", nullptr},
    };
    for (const Case& c : cases) {
        // PrintToString copes with the null pointers in some rows, which must not be streamed as
        // text.
        const std::string shown = testing::PrintToString(std::tuple(c.dataHome, c.home, c.account));
        // The account's folder is handed over as a function, and an empty string from it means
        // that none is known.
        const auto find = [&] { return sdl::findDataHome(c.dataHome, c.home, [&] { return std::string(c.account); }); };
        if (c.found) {
            EXPECT_EQ(find().string(), c.found) << shown;
            continue;
        }
        try {
            // find() throws while the message is still being put together, before ADD_FAILURE
            // records anything, so a failure is recorded just where a folder comes back.
            ADD_FAILURE() << shown << " gives " << find();
        } catch (const sdl::Refusal& refusal) {
            EXPECT_EQ(std::pair(refusal.title, refusal.message),
                      std::pair(std::string("No folder for saved games"),
                                std::string("The games are saved in the home folder, but no home folder is known for "
                                            "this user.")))
                << shown;
        }
    }
}

TEST(Desktop, RefusesAFolderForSavedGamesThatCannotBeMadeOrIsNoFolder) {
    namespace fs = std::filesystem;
    // leave puts the obstacle in place before the folder is asked for. An empty dataHome makes the
    // home folder itself the data folder, so the game's folder is home/quarvelia; a null one leads
    // to .local/share below it.
    struct Case {
        const char* kind;
        const char* dataHome;  // within the home folder; unset where there is none
        std::function<void(const fs::path& folder)> leave;
    };
    const auto fileAt = [](const fs::path& at) {
        // The last case needs this, as a new home folder has no .local/share yet.
        fs::create_directories(at.parent_path());
        std::ofstream(at) << "in the way";
    };
    const Case cases[] = {
        {"a file in the way of its parent", "file", [&](const auto& folder) { fileAt(folder.parent_path()); }},
        {"a link that leads nowhere", "",
         [](const auto& folder) { fs::create_symlink(folder.parent_path() / "nowhere", folder); }},
        {"a file in its place", "", fileAt},
        {"a file in its place in the home folder's data", nullptr, fileAt},
    };
    for (const Case& c : cases) {
        const qv::test::TempFolder home;
        setenv("HOME", home.path().c_str(), 1);
        c.dataHome ? setenv("XDG_DATA_HOME", (home.path() / c.dataHome).c_str(), 1) : unsetenv("XDG_DATA_HOME");
        const fs::path folder = (c.dataHome ? home.path() / c.dataHome : home.path() / ".local/share") / "quarvelia";
        c.leave(folder);
        try {
            sdl::Desktop("quarvelia").documentsDirectory();
            ADD_FAILURE() << c.kind << " is taken for the folder";
        } catch (const sdl::Refusal& refusal) {
            EXPECT_EQ(refusal.message,
                      "The games are saved in " + folder.string() + ", but that folder cannot be made.")
                << c.kind;
        }
        // In the first case the obstacle is the parent, a regular file; in the others it stands
        // under the folder's own name. For a link, remove takes away the link and not what it
        // points to.
        fs::remove(fs::is_regular_file(folder.parent_path()) ? folder.parent_path() : folder);
        // The same path works once the obstacle is gone, so a refusal is not remembered.
        EXPECT_EQ(sdl::Desktop("quarvelia").documentsDirectory(), folder / "") << c.kind;
    }
}

TEST_F(Services, ARefusalIsToldUnderItsTitleOverTheGamesLooks) {
    const sdl::Refusal refusal("cannot", "Saved games out of reach", "The games are saved in /x, but not now.");
    sdl::tellRefusal(stage, refusal, "PNG/bg_main.png", {20, 10});
    const qv::drive::Sight seen = look();
    // An ASSERT, because the next line indexes three texts.
    ASSERT_EQ(seen.texts.size(), 3);
    const auto& [title, message, ok] = std::tie(seen.texts[0], seen.texts[1], seen.texts[2]);
    EXPECT_EQ(std::tuple(title.text, message.text, ok.text), std::tuple(refusal.title, refusal.message, "OK"));
    EXPECT_LT(title.bounds.bottom(), message.bounds.y);
    EXPECT_GT(title.size, message.size);
    EXPECT_EQ(seen.images.at(0).file, "PNG/bg_main.png");
}

TEST(FolderLock, KeepsASecondOutWhileItLastsAndIsNotInherited) {
    const qv::test::TempFolder folder;
    std::optional<sdl::FolderLock> lock(folder.path());
    // flock ties a lock to the open file and not to the process, so a second lock made in this
    // process is refused just as another copy's would be.
    EXPECT_THROW(sdl::FolderLock{folder.path()}, std::runtime_error);
    // The folder itself is locked, with no lock file in it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // Starts a child while the lock is held. Had it inherited the open folder, the lock would
    // outlast lock.reset(), since it lasts until the last copy of the handle is closed.
    FILE* browser = popen("echo started; exec cat /dev/zero", "r");
    // Waits for the child's first output, which proves that the shell is running. Between fork and
    // exec a child still has its parent's handles, even those marked to close on exec.
    std::fgetc(browser);
    lock.reset();
    EXPECT_NO_THROW(sdl::FolderLock{folder.path()});
    // Closing the pipe ends cat, which would write for ever, at its next write; pclose can then
    // collect it.
    pclose(browser);
}

// Two copies never run on one folder: where it cannot be locked, as a folder that may be written but not read cannot,
// no copy runs on it.
TEST(FolderLock, RefusesAFolderThatCannotBeOpenedAndNamesIt) {
    namespace fs = std::filesystem;
    const qv::test::TempFolder parent;
    const fs::path folder = parent.path() / "quarvelia";
    // The order matters: the second case removes the folder that the first has made.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder that may be written but not read",
         [&] {
             fs::create_directory(folder), fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
         }},
        {"no folder", [&] { fs::remove(folder); }},
    };
    for (const auto& [kind, leave] : cases) {
        leave();
        {
            // Root can read a folder whatever its mode says, so the first case needs an ordinary
            // user to be refused.
            const qv::test::OrdinaryUser user({parent.path()});
            // The second try must fail like the first, so that two copies cannot both go ahead
            // unlocked.
            for (int copy : {1, 2}) {
                try {
                    // The path is given with a closing slash, but the message names the folder
                    // without one.
                    sdl::FolderLock lock(folder / "");
                    ADD_FAILURE() << "copy " << copy << " runs on " << kind;
                } catch (const sdl::Refusal& refusal) {
                    EXPECT_EQ(
                        std::pair(refusal.title, refusal.message),
                        std::pair(std::string("Saved games out of reach"),
                                  "The games are saved in " + folder.string() + ", but that folder cannot be read."))
                        << kind;
                    EXPECT_THAT(refusal.what(), testing::HasSubstr(folder.string())) << kind;
                }
            }
        }
        // A refused try leaves nothing behind, neither a file in the folder nor a folder made on
        // the way. symlink_status looks at the name itself, so a link that leads nowhere would
        // count as existing.
        EXPECT_TRUE(fs::is_directory(folder) ? fs::is_empty(folder) : !fs::exists(fs::symlink_status(folder)));
    }
}

// For the tests in which the judgement plays no part: whatever stands in the folder's place is
// accepted.
const OwnFolder kAnyIsOurs = [](const std::filesystem::path&) { return true; };

// Returns the folder so that HeldFolder can create it inside the initialiser of its lock, which
// needs a folder that exists.
std::filesystem::path made(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    return folder;
}

// A folder that this copy holds, and a name beside it to move it to.
struct HeldFolder {
    const qv::test::TempFolder parent;
    const std::filesystem::path folder = parent.path() / "quarvelia";
    const std::filesystem::path away = parent.path() / "away";
    sdl::FolderLock lock{made(folder)};
};

// A sync tool or a file manager moves the folder away while the game runs.
TEST(FolderLock, IsTakenAgainOnAFolderMadeAgainButNeverOnceAnotherCopyHasHeldIt) {
    namespace fs = std::filesystem;
    HeldFolder held;
    // Bound by position, so these names must follow the order of HeldFolder's members.
    auto& [parent, folder, away, lock] = held;
    EXPECT_EQ(lock.hold(kAnyIsOurs), FolderHold::Held);

    // An flock follows the folder and not its name, so after the move the lock is still on "moved"
    // while nothing stands at the old path. hold then makes the folder again, locks it and lets
    // the moved one go, as the next checks show.
    fs::rename(folder, parent.path() / "moved");
    EXPECT_EQ(lock.hold(kAnyIsOurs), FolderHold::Held);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_THROW(sdl::FolderLock{folder}, sdl::Refusal);
    EXPECT_NO_THROW(sdl::FolderLock{parent.path() / "moved"});

    fs::rename(folder, parent.path() / "moved again");
    fs::create_directory(folder);
    // Another copy gets in first on the new folder, and may have saved games there.
    std::optional<sdl::FolderLock> other(folder);
    EXPECT_EQ(lock.hold(kAnyIsOurs), FolderHold::Taken);
    other.reset();
    // Taken is final: the other copy has gone, but what it left in the folder is unknown to this
    // one.
    EXPECT_EQ(lock.hold(kAnyIsOurs), FolderHold::Taken) << "once the other copy has closed";
    EXPECT_NO_THROW(sdl::FolderLock{folder});
    fs::remove(folder);
    EXPECT_EQ(lock.hold(kAnyIsOurs), FolderHold::Taken);
    // After Taken, hold does not even make a missing folder again, unlike after the first move
    // above.
    EXPECT_FALSE(fs::exists(folder)) << "made again";
}

// What stands in the folder's place is held only where it is judged ours, and it is locked only while it is judged.
TEST(FolderLock, HoldsAFolderInItsPlaceOnlyWhereItIsJudgedOurs) {
    namespace fs = std::filesystem;
    HeldFolder held;
    auto& [parent, folder, away, lock] = held;
    fs::rename(folder, away);
    fs::create_directory(folder);

    bool ours = false;
    std::vector<fs::path> judged;
    // Captures ours by reference, so setting it further down changes the judgement of this same
    // function.
    const OwnFolder isOurs = [&](const fs::path& found) {
        judged.push_back(found);
        // hold locks the found folder before it asks, so this try from inside the judgement must
        // fail.
        EXPECT_THROW(sdl::FolderLock{found}, sdl::Refusal) << "no other copy starts on it while it is judged";
        return ours;
    };
    EXPECT_EQ(lock.hold(isOurs), FolderHold::Replaced);
    // The lock taken for the judgement is let go again after a no.
    EXPECT_NO_THROW(sdl::FolderLock{folder}) << "the folder is left to the copy that it belongs to";
    EXPECT_THROW(sdl::FolderLock{away}, sdl::Refusal) << "the folder held before is held still";

    fs::rename(folder, parent.path() / "elsewhere");
    fs::rename(away, folder);
    EXPECT_EQ(lock.hold(isOurs), FolderHold::Held) << "moved back";
    // One entry after two calls of hold: a folder that is already held is not judged again when it
    // is back in its place.
    EXPECT_EQ(judged, std::vector{folder});

    fs::rename(folder, away);
    fs::create_directory(folder);
    ours = true;
    EXPECT_EQ(lock.hold(isOurs), FolderHold::Held);
    EXPECT_THROW(sdl::FolderLock{folder}, sdl::Refusal);
    // After a yes the lock passes to the new folder, and the one held before is free.
    EXPECT_NO_THROW(sdl::FolderLock{away});
}

// Where the file system cannot lock, the folder is used unlocked, as the game cannot tell whether another copy runs.
TEST(FolderLock, HoldsAFolderThatCannotBeLockedUnlocked) {
    namespace fs = std::filesystem;
    const qv::test::TempFolder parent;
    const fs::path folder = parent.path() / "quarvelia";
    fs::create_directory(folder);
    // Resets the flag in its destructor, so that a failed ASSERT, which returns early, does not
    // leave locking switched off for later tests.
    struct Unknown {
        Unknown() { locksAreUnknown = true; }
        ~Unknown() { locksAreUnknown = false; }
    };
    // Declared outside the block so that it outlives the flag and can be checked once flock works
    // again.
    std::optional<sdl::FolderLock> lock;
    {
        const Unknown locks;
        ASSERT_NO_THROW(lock.emplace(folder));
        // A second one succeeds too, as neither can know of the other.
        EXPECT_NO_THROW(sdl::FolderLock{folder});
        fs::rename(folder, parent.path() / "moved");
        // The folder has been moved away, so hold has to make it again, here without a lock on it.
        EXPECT_EQ(lock->hold(kAnyIsOurs), FolderHold::Held);
        EXPECT_EQ(lock->hold(kAnyIsOurs), FolderHold::Held);
    }
    // flock works again here and lock still exists, so a lock held by it would make this throw.
    EXPECT_NO_THROW(sdl::FolderLock{folder}) << "it was never locked";
}

// Nothing that stands under the folder's name in its place can be held, and nothing is made where a link leads.
TEST(FolderLock, HoldsNothingThatStandsInTheFoldersPlaceAndCannotBeOpened) {
    namespace fs = std::filesystem;
    HeldFolder held;
    auto& [parent, folder, away, lock] = held;
    // Each of them takes the folder's name after the real folder has been moved away.
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"a link that leads nowhere", [&] { fs::create_symlink(parent.path() / "nowhere", folder); }},
        {"a file", [&] { std::ofstream(folder) << "in the way"; }},
        {"a folder that may be written but not read",
         [&] {
             fs::create_directory(folder), fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
         }},
    };
    for (const auto& [kind, replace] : replacements) {
        fs::rename(folder, away);
        replace();
        {
            const qv::test::OrdinaryUser user({parent.path()});
            // The failure comes as an exception and not as one of the FolderHold values.
            EXPECT_THROW(lock.hold(kAnyIsOurs), std::system_error) << kind;
        }
        // Creating a folder through the link would have made its target.
        EXPECT_FALSE(fs::exists(parent.path() / "nowhere")) << kind;
        EXPECT_THROW(sdl::FolderLock{away}, sdl::Refusal) << kind << ": the folder held before is let go";
        // Takes the link, the file or the empty folder alike, which frees the name for the real
        // folder to come back, as the next round needs.
        fs::remove(folder);
        fs::rename(away, folder);
        // The exception has not spoilt the lock: back in its place, the folder is held as before.
        EXPECT_EQ(lock.hold(kAnyIsOurs), FolderHold::Held) << kind;
    }
}

TEST_F(Services, TheMixerLoadsEverySoundOfBothFlavoursAndNothingElse) {
    // Set before the mixer is made; SDL's dummy driver lets sounds load on a machine without an
    // audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::Mixer mixer(assetFolder);
    for (const std::string format : {"mp3", "aac"}) {
        // The format is both prefix and extension, so Boip in mp3 becomes SND/mp3Boip.mp3.
        const auto file = [&](const char* name) { return "SND/" + format + name + "." + format; };
        for (const char* name : qv::kSoundNames) {
            EXPECT_TRUE(std::filesystem::exists(assetFolder / file(name)) && mixer.loadSound(file(name))) << file(name);
        }
        EXPECT_TRUE(std::filesystem::exists(assetFolder / file("Theme")) && mixer.loadStream(file("Theme")));
        // Shows that a handle can be empty, without which the checks above would prove little.
        EXPECT_FALSE(mixer.loadSound(file("Nothing")));
    }
}

TEST_F(Services, WithoutAnAudioDeviceAllIsSilent) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    sdl::Mixer mixer(assetFolder);
    const SoundHandle sound = mixer.loadSound("SND/mp3Boip.mp3");
    EXPECT_FALSE(sound);
    // The empty handle goes in on purpose: play and stop have to get by without a device.
    mixer.play(sound, {});
    mixer.stop();
    mixer.setVolume(7);
    // A volume of 7 reads back as 1, even with no device open.
    EXPECT_EQ(mixer.volume(), 1);
}

}  // namespace
}  // namespace test
}  // namespace engine
