/*
 * Counts renames into one folder through a non-blocking inotify descriptor. waitFor() calls take()
 * in short waits until seen_ reaches the count or the time is up.
 */
#include "reliability/rename_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>

RenameWatch::RenameWatch(const std::filesystem::path& folder)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
}

RenameWatch::~RenameWatch() {
  if (fd_ >= 0) ::close(fd_);
}

void RenameWatch::take(std::chrono::milliseconds timeout) {
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return;
  alignas(inotify_event) std::array<char, 4096> events{};
  // One read can bring several events, so seen_ may pass the count waited for.
  const ssize_t got = ::read(fd_, events.data(), events.size());
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
    seen_ += (event->mask & IN_MOVED_TO) != 0;
    // Events vary in size: the file name, len bytes long, follows each header.
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
}

bool RenameWatch::waitFor(int count, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // Without a descriptor no event can come, so the loop is skipped.
  while (seen_ < count && fd_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    take(std::min(left, std::chrono::milliseconds(50)));
  }
  return seen_ >= count;
}
