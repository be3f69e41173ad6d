/*
 * Sends text commands to the driver and reads its JSON answers. Each answer reports the effects
 * and rolls since the one before, so the order of the commands matters.
 */
#include "drive/driver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace qv::test {
namespace {

using nlohmann::json;

class DriverCommands : public testing::Test {
protected:
    json ask(const std::string& command) { return json::parse(driver.answer(command)); }

    TempFolder folder;
    // Declared after the folder that it writes to, so it is destroyed first.
    drive::Driver driver{{.dataDir = folder.path()}, 1};
};

TEST_F(DriverCommands, TellWhatHappenedSinceTheLastAnswer) {
    const json start = ask("wait 20");
    EXPECT_EQ(start["effects"], json({"write data.json", "sound SND/mp3Theme.mp3"}));
    // A draw is told as low, high and result; the result must be the value that went into the
    // state.
    EXPECT_EQ(start["draws"][0], json({1, 150, ask("state")["state"]["SL"][0]}));

    const json look = ask("look");
    EXPECT_EQ(look["controls"][0], json({{"name", "PLAY GAME"}, {"x", 149}, {"y", 36}, {"w", 182}, {"h", 52}}));
    EXPECT_EQ(look["texts"][0]["size"], 21);
    EXPECT_EQ(look["images"][0]["file"], "PNG/bg_main.png");
    // The earlier rolls have been reported and are not told again.
    EXPECT_EQ(look["draws"], json::array());

    EXPECT_EQ(ask("press PLAY GAME")["scene"], "pickRole");
    ask("goto moregames gonext=acOption");
    ask("wait 5");
    EXPECT_EQ(ask("press close")["scene"], "acOption");

    const auto picture = folder.path() / "a shot.png";
    EXPECT_EQ(ask("shot " + picture.string())["ok"], true);
    EXPECT_GT(std::filesystem::file_size(picture), 10'000u);
}

TEST_F(DriverCommands, ThatAreBadFailAndChangeNothing) {
    // Lets the game reach the home screen, which every bad command must leave in place.
    ask("wait 20");
    for (const char* bad :
         {"", "dance", "wait", "wait -1", "wait soon", "tap 1", "tap 240 62 3", "tap nan 1", "press Nothing",
          "key space", "goto nowhere", "goto tips now", "shot /no/such/folder/x.png", "\xff"}) {
        // Even the lone byte 0xff, which is not valid UTF-8, must get an answer that parses as
        // JSON.
        const json answer = ask(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_TRUE(answer.contains("message")) << bad;
        EXPECT_EQ(answer["scene"], "home") << bad;
    }
}

}  // namespace
}  // namespace qv::test
