#include "tools/opendict/json.h"

#include "tools/opendict/text.h"

namespace opendict {

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

namespace {

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  bool Document(Json& out, std::string& error) {
    // The comma expression skips trailing whitespace before the end check, so one value followed
    // by anything but whitespace fails; that failure sets no reason, hence the fallback text.
    if (!Value(out, 0) || (Skip(), pos_ != t_.size())) {
      error = "byte " + std::to_string(pos_) + ": " + (why_.empty() ? "unexpected text" : why_);
      return false;
    }
    return true;
  }

 private:
  void Skip() {
    while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\n' || t_[pos_] == '\r' || t_[pos_] == '\t')) ++pos_;
  }
  bool Fail(const char* why) {
    why_ = why;
    return false;
  }
  bool Literal(std::string_view word) {
    // substr clamps at the end of the input, so a cut-off word such as tru compares unequal and
    // fails rather than reading past the end.
    if (t_.substr(pos_, word.size()) != word) return Fail("bad literal");
    pos_ += word.size();
    return true;
  }
  // Digits accumulate most significant first: 00e4 gives 0xE4.
  bool Hex4(unsigned& v) {
    if (pos_ + 4 > t_.size()) return Fail("short \\u escape");
    v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = t_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<unsigned>(c - 'A' + 10);
      else
        return Fail("bad \\u escape");
    }
    return true;
  }
  bool String(std::string& s) {
    ++pos_;  // opening quote
    for (;;) {
      if (pos_ >= t_.size()) return Fail("unterminated string");
      const char c = t_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        s.push_back(c);
        continue;
      }
      if (pos_ >= t_.size()) return Fail("unterminated string");
      const char e = t_[pos_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          s.push_back(e);
          break;
        case 'b':
          s.push_back('\b');
          break;
        case 'f':
          s.push_back('\f');
          break;
        case 'n':
          s.push_back('\n');
          break;
        case 'r':
          s.push_back('\r');
          break;
        case 't':
          s.push_back('\t');
          break;
        case 'u': {
          unsigned v = 0;
          if (!Hex4(v)) return false;
          if (v >= 0xD800 && v < 0xDC00 && t_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            unsigned lo = 0;
            if (!Hex4(lo)) return false;
            v = 0x10000 + ((v - 0xD800) << 10) + (lo - 0xDC00);
          }
          s += Encode(std::u32string(1, static_cast<char32_t>(v)));
          break;
        }
        default:
          return Fail("bad escape");
      }
    }
  }
  bool Value(Json& v, int depth) {
    // Each array or object level adds one to depth, so input nested deeper than 64 levels fails
    // instead of recursing on.
    if (depth > 64) return Fail("nested too deeply");
    Skip();
    if (pos_ >= t_.size()) return Fail("value expected");
    const char c = t_[pos_];
    if (c == '{') {
      v.kind = Json::Kind::Object;
      ++pos_;
      Skip();
      // An empty object is closed here, so the loop below always expects a name; {"a":1,}
      // therefore fails with member name expected.
      if (pos_ < t_.size() && t_[pos_] == '}') return ++pos_, true;
      for (;;) {
        Skip();
        if (pos_ >= t_.size() || t_[pos_] != '"') return Fail("member name expected");
        // The member is appended before its name and value are parsed, and both are filled in
        // place, keeping file order; repeated names are all kept, and Find returns the first.
        v.members.emplace_back();
        if (!String(v.members.back().first)) return false;
        Skip();
        if (pos_ >= t_.size() || t_[pos_] != ':') return Fail("':' expected");
        ++pos_;
        if (!Value(v.members.back().second, depth + 1)) return false;
        Skip();
        if (pos_ < t_.size() && t_[pos_] == ',') {
          ++pos_;
          continue;
        }
        if (pos_ < t_.size() && t_[pos_] == '}') return ++pos_, true;
        return Fail("',' or '}' expected");
      }
    }
    if (c == '[') {
      v.kind = Json::Kind::Array;
      ++pos_;
      Skip();
      if (pos_ < t_.size() && t_[pos_] == ']') return ++pos_, true;
      for (;;) {
        v.items.emplace_back();
        if (!Value(v.items.back(), depth + 1)) return false;
        Skip();
        if (pos_ < t_.size() && t_[pos_] == ',') {
          ++pos_;
          continue;
        }
        if (pos_ < t_.size() && t_[pos_] == ']') return ++pos_, true;
        return Fail("',' or ']' expected");
      }
    }
    if (c == '"') {
      v.kind = Json::Kind::String;
      return String(v.text);
    }
    // Kind and boolean are set first through the comma operator, then Literal checks the whole
    // word.
    if (c == 't') return v.kind = Json::Kind::Bool, v.boolean = true, Literal("true");
    if (c == 'f') return v.kind = Json::Kind::Bool, Literal("false");
    if (c == 'n') return Literal("null");
    // A number is kept as its written text, not converted; the scan only checks which characters
    // occur, so -1.5e3 is stored as that text.
    if (c == '-' || (c >= '0' && c <= '9')) {
      v.kind = Json::Kind::Number;
      const std::size_t start = pos_;
      while (pos_ < t_.size() && (std::string_view("+-.eE0123456789").find(t_[pos_]) != std::string_view::npos)) ++pos_;
      v.text = std::string(t_.substr(start, pos_ - start));
      return true;
    }
    return Fail("value expected");
  }

  std::string_view t_;
  std::size_t pos_ = 0;
  std::string why_;
};

}  // namespace

const Json* Json::Find(std::string_view name) const {
  for (const auto& [k, v] : members) {
    if (k == name) return &v;
  }
  return nullptr;
}

// For an array only the first item counts, and only if it is a string: ["kommt", "an"] gives
// kommt; every other case gives an empty view.
std::string_view Json::Str() const {
  if (kind == Kind::String) return text;
  if (kind == Kind::Array && !items.empty() && items[0].kind == Kind::String) return items[0].text;
  return {};
}

bool ParseJson(std::string_view text, Json& out, std::string& error) {
  out = Json{};
  return Parser(text).Document(out, error);
}

}  // namespace opendict
