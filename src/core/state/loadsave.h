// The save files: "data.json" for the save root, and "g<slot>.json" with "p<slot>.json" for each slot.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/state/records.h"

namespace qv::loadsave {

// Today as "12-31-2026".
std::string getdate();

struct SavedGame {
    GameState g;
    Stores p;
};

// As much of a save root as "data.json" gave.
struct FoundRoot {
    SaveRoot myData;
    std::set<std::string> keys;  // those that were there and usable; the others have their defaults
    std::string damage;          // what is wrong with the unusable ones
};

// Whether this copy of the game may write in its folder, and if not, why.
enum class FolderHold {
    Held,
    Taken,     // by another copy, now or since this one lost its folder
    Replaced,  // by a folder that is not this copy's, and that no copy holds
};

// Tells whether a folder found in the place of the game's folder is still the game's.
using OwnFolder = std::function<bool(const std::filesystem::path& folder)>;

// A write that fails never harms the file that it would replace. Whatever goes wrong is told in one line on stderr. A
// file that cannot be used is kept as "<name>.bad", and until that has worked nothing is written over it.
class SaveFiles {
public:
    explicit SaveFiles(std::filesystem::path folder);

    bool saveRoot(const SaveRoot& myData);
    // Stamps the open game with today's date and writes it to the open slot, both files or neither.
    bool saveSlot(SaveRoot& myData);
    // Nothing when a file is missing or unusable. Where this copy may not change the folder, the slot is read as it
    // stands and the folder left as it is.
    std::optional<SavedGame> loadSlot(int slot);
    // Keeps a slot's files as for unusable ones, before a new game takes the slot.
    void keepSlot(int slot);
    // Without any keys when the file is missing or undecodable.
    FoundRoot loadRoot();

    // Why the latest save to fail did so, or why a load or a keeping left the folder alone, in the player's words;
    // empty while none has.
    const std::string& failure() const { return failure_; }

    // A folder without a "data.json", or with the one that this copy last wrote or read, is its own still: it is where
    // the folder was moved back, or a copy of it. Any other was left by another copy, or put back from elsewhere.
    bool isOwnFolder(const std::filesystem::path& folder) const;

    // Told the name of each file that was written or read.
    std::function<void(const std::string&)> onSaved;
    std::function<void(const std::string&)> onLoaded;
    // Asked before each save, on each load of a slot, and before anything else changes the folder, whether this copy
    // of the game still holds it, which it makes again where it is gone; it is handed `isOwnFolder` to judge a folder
    // found in its place. Nothing is written, moved or made there unless it is held, nor where it throws.
    std::function<FolderHold(const OwnFolder& isOwn)> holdFolder;
    // Told when a load or a keeping left the folder as it was, as it may not change it.
    std::function<void()> onHeldBack;

private:
    bool attempt(const std::filesystem::path& file, const std::function<void()>& move, const char* action = "save");
    std::string rootText(const SaveRoot& myData);
    void keep(const std::filesystem::path& file);
    void makeWayFor(const std::filesystem::path& file);
    void claimFolder() const;
    bool mayTidy();

    std::filesystem::path folder_;
    std::string failure_;
    std::set<std::filesystem::path> unkept_;  // unusable files that could be neither copied nor moved
    std::optional<SavedGame> keptGame_;       // the latest copy of the open game that could be written
    std::optional<std::size_t> rootDigest_;   // of the "data.json" that was last written or read
};

}  // namespace qv::loadsave
