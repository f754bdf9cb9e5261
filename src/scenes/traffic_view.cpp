#include "scenes/traffic_view.h"

Traffic& BuildTraffic(engine::Object& road, engine::Engine&) {
  return road.add<Traffic>();
}
