/*
 * Blocks signals in the calling thread, leaving those sent to the process to other threads.
 */
#include "engine/worker_thread.h"

#include <pthread.h>
#include <signal.h>

namespace engine::os {

void BecomeWorkerThread([[maybe_unused]] const char* name) {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
#ifdef __linux__
  pthread_setname_np(pthread_self(), name);
#endif
}

}  // namespace engine::os
