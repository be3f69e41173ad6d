/*
 * Gathers the picture names used by the sources, then checks that each file is there in plain, @2x
 * and @4x form. A name missing from the set goes unchecked, so names put together at run time have
 * to be added by hand.
 */
#include <fstream>
#include <regex>
#include <set>

#include "core/rules/identity.h"
#include "core/state/product.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Those written out in the sources, and those whose names are put together.
std::set<std::string> namedPictures() {
    std::set<std::string> pictures;
    const std::regex literal(R"(PNG/[\w-]+\.png)");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(QUARVELIA_SOURCES)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            // A plain search skips most lines before the much slower regular expression is tried.
            if (line.find("PNG/") == std::string::npos) continue;
            pictures.insert(std::sregex_token_iterator(line.begin(), line.end(), literal), {});
        }
    }
    // The pattern can't see these, since their names are made from a number or an owner.
    for (int j : kProducts) pictures.insert(product::picture(j));
    for (int owner : kStores) {
        for (const char* kind : {"player", "s_player", "store", "s_store", "i_store", "slot"}) {
            pictures.insert(ownerPicture(kind, Owner{owner}));
        }
    }
    return pictures;
}

using Assets = Playtest;

TEST_F(Assets, EveryPictureThatTheCodeNamesExistsInEveryVariant) {
    const std::set<std::string> pictures = namedPictures();
    // Guards against a search that finds nothing, with which the loop below would pass without a
    // single check.
    EXPECT_GT(pictures.size(), 150u);
    for (const fs::path picture : pictures) {
        for (const std::string suffix : {"", "@2x", "@4x"}) {
            const fs::path file = picture.parent_path() / (picture.stem().string() + suffix + ".png");
            EXPECT_TRUE(fs::exists(harness->assetFolder / file)) << file;
        }
    }
}

}  // namespace
}  // namespace qv::test
