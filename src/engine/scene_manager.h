#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/node.h"

namespace engine {

enum class Effect { fade, crossFade, slideLeft, slideRight, fromLeft };

struct SceneChange {
    Effect effect;
    Duration time;
};

// What one scene hands to the next.
struct Params {
    std::map<std::string, std::variant<bool, int, std::string>> values;

    template <typename T>
    T get(const std::string& key, T fallback = {}) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
};

// One screen. It is built afresh for every entry and removed once the next has fully appeared.
class Scene : public Group {
public:
    enum class Phase { Will, Did };

    explicit Scene(Group& parent) : Group(parent) {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    // The app is ending with this as its current scene.
    virtual void willExit() {}
};

class SceneManager {
public:
    // Adds its scene to the group.
    using Factory = std::function<Scene&(Group&, const Params&)>;

    explicit SceneManager(Group& layer) : layer_(layer) {}

    void add(const std::string& name, Factory create) { factories_[name] = std::move(create); }
    bool has(const std::string& name) const { return factories_.contains(name); }

    // Begins when the running callback has returned. No touch reaches anything until the change is over.
    void gotoScene(const std::string& name, SceneChange change, Params params = {});
    // Tells the current scene, even one that is still on its way in, that the app is ending.
    void willExit();

    // While a scene is being built, the current name is already its own.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    bool isChanging() const { return changing_; }

private:
    void begin(const std::string& name, SceneChange change, const Params& params);
    Scene& create(const std::string& name, const Params& params);
    void pose(Effect effect, double progress);
    void finish();

    Group& layer_;
    std::map<std::string, Factory> factories_;
    std::string currentName_, previousName_;
    Ref<Scene> current_, previous_;
    bool changing_ = false;
    JobHandle motion_;
};

}  // namespace engine
