#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/state/sound.h"
#include "engine/bare_stage.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/folder_lock.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/refusal.h"
#include "support/temp_folder.h"

namespace engine::test {
namespace {

using Services = BareStage;

TEST_F(Services, RequestsCarryTheirPartsEncoded) {
    system.showMailDialog("help@example.com?cc=x", "A & B", "Here's 100%: \n");
    system.showStorePage("https://example.com/app", "a b", "");
    EXPECT_EQ(effects, (Log{"open mailto:help@example.com%3Fcc%3Dx?subject=A%20%26%20B&body=Here%27s%20100%25%3A%20%0A",
                            "open https://example.com/app?id=a%20b"}));
}

TEST(Desktop, ConnectsOnlyWhereSomebodyListens) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    sdl::Desktop desktop("quarvelia");
    EXPECT_FALSE(desktop.canConnect("127.0.0.1", ntohs(address.sin_port)));
    listen(listener, 1);
    EXPECT_TRUE(desktop.canConnect("127.0.0.1", ntohs(address.sin_port)));
    close(listener);
}

TEST(Desktop, TakesAnEmptyDataHomeForUnset) {
    const qv::test::TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(sdl::Desktop("quarvelia").documentsDirectory(), home.path() / ".local/share/quarvelia/");
}

TEST(Desktop, RefusesAFolderForSavedGamesThatCannotBeMadeOrIsNoFolder) {
    const qv::test::TempFolder home;
    struct Case {
        const char* kind;
        std::filesystem::path dataHome;
        std::function<void(const std::filesystem::path& folder)> leave;
    };
    const Case cases[] = {
        {"a file in the way of its parent", home.path() / "file",
         [](const auto& folder) { std::ofstream(folder.parent_path()) << "in the way"; }},
        {"a link that leads nowhere", home.path(),
         [](const auto& folder) { std::filesystem::create_symlink(folder.parent_path() / "nowhere", folder); }},
        {"a file in its place", home.path(), [](const auto& folder) { std::ofstream(folder) << "in the way"; }},
    };
    for (const Case& c : cases) {
        setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
        const std::filesystem::path folder = c.dataHome / "quarvelia";
        c.leave(folder);
        try {
            sdl::Desktop("quarvelia").documentsDirectory();
            ADD_FAILURE() << c.kind << " is taken for the folder";
        } catch (const sdl::Refusal& refusal) {
            EXPECT_THAT(refusal.message, testing::HasSubstr(folder.string() + ", but")) << c.kind;
        }
        std::filesystem::remove(c.dataHome == home.path() ? folder : c.dataHome);
    }
    EXPECT_EQ(sdl::Desktop("quarvelia").documentsDirectory(), home.path() / "quarvelia/");
}

TEST(FolderLock, KeepsASecondOutWhileItLastsAndIsNotInherited) {
    const qv::test::TempFolder folder;
    std::optional<sdl::FolderLock> lock(folder.path());
    EXPECT_THROW(sdl::FolderLock{folder.path()}, std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    FILE* browser = popen("echo started; exec cat /dev/zero", "r");
    std::fgetc(browser);
    lock.reset();
    EXPECT_NO_THROW(sdl::FolderLock{folder.path()});
    pclose(browser);

    EXPECT_NO_THROW(sdl::FolderLock{folder.path() / "cannot be locked"});
}

// A sync tool or a file manager moves the folder away while the game runs.
TEST(FolderLock, IsTakenAgainOnAFolderMadeAgainAndLostToAnotherCopyThatMadeItFirst) {
    const qv::test::TempFolder parent;
    const std::filesystem::path folder = parent.path() / "quarvelia";
    std::filesystem::create_directory(folder);
    sdl::FolderLock lock(folder);
    EXPECT_TRUE(lock.hold());

    std::filesystem::rename(folder, parent.path() / "moved");
    EXPECT_TRUE(lock.hold());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_THROW(sdl::FolderLock{folder}, sdl::Refusal);
    EXPECT_NO_THROW(sdl::FolderLock{parent.path() / "moved"});

    std::filesystem::rename(folder, parent.path() / "moved again");
    std::filesystem::create_directory(folder);
    std::optional<sdl::FolderLock> other(folder);
    EXPECT_FALSE(lock.hold());
    EXPECT_FALSE(lock.hold());
    other.reset();
    EXPECT_TRUE(lock.hold());
    EXPECT_THROW(sdl::FolderLock{folder}, sdl::Refusal);
}

TEST_F(Services, TheMixerLoadsEverySoundOfBothFlavoursAndNothingElse) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::Mixer mixer(assetFolder);
    for (const std::string format : {"mp3", "aac"}) {
        const auto file = [&](const char* name) { return "SND/" + format + name + "." + format; };
        for (const char* name : qv::kSoundNames) {
            EXPECT_TRUE(std::filesystem::exists(assetFolder / file(name)) && mixer.loadSound(file(name))) << file(name);
        }
        EXPECT_TRUE(std::filesystem::exists(assetFolder / file("Theme")) && mixer.loadStream(file("Theme")));
        EXPECT_FALSE(mixer.loadSound(file("Nothing")));
    }
}

TEST_F(Services, WithoutAnAudioDeviceAllIsSilent) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    sdl::Mixer mixer(assetFolder);
    const SoundHandle sound = mixer.loadSound("SND/mp3Boip.mp3");
    EXPECT_FALSE(sound);
    mixer.play(sound, {});
    mixer.stop();
    mixer.setVolume(7);
    EXPECT_EQ(mixer.volume(), 1);
}

}  // namespace
}  // namespace engine::test
