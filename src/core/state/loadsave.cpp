#include "core/state/loadsave.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "core/state/save_json.h"
#include "core/state/staged_file.h"

namespace qv::loadsave {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRootName = "data.json";
constexpr std::uintmax_t kLargestFile = 1 << 20;  // some fifty times a real one

struct InTheWay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string inPlayersWords(std::error_code fault) {
    switch (fault.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "The disk is full";
        case EACCES:
        case EPERM:
        case EROFS: return "The game's folder cannot be written";
        default: return "The disk could not be written";
    }
}

void complain(const char* action, const fs::path& file, std::string_view reason) {
    std::fputs(fmt::format("Cannot {} {}: {}\n", action, file.string(), reason).c_str(), stderr);
}

void tell(const std::function<void(const std::string&)>& listener, const fs::path& file) {
    if (listener) listener(file.filename().string());
}

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// For clearing up after a failure that was already told. What it cannot clear is met again by the next save.
void quietly(const auto& move) {
    try {
        move();
    } catch (const std::system_error&) {
    }
}

std::string readText(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw std::runtime_error("no such file");
    const std::uintmax_t size = fs::file_size(file);
    if (size > kLargestFile) throw std::runtime_error("far too large");
    std::string text(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::system_error(errno, std::generic_category());
    }
    return text;
}

template <typename Record>
std::optional<Record> loadTable(const fs::path& file, Record (&parse)(std::string_view)) {
    try {
        return parse(readText(file));
    } catch (const std::runtime_error& fault) {
        complain("use", file, fault.what());
        return std::nullopt;
    }
}

bool areAlike(const fs::path& one, const fs::path& other) {
    if (!fs::is_regular_file(one)) return false;
    std::ifstream first(one, std::ios::binary), second(other, std::ios::binary);
    using Bytes = std::istreambuf_iterator<char>;
    return first && second && std::equal(Bytes(first), Bytes(), Bytes(second), Bytes());
}

// Copies a file to "<name>.bad", or failing that moves it there. False when it is still at risk.
bool setAside(const fs::path& file) try {
    if (!isThere(file)) return true;
    const std::string bad = file.string() + ".bad";
    if (fs::is_regular_file(bad)) {
        if (areAlike(file, bad)) return true;
        // The earlier one may be all that is left of a game.
        int number = 2;
        while (isThere(bad + std::to_string(number))) ++number;
        fs::rename(bad, bad + std::to_string(number));
    }
    std::error_code ignored;
    if (!fs::copy_file(file, bad, ignored)) fs::rename(file, bad);
    return true;
} catch (const std::system_error&) {
    return false;
}

// The two files of a slot change as one. Both are staged, the game state first, and the renaming of the game state is
// the moment of the save. So whatever cuts a save short, what is left tells on which side of that moment it ended: a
// staged game state belongs to a save that never happened, and staged stores alone to one that did, provided that they
// are whole and were staged after the game state in place. Staged stores that are not, whatever left them, are set
// aside, and the saved ones stay.
struct SlotPair {
    SlotPair(const fs::path& folder, int slot)
        : g(folder / fmt::format("g{}.json", slot)), p(folder / fmt::format("p{}.json", slot)) {}

    bool storesAreLeftAlone() const { return p.isStaged() && !g.isStaged(); }

    bool storesFinishTheSave() const {
        if (!storesAreLeftAlone()) return false;
        std::error_code stagedUnknown, savedUnknown;
        const auto staged = fs::last_write_time(p.stagedPath(), stagedUnknown);
        const auto saved = fs::last_write_time(g.path(), savedUnknown);
        return !stagedUnknown && !savedUnknown && staged >= saved && loadTable(p.stagedPath(), parseStores);
    }

    // Finishes or takes back a save that was cut short.
    void settle() const {
        if (storesFinishTheSave()) return p.commit();
        if (storesAreLeftAlone() && !setAside(p.stagedPath())) return;  // not used, and replaced by the next save
        p.discard();  // first, or the stores would be left alone and pass for saved
        g.discard();
    }

    StagedFile g;
    StagedFile p;
};

}  // namespace

std::string getdate() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return fmt::format("{:02}-{:02}-{:04}", today.tm_mon + 1, today.tm_mday, today.tm_year + 1900);
}

SaveFiles::SaveFiles(fs::path folder) : folder_(folder.empty() ? "." : std::move(folder)) {}

