/*
 * Finds element texts by plain substring search for exact start and end tags, and converts
 * character references through the engine's wire-text conversions.
 */
#include "tools/tavmor-engine/markup_text.h"

#include "engine/common/markup_entities.h"
#include "engine/transport/wire_text.h"

namespace engine::host {

std::optional<std::string> ElementText(std::string_view markup, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const std::size_t start = markup.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  // The end tag is searched only after the start tag, so "<A></A>" gives an empty text.
  const std::size_t end = markup.find(close, start + open.size());
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(markup.substr(start + open.size(), end - start - open.size()));
}

std::vector<std::string> ElementTexts(std::string_view markup, std::string_view name) {
  std::vector<std::string> texts;
  const std::string close = "</" + std::string(name) + ">";
  while (std::optional<std::string> text = ElementText(markup, name)) {
    // Finds the same start tag ElementText matched, then drops everything through its end tag so
    // the next pass sees the following element.
    const std::size_t open = markup.find("<" + std::string(name) + ">");
    markup.remove_prefix(markup.find(close, open) + close.size());
    texts.push_back(std::move(*text));
  }
  return texts;
}

std::string DecodeReferences(std::string_view text) {
  return transport::ToWire(DecodeMarkupEntities(transport::FromWire(text), nullptr));
}

std::string EscapeText(std::string_view text) {
  return transport::ToWire(EscapeMarkupText(transport::FromWire(text), false, nullptr, false));
}

}  // namespace engine::host
