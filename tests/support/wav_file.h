#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace qv::test {

// A WAV file of 16-bit stereo at 44100 Hz, from its samples, left and right in turn.
inline void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t kRate = 44100;
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    const auto put = [&out](std::uint32_t value, int size) { out.write(reinterpret_cast<const char*>(&value), size); };
    out << "RIFF";
    put(36 + bytes, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(2, 2), put(kRate, 4), put(kRate * 4, 4), put(4, 2), put(16, 2);
    out << "data";
    put(bytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace qv::test
