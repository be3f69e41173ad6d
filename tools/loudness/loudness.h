// Measures the game's sounds as the game plays them, decoded by the mixer into the device's format, and finds the
// faults: loudness to EBU R128 (momentary, integrated), true peak, the share of the harsh band, and the sums of the
// sounds that the game plays close together, added up and clamped as the mixer does at full volume.
#pragma once

#include <filesystem>
#include <string>

namespace qv::loudness {

struct Verdict {
    std::string report;  // the figures of each sound and of their sums, with a line for each fault among them
    int faults = 0;
};

// Of the files in SND/ of the asset folder. Throws std::runtime_error where the mixer does not open or a file does
// not decode.
Verdict check(const std::filesystem::path& assetFolder);

}  // namespace qv::loudness
