#include "core/state/loadsave.h"

#include <fmt/core.h>
#include <unistd.h>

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

struct FolderTaken : std::runtime_error {
    FolderTaken() : std::runtime_error("another copy of the game holds the folder") {}
};

struct FolderReplaced : std::runtime_error {
    FolderReplaced() : std::runtime_error("the folder in its place holds saves that this copy did not write") {}
};

std::size_t digest(const std::string& text) { return std::hash<std::string>()(text); }

std::string inPlayersWords(std::error_code fault) {
    switch (fault.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "The disk is full";
        case EROFS: return "The disk is read-only";
        case EACCES:
        case EPERM:
        // What the game writes it makes itself, so a name that is missing, or leads nowhere, is its folder's.
        case ENOENT:
        case ENOTDIR:
        case ELOOP: return "The game's folder cannot be written";
        case EISDIR:
        case ENOTEMPTY: return "A folder stands where a save belongs";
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
    } catch (const std::runtime_error&) {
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
std::optional<Record> loadTable(const fs::path& file, Record (&parse)(std::string_view),
                                std::optional<std::size_t>* digestOfText = nullptr) {
    try {
        const std::string text = readText(file);
        if (digestOfText) *digestOfText = digest(text);
        return parse(text);
    } catch (const std::runtime_error& fault) {
        complain("use", file, fault.what());
        return std::nullopt;
    }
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

    // Finishes or takes back a save that was cut short. Stores that are left alone and cannot be kept stay where they
    // are, and stop the save.
    void settle() const {
        if (storesFinishTheSave()) return p.commit();
        if (storesAreLeftAlone()) setAside(p.stagedPath());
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
bool SaveFiles::attempt(const fs::path& file, const std::function<void()>& move, const char* action) {
    try {
        move();
        return true;
    } catch (const std::system_error& fault) {
        complain(action, file, fault.code().message());
        failure_ = inPlayersWords(fault.code());
    } catch (const InTheWay& fault) {
        complain(action, file, fault.what());
        failure_ = "An earlier save is in the way and cannot be set aside";
    } catch (const FolderTaken& fault) {
        complain(action, file, fault.what());
        failure_ = "Another copy of the game now uses its folder";
    } catch (const FolderReplaced& fault) {
        complain(action, file, fault.what());
        failure_ = "The game's folder was replaced by another";
    } catch (const std::exception& fault) {
        complain(action, file, fault.what());
        failure_ = "A figure of this game is beyond what can be kept";
    }
    return false;
}

void SaveFiles::keep(const fs::path& file) {
    try {
        setAside(file);
    } catch (const std::runtime_error&) {
        unkept_.insert(file);
    }
}

// Throws rather than let a save replace a file that could not be used, or that we may not even read.
void SaveFiles::makeWayFor(const fs::path& file) {
    if (unkept_.contains(file) || eaccess(file.c_str(), R_OK) != 0) setAside(file);
    unkept_.erase(file);
}

void SaveFiles::claimFolder() const {
    if (!holdFolder) return;
    switch (holdFolder([this](const fs::path& folder) { return isOwnFolder(folder); })) {
        case FolderHold::Held: return;
        case FolderHold::Taken: throw FolderTaken();
        case FolderHold::Replaced: throw FolderReplaced();
    }
}

// Saves that this copy did not write are never written over. A "data.json" that is not ours tells them, as every copy
// writes one as it starts; a folder without one is taken for ours, as one made again is.
bool SaveFiles::isOwnFolder(const fs::path& folder) const {
    const fs::path file = folder / kRootName;
    std::error_code unknown;
    const fs::file_type type = fs::symlink_status(file, unknown).type();
    if (type == fs::file_type::not_found) return true;
    try {
        return type == fs::file_type::regular && rootDigest_ == digest(readText(file));
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Loading finishes or takes back what a save left unfinished and sets damaged files aside, and a new game keeps what
// its slot held: all of it changes the folder, so it waits on the folder as a save does, and is told as a save is.
bool SaveFiles::mayTidy() {
    const auto claim = [&] { claimFolder(); };
    if (attempt(folder_, claim, "tidy")) return true;
    if (onHeldBack) onHeldBack();
    return false;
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
    if (!attempt(file.path(), [&] { claimFolder(); })) return false;
    const auto saveTable = [&] {
        makeWayFor(file.path());
        const std::string text = rootText(myData);
        file.stage(text);
        file.commit();
        rootDigest_ = digest(text);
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
    if (!attempt(g, [&] { claimFolder(); })) return false;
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
    const bool mayTidy = this->mayTidy();
    if (mayTidy) quietly([&] { pair.settle(); });
    if (!isThere(pair.g.path()) && !isThere(pair.p.path())) return std::nullopt;

    auto g = loadTable(pair.g.path(), parseGameState);
    // In a folder that cannot be written, the stores of an unfinished save are still where they were staged.
    const auto p = loadTable(pair.storesFinishTheSave() ? pair.p.stagedPath() : pair.p.path(), parseStores);
    if (!g || !p) {
        // Both, as neither is of any use without the other.
        if (mayTidy) {
            keep(pair.g.path());
            keep(pair.p.path());
        }
        return std::nullopt;
    }
    tell(onLoaded, pair.g.path());
    tell(onLoaded, pair.p.path());
    return SavedGame{std::move(*g), *p};
}

void SaveFiles::keepSlot(int slot) {
    if (!mayTidy()) return;
    const SlotPair pair(folder_, slot);
    keep(pair.g.path());
    keep(pair.p.path());
}

FoundRoot SaveFiles::loadRoot() {
    const fs::path file = folder_ / kRootName;
    if (!isThere(file)) return {};
    std::optional<FoundRoot> found = loadTable(file, parseRoot, &rootDigest_);
    if (found && !found->damage.empty()) complain("use", file, found->damage);
    if ((!found || !found->damage.empty()) && mayTidy()) keep(file);
    if (!found) return {};
    if (found->keys.contains("g") && found->keys.contains("p")) keptGame_ = SavedGame{found->myData.g, found->myData.p};
    tell(onLoaded, file);
    return std::move(*found);
}

}  // namespace qv::loadsave
