#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "drive/headless.h"

namespace engine::test {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

// An empty stage on the headless platform, and a log for its callbacks to write.
class BareStage : public testing::Test, protected qv::drive::Headless {
protected:
    explicit BareStage(double scale = 1) : Headless({.scale = scale}) {}

    Action logs(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }
    Log takeLog() { return std::exchange(log, {}); }

    Group& root = stage.root();
    Log log;
};

}  // namespace engine::test
