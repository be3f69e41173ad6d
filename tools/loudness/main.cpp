// Measures the game's sounds as the game plays them, and fails on a fault.
//
//   quarvelia-loudness ASSET_FOLDER
#include <fmt/core.h>

#include <stdexcept>

#include "loudness/loudness.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} ASSET_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const qv::loudness::Verdict verdict = qv::loudness::check(argv[1]);
        fmt::print("{}", verdict.report);
        return verdict.faults ? 1 : 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
