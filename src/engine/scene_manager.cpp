/*
 * Replaces one scene with another over time. A request is put off through the stage, then the new
 * scene is built, a job poses both scenes as time passes, and the end of the change removes the
 * old one. The leaving scene hears of each phase before the coming one.
 */
#include "engine/scene_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/stage.h"

namespace engine {
namespace {

struct Pose {
    double x = 0;  // in screen widths
    double alpha = 1;
};

// Where the leaving and the coming scene stand when a change is `t` of the way done.
std::pair<Pose, Pose> poses(Effect effect, double t) {
    switch (effect) {
        // One scene goes before the other comes: at 0.25 the leaving one has alpha 0.5 and the
        // coming one 0, at 0.75 it is 0 and 0.5.
        case Effect::fade: return {{0, std::max(0.0, 1 - 2 * t)}, {0, std::max(0.0, 2 * t - 1)}};
        case Effect::crossFade: return {{0, 1 - t}, {0, t}};
        case Effect::slideLeft: return {{-t}, {1 - t}};
        case Effect::slideRight: return {{t}, {t - 1}};
        case Effect::fromLeft: return {{0}, {t - 1}};
    }
    return {};
}

// Quick at first and gentle at the end.
double easeOut(double t) { return t * (2 - t); }

}  // namespace

void SceneManager::gotoScene(const std::string& name, SceneChange change, Params params) {
    // Checked here so that an unknown name throws at the caller and not later in the put-off call.
    if (!has(name)) throw std::invalid_argument("no scene " + name);
    layer_.stage().later([=, this, params = std::move(params)] { begin(name, change, params); });
}

void SceneManager::willExit() {
    if (current_) layer_.stage().run([this] { current_->willExit(); });
}

void SceneManager::begin(const std::string& name, SceneChange change, const Params& params) {
    // A change still under way is completed first, so that no more than two scenes need posing.
    if (changing_) finish();
    // The new scene is built before the exchange touches either reference, so a throwing factory
    // leaves both as they were.
    previous_ = std::exchange(current_, create(name, params));

    changing_ = true;
    layer_.stage().setTouchEnabled(false);
    pose(change.effect, 0);
    auto step = [this, change](Duration running) {
        // A change of zero length ends on its first step, and the division is never by zero.
        if (running < change.time) {
            pose(change.effect, easeOut(seconds(running) / seconds(change.time)));
        } else {
            finish();
        }
        return running < change.time;
    };
    motion_ = layer_.stage().scheduler().add({layer_, step}, Duration{});

    if (previous_) previous_->hide(Scene::Phase::Will);
    current_->show(Scene::Phase::Will);
}

// When a scene cannot be built, the one on show stays as it is.
Scene& SceneManager::create(const std::string& name, const Params& params) {
    // Going from "a" to "b" with "z" before: the names become "b" and "a", and "z" is kept to undo
    // this if the factory throws.
    std::string earlier = std::exchange(previousName_, std::exchange(currentName_, name));
    try {
        return factories_.at(name)(layer_, params);
    } catch (...) {
        currentName_ = std::exchange(previousName_, earlier);
        throw;
    }
}

void SceneManager::pose(Effect effect, double progress) {
    const auto apply = [&](const Ref<Scene>& scene, Pose place) {
        // The first scene has none before it.
        if (!scene) return;
        scene->position.x = place.x * layer_.stage().bounds().w;
        scene->alpha = place.alpha;
    };
    const auto [leaving, coming] = poses(effect, progress);
    apply(previous_, leaving);
    apply(current_, coming);
}

void SceneManager::finish() {
    motion_.cancel();
    changing_ = false;
    layer_.stage().setTouchEnabled(true);
    // The last step sets no pose of its own, and a change may be cut short, so this puts the
    // current scene at x 0 and alpha 1 whatever the effect was.
    pose(Effect::crossFade, 1);
    if (previous_) previous_->hide(Scene::Phase::Did);
    previous_.remove();
    current_->show(Scene::Phase::Did);
}

}  // namespace engine
