// ShortString<N>: the module's Pascal string. A length byte and up to N bytes
// held in place, no heap. Assignment and concatenation truncate silently at N;
// indexing is 1-based; NUL is an ordinary byte; comparison is unsigned byte-wise.
#pragma once

#include <algorithm>
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a Pascal string holds at most 255 bytes");

 public:
  static constexpr std::size_t kCapacity = N;

  constexpr ShortString() { data_[0] = 0; }
  constexpr ShortString(std::string_view s) { assign(s); }  // NOLINT: implicit like Pascal
  constexpr ShortString(const char* s) { assign(view_of(s)); }  // NOLINT
  template <std::size_t M>
  constexpr ShortString(const ShortString<M>& other) { assign(other.view()); }  // NOLINT

  constexpr ShortString& operator=(std::string_view s) { assign(s); return *this; }
  constexpr ShortString& operator=(const char* s) { assign(view_of(s)); return *this; }
  template <std::size_t M>
  constexpr ShortString& operator=(const ShortString<M>& other) { assign(other.view()); return *this; }

  constexpr void assign(std::string_view s) {
    len_ = static_cast<std::uint8_t>(std::min(s.size(), N));
    for (std::size_t i = 0; i < len_; ++i) data_[i] = s[i];
    if (len_ < N) data_[len_] = 0;
  }

  constexpr std::size_t size() const { return len_; }
  constexpr std::size_t length() const { return len_; }
  constexpr bool empty() const { return len_ == 0; }
  constexpr void clear() { len_ = 0; }

  // Sets the length; growing exposes bytes whose content is whatever was there.
  constexpr void resize(std::size_t n) { len_ = static_cast<std::uint8_t>(std::min(n, N)); }

  // 1-based, as the module's code counts, and within the text: [0] would be
  // the length byte and a place past the length holds no text (byte() looks
  // one ahead). Checked where asserts are on (debug and sanitizer builds);
  // the sentence rules index by the million, so release builds do not pay.
  constexpr char& operator[](std::size_t i) {
    assert(i >= 1 && i <= len_);
    return data_[i - 1];
  }
  constexpr char operator[](std::size_t i) const {
    assert(i >= 1 && i <= len_);
    return data_[i - 1];
  }
  // 1-based unsigned byte; 0 past the end so callers may look one ahead safely.
  constexpr std::uint8_t byte(std::size_t i) const {
    return (i >= 1 && i <= len_ && i <= N) ? static_cast<std::uint8_t>(data_[i - 1]) : 0;
  }

  constexpr char* data() { return data_; }
  constexpr const char* data() const { return data_; }
  constexpr std::string_view view() const { return std::string_view(data_, len_); }
  std::string str() const { return std::string(data_, len_); }

  constexpr ShortString& operator+=(std::string_view s) {
    std::size_t n = std::min(s.size(), N - len_);
    for (std::size_t i = 0; i < n; ++i) data_[len_ + i] = s[i];
    len_ = static_cast<std::uint8_t>(len_ + n);
    if (len_ < N) data_[len_] = 0;
    return *this;
  }
  constexpr ShortString& operator+=(char c) {
    if (len_ < N) data_[len_++] = c;
    if (len_ < N) data_[len_] = 0;
    return *this;
  }
  template <std::size_t M>
  constexpr ShortString& operator+=(const ShortString<M>& s) { return *this += s.view(); }

  // Pascal Copy(s, index, count): 1-based, clipped to the string.
  constexpr ShortString copy(std::size_t index, std::size_t count) const {
    ShortString r;
    if (index < 1 || index > len_) return r;
    r.assign(view().substr(index - 1, count));
    return r;
  }
  // Pascal Delete(s, index, count).
  constexpr void erase(std::size_t index, std::size_t count) {
    if (index < 1 || index > len_) return;
    std::size_t start = index - 1;
    count = std::min(count, len_ - start);
    for (std::size_t i = start; i + count < len_; ++i) data_[i] = data_[i + count];
    len_ = static_cast<std::uint8_t>(len_ - count);
    data_[len_] = 0;
  }
  // Pascal Insert(source, s, index): what no longer fits falls off the end.
  constexpr void insert(std::string_view src, std::size_t index) {
    if (index < 1) index = 1;
    if (index > static_cast<std::size_t>(len_) + 1) index = len_ + 1;
    // Built apart, as `src` may be a view of this very string.
    ShortString r;
    r.assign(view().substr(0, index - 1));
    r += src;
    r += view().substr(index - 1);
    *this = r;
  }
  // Pascal Pos(sub, s): 1-based position of the first occurrence, 0 if none.
  constexpr std::size_t pos(std::string_view sub) const {
    if (sub.empty()) return 0;
    std::size_t p = view().find(sub);
    return p == std::string_view::npos ? 0 : p + 1;
  }
  constexpr std::size_t pos(char c) const {
    std::size_t p = view().find(c);
    return p == std::string_view::npos ? 0 : p + 1;
  }

  template <std::size_t M>
  friend constexpr bool operator==(const ShortString& a, const ShortString<M>& b) { return a.view() == b.view(); }
  friend constexpr bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  friend constexpr bool operator==(const ShortString& a, const char* b) { return a.view() == view_of(b); }

  template <std::size_t M>
  friend constexpr std::strong_ordering operator<=>(const ShortString& a, const ShortString<M>& b) {
    return compare_bytes(a.view(), b.view());
  }
  friend constexpr std::strong_ordering operator<=>(const ShortString& a, std::string_view b) {
    return compare_bytes(a.view(), b);
  }

 private:
  // A null C string is the empty string, as a nil PChar is in Pascal.
  static constexpr std::string_view view_of(const char* s) { return s ? std::string_view(s) : std::string_view(); }

  static constexpr std::strong_ordering compare_bytes(std::string_view a, std::string_view b) {
    // char_traits<char> compares as unsigned char, through memcmp at run time:
    // the phrase search sorts and compares forms by the ten thousand.
    if (!std::is_constant_evaluated()) return a.compare(b) <=> 0;
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      auto x = static_cast<unsigned char>(a[i]);
      auto y = static_cast<unsigned char>(b[i]);
      if (x != y) return x <=> y;
    }
    return a.size() <=> b.size();
  }

  std::uint8_t len_ = 0;
  // Left unfilled: strings are made by the million in the sentence rules, and
  // zeroing 255 bytes each time was a fifth of the translation time. The byte
  // after the text is kept 0 where there is room, for a look one ahead.
  char data_[N];
};

template <std::size_t N, std::size_t M>
constexpr ShortString<255> operator+(const ShortString<N>& a, const ShortString<M>& b) {
  ShortString<255> r(a);
  r += b;
  return r;
}
template <std::size_t N>
constexpr ShortString<255> operator+(const ShortString<N>& a, std::string_view b) {
  ShortString<255> r(a);
  r += b;
  return r;
}

using String255 = ShortString<255>;

}  // namespace platform
