#pragma once
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/types.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>

// Runs a body of checks as a player would, in a child process: root opens any file and writes
// into read-only folders, so a test of what a player meets there drops to an ordinary user
// first, handing the given folders (and what they hold) over to it. The child's failures are
// written out for the death test's message. Use as
//   EXPECT_EXIT(RunAsPlayer({folders}, [&] { ... }), ::testing::ExitedWithCode(0), "");
inline void RunAsPlayer([[maybe_unused]] std::initializer_list<std::filesystem::path> handedOver,
                        const std::function<void()>& body) {
#ifndef _WIN32
  constexpr uid_t kPlayer = 65534;
  if (::geteuid() == 0) {
    for (const auto& folder : handedOver) {
      if (::chown(folder.c_str(), kPlayer, kPlayer) != 0) std::exit(2);
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (::lchown(entry.path().c_str(), kPlayer, kPlayer) != 0) std::exit(2);
    }
    if (::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0) std::exit(2);
  }
#endif
  ::testing::TestPartResultArray failures;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
    body();
  }
  for (int i = 0; i < failures.size(); ++i) std::cerr << failures.GetTestPartResult(i) << "\n";
  std::exit(failures.size() == 0 ? 0 : 1);
}
