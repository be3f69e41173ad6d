// The engine's names that every screen uses, and the measures of the screen.
#pragma once

#include "core/kit/config.h"
#include "engine/button.h"
#include "engine/scene_manager.h"
#include "engine/text.h"

namespace qv {

using namespace std::chrono_literals;

using engine::Action;
using engine::Align;
using engine::Bounds;
using engine::Button;
using engine::Color;
using engine::Group;
using engine::Image;
using engine::ImageSheet;
using engine::Node;
using engine::Params;
using engine::Picture;
using engine::Point;
using engine::Ref;
using engine::SceneChange;
using engine::Size;
using engine::Text;
using engine::TextStyle;

// Comes from the config, so whatever is laid out from the screen's size or middle follows a change
// there.
inline constexpr Size kScreen = config::kDisplay.content;
// Panels and pagers place their parts from this point, while dialogs put their whole group on it
// and count from there.
inline constexpr Point kCenter{kScreen.w / 2, kScreen.h / 2};

// The base size of all text.
inline constexpr double fontsize = 16;

// The two fades are all but instant at 5 ms.
inline constexpr SceneChange kFade{engine::Effect::fade, 5ms};
inline constexpr SceneChange kCrossFade{engine::Effect::crossFade, 5ms};
// The slides take 600 ms. In the chain that ends a turn, later cards use `kFromLeft` and the
// ranking `kSlideLeft`.
inline constexpr SceneChange kSlideLeft{engine::Effect::slideLeft, 600ms};
inline constexpr SceneChange kSlideRight{engine::Effect::slideRight, 600ms};
inline constexpr SceneChange kFromLeft{engine::Effect::fromLeft, 600ms};

}  // namespace qv
