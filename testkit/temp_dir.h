// Scoped temporary folders and environment variables for tests. Header-only,
// so that every test binary (the platform's too) can use it without linking
// anything more.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace testkit {

// Writes the bytes to the file, replacing what was there.
inline void WriteBytesFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// All bytes of the file; empty when it cannot be read.
inline std::vector<std::uint8_t> ReadBytesFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder /tmp/<prefix>-XXXXXX, removed with all it holds when the
// object goes. path() is empty when the folder could not be made; fixtures
// check that in SetUp.
class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "tavmor") {
    std::string pattern = "/tmp/" + std::string(prefix) + "-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }

  // The name of `relative` inside the folder.
  std::string File(std::string_view relative) const { return path_ + "/" + std::string(relative); }

  // Writes the bytes to `relative`, replacing what was there and making the
  // folders on the way.
  void Write(std::string_view relative, std::string_view bytes) const {
    std::ofstream out = Create(relative);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void Write(std::string_view relative, std::span<const std::uint8_t> bytes) const {
    std::ofstream out = Create(relative);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // All bytes of `relative`; empty when it cannot be read.
  std::string Read(std::string_view relative) const { return ReadFile(File(relative)); }

  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::ofstream Create(std::string_view relative) const {
    const std::filesystem::path name = File(relative);
    std::error_code ignored;
    std::filesystem::create_directories(name.parent_path(), ignored);
    return std::ofstream(name, std::ios::binary | std::ios::trunc);
  }

  std::string path_;
};

// Sets and unsets environment variables; puts back what each one was before
// its first change when the object goes.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const char* name, const std::string& value) { Set(name, value); }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  void Set(const char* name, const std::string& value) {
    Save(name);
    ::setenv(name, value.c_str(), 1);
  }
  void Unset(const char* name) {
    Save(name);
    ::unsetenv(name);
  }

 private:
  void Save(const char* name) {
    for (const auto& entry : saved_) {
      if (entry.first == name) return;
    }
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testkit
