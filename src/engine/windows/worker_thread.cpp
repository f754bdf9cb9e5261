#include "engine/worker_thread.h"

namespace engine::os {

// Windows sends threads no signals; a thread's name would need Windows 10 at the least.
void BecomeWorkerThread(const char*) {}

}  // namespace engine::os
