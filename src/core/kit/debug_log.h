#pragma once

#include <cstdio>

#include "core/kit/config.h"

namespace qv {

// Writes a line to stderr, in the debug build only.
inline void debugLog(const Config& config, const std::string& line) {
    if (!config.isReleaseBuild) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace qv
