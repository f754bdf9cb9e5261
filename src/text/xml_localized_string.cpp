#include "text/xml_localized_string.h"

#include <pugixml.hpp>

using Node = XMLLocalizedStringNode;

namespace {

// The language members by element name, in member order.
constexpr auto kLanguageMembers = std::to_array<std::pair<std::string_view, std::string Node::*>>({
    {"en", &Node::en},
    {"sk", &Node::sk},
    {"es", &Node::es},
    {"pt", &Node::pt},
    {"it", &Node::it},
    {"de", &Node::de},
    {"fr", &Node::fr},
    {"chn", &Node::chn},
    {"chns", &Node::chns},
    {"arb", &Node::arb},
    {"ru", &Node::ru},
});

}  // namespace

std::string* Node::member(std::string_view code) {
  for (const auto& [name, field] : kLanguageMembers)
    if (name == code) return &(this->*field);
  return nullptr;
}

const std::string* Node::member(std::string_view code) const {
  return const_cast<Node*>(this)->member(code);
}

namespace {

// The whole text content of a language element: its text pieces joined in order, so a comment
// or a CDATA section inside the text does not cut it short.
std::string ElementText(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xml_node& piece : element.children())
    if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
      text += piece.value();
  return text;
}

// Reads one <string> entry. Language elements it lacks among required take its "en" text.
Node ReadEntry(const pugi::xml_node& entry, std::span<const std::string_view> required,
               XMLReadReport& report) {
  Node node;
  node.id = entry.attribute("id").value();
  for (const auto& [name, field] : kLanguageMembers) {
    const pugi::xml_node element = entry.child(std::string(name).c_str());
    if (element) node.*field = ElementText(element);
  }
  for (std::string_view code : required) {
    if (code == "en" || entry.child(std::string(code).c_str())) continue;
    *node.member(code) = node.en;
    ++report.missingLanguages;
  }
  return node;
}

}  // namespace

std::optional<XMLLocalizedStringContainer> ReadLocalizedStrings(
    std::string_view bytes, std::span<const std::string_view> requiredLanguages,
    XMLReadReport& report) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    report.error = std::string("not valid XML (") + parsed.description() + " at byte " +
                   std::to_string(parsed.offset) + ")";
    return std::nullopt;
  }
  // pugixml answers a missing child with a null node that can be queried again, so one test covers
  // both levels.
  const pugi::xml_node strings = document.child("stringresources").child("strings");
  if (!strings) {
    report.error = "no <stringresources><strings> element";
    return std::nullopt;
  }
  XMLLocalizedStringContainer container;
  for (const pugi::xml_node& entry : strings.children("string")) {
    // Only the presence of the attribute counts: an empty id is kept, and so are entries that
    // repeat an id.
    if (!entry.attribute("id")) {
      ++report.entriesWithoutId;
      continue;
    }
    container.xmlLocalizedStringNodes.push_back(ReadEntry(entry, requiredLanguages, report));
  }
  return container;
}
