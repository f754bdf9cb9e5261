#pragma once
#include <windows.h>

namespace engine::os {

// The POSIX error that matches a Windows one, for errno.
int ErrnoOf(DWORD error);
// Sets errno from GetLastError(); returns -1, for the calls that give a descriptor.
int FailWithLastError();

}  // namespace engine::os
