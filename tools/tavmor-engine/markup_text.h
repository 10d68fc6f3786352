#pragma once
// The few markup operations the host command needs on the engine's
// answers: an element's text, and the character references the engine
// writes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::host {

// The text of the first element `name` (exact start tag, no attributes),
// up to its end tag; nothing when either tag is missing.
std::optional<std::string> ElementText(std::string_view markup, std::string_view name);
// The texts of every element `name`, in order.
std::vector<std::string> ElementTexts(std::string_view markup, std::string_view name);
// Character references decoded, as the engine's reader decodes them.
std::string DecodeReferences(std::string_view text);
// "&", "<", ">" and control characters written as references, as the
// engine escapes its texts.
std::string EscapeText(std::string_view text);

}  // namespace engine::host
