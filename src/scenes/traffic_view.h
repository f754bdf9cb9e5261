#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "fx/traffic.h"

// Builds the three vehicles, the two lane start points and lane 1's stop point under the road
// object and returns the traffic component. The road's local x runs from its left end.
Traffic& BuildTraffic(engine::Object& road, engine::Engine& engine);