// Runs one move of a save and says whether it worked: in detail on stderr, and to the player in the player's words.
bool SaveFiles::attempt(const fs::path& file, const std::function<void()>& move) {
    try {
        move();
        return true;
    } catch (const std::system_error& fault) {
        complain("save", file, fault.code().message());
        failure_ = inPlayersWords(fault.code());
    } catch (const InTheWay& fault) {
        complain("save", file, fault.what());
        failure_ = "An earlier save is in the way and cannot be set aside";
    } catch (const std::exception& fault) {
        complain("save", file, fault.what());
        failure_ = "A figure of this game is beyond what can be kept";
    }
    return false;
}

void SaveFiles::keep(const fs::path& file) {
    if (!setAside(file)) unkept_.insert(file);
}

// Throws rather than let a save replace a file that could not be used, or that we may not even read.
void SaveFiles::makeWayFor(const fs::path& file) {
    const bool atRisk = unkept_.contains(file) || eaccess(file.c_str(), R_OK) != 0;
    if (atRisk && !setAside(file)) {
        throw InTheWay("An unreadable " + file.filename().string() + " is in the way");
    }
    unkept_.erase(file);
}

// A game that cannot be kept costs no more than its slot: the settings and scores are saved with the latest copy of the
// game that could be.
std::string SaveFiles::rootText(const SaveRoot& myData) {
    try {
        std::string text = toJson(myData);
        keptGame_ = SavedGame{myData.g, myData.p};
        return text;
    } catch (const std::runtime_error&) {
        if (!keptGame_) throw;
        SaveRoot rest = myData;
        std::tie(rest.g, rest.p) = std::tie(keptGame_->g, keptGame_->p);
        return toJson(rest);
    }
}

bool SaveFiles::saveRoot(const SaveRoot& myData) {
    const StagedFile file(folder_ / kRootName);
    const auto saveTable = [&] {
        makeWayFor(file.path());
        file.stage(rootText(myData));
        file.commit();
    };
    if (!attempt(file.path(), saveTable)) {
        quietly([&] { file.discard(); });
        return false;
    }
    tell(onSaved, file.path());
    return true;
}

bool SaveFiles::saveSlot(SaveRoot& myData) {
    myData.g.DST = getdate();
    const SlotPair pair(folder_, myData.SLP);
    const fs::path& g = pair.g.path();
    const fs::path& p = pair.p.path();
    const std::pair<const fs::path&, std::function<void()>> moves[] = {
        {g, [&] { makeWayFor(g); }},
        {p, [&] { makeWayFor(p); }},
        {p, [&] { pair.settle(); }},
        {g, [&] { pair.g.stage(toJson(myData.g)); }},
        {p, [&] { pair.p.stage(toJson(myData.p)); }},
        {g, [&] { pair.g.commit(); }},
        {p, [&] { pair.p.commit(); }},
    };
    for (const auto& [file, move] : moves) {
        if (attempt(file, move)) continue;
        quietly([&] { pair.settle(); });
        return false;
    }
    tell(onSaved, g);
    tell(onSaved, p);
    return true;
}

std::optional<SavedGame> SaveFiles::loadSlot(int slot) {
    const SlotPair pair(folder_, slot);
    quietly([&] { pair.settle(); });
    if (!isThere(pair.g.path()) && !isThere(pair.p.path())) return std::nullopt;

    auto g = loadTable(pair.g.path(), parseGameState);
    // In a folder that cannot be written, the stores of an unfinished save are still where they were staged.
    const auto p = loadTable(pair.storesFinishTheSave() ? pair.p.stagedPath() : pair.p.path(), parseStores);
    if (!g || !p) {
        // Both, as neither is of any use without the other.
        keep(pair.g.path());
        keep(pair.p.path());
        return std::nullopt;
    }
    tell(onLoaded, pair.g.path());
    tell(onLoaded, pair.p.path());
    return SavedGame{std::move(*g), *p};
}

void SaveFiles::keepSlot(int slot) {
    const SlotPair pair(folder_, slot);
    keep(pair.g.path());
    keep(pair.p.path());
}

FoundRoot SaveFiles::loadRoot() {
    const fs::path file = folder_ / kRootName;
    if (!isThere(file)) return {};
    std::optional<FoundRoot> found = loadTable(file, parseRoot);
    if (found && !found->damage.empty()) complain("use", file, found->damage);
    if (!found || !found->damage.empty()) keep(file);
    if (!found) return {};
    if (found->keys.contains("g") && found->keys.contains("p")) keptGame_ = SavedGame{found->myData.g, found->myData.p};
    tell(onLoaded, file);
    return std::move(*found);
}

}  // namespace qv::loadsave
