#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/components.h"
#include "engine/math.h"
#include "engine/object.h"
#include "scenes/window_widgets.h"

// The big friendly button of the reward windows and menus: a picture (or, while it is missing,
// a rectangle of the fallback colour) with its caption, a text id upper-cased, centred on it.
engine::Button& AddCaptionButton(engine::Object& parent, const std::string& name,
                                 std::string_view sprite, std::string_view captionId,
                                 engine::Vec3 pos, std::function<void()> onClick,
                                 engine::Color fallback = widgets::kGreen,
                                 engine::Vec2 size = {380, 130});
// The caption label of a button made by AddCaptionButton.
engine::Label& CaptionOf(engine::Button& button);
