#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One <string id="..."> entry of the text resource: its id and its text in each language the
// format carries.
struct XMLLocalizedStringNode {
  std::string id, en, sk, es, pt, it, de, fr, chn, chns, arb, ru;

  // The member named code ("en", "de", ...), or null for a name the format does not carry.
  const std::string* member(std::string_view code) const;
  std::string* member(std::string_view code);
};

// The whole resource: <stringresources><strings> with its <string> entries in document order.
struct XMLLocalizedStringContainer {
  std::vector<XMLLocalizedStringNode> xmlLocalizedStringNodes;
};

// What reading the resource found besides the entries.
struct XMLReadReport {
  // Why the document was refused; empty when it was read.
  std::string error;
  // Entries without an id attribute; they are skipped.
  int entriesWithoutId = 0;
  // Language elements of the given languages that an entry lacked; each took the entry's
  // "en" text, so a partly translated entry shows English rather than nothing.
  int missingLanguages = 0;
};

// Reads a text resource from its bytes. Returns nothing (and sets report.error) when the
// bytes are not XML or the document is not <stringresources> holding <strings>. requiredLanguages
// are the codes whose absence is filled from "en" and counted.
std::optional<XMLLocalizedStringContainer> ReadLocalizedStrings(
    std::string_view bytes, std::span<const std::string_view> requiredLanguages,
    XMLReadReport& report);
