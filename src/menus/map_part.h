#pragma once
#include "engine/behaviour.h"

// Marks a part of the map scene. It has no state and does nothing.
class MapPart : public engine::Behaviour {};
