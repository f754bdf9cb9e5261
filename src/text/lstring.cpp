/*
 * Expands the id list into an array whose size is deduced, so All() follows the list without a
 * separate count.
 */
#include "text/lstring.h"

#include <array>

namespace {

#define ZOO_LSTRING_LIST(name) LString::name,
constexpr std::array kAllIds{ZOO_LSTRING_IDS(ZOO_LSTRING_LIST)};
#undef ZOO_LSTRING_LIST

}  // namespace

std::span<const std::string_view> LString::All() {
  return kAllIds;
}
