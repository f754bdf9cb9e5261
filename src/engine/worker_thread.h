#pragma once

namespace engine::os {

// Readies the calling thread as a worker: the process's signals stay off it, so they go to the
// main thread and cut its sleep short (SDL's threads block them too; Windows sends threads no
// signals), and it carries the name, so that a profile or a count of the process's threads tells
// it from the others.
void BecomeWorkerThread(const char* name);

}  // namespace engine::os
