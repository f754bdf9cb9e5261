#include "fx/traffic.h"

#include "engine/object.h"

void Traffic::start() {}
void Traffic::CreateCarLine1(engine::Object*) {}
void Traffic::CreateCarLine2(engine::Object*) {}
void Traffic::ContinueRide(float) {}
void Traffic::RegenerateTraffic(float) {}
