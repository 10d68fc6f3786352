/*
 * Reads an input path or standard input in chunks, and writes output either in place or through a
 * hidden temporary file that is renamed over the target. ReadChunks first passes `size` the
 * regular-file size (nullopt for pipes and the like), and reading stops with success if that
 * returns false. It then feeds chunks to `take` until end of file or until `take` returns false.
 * An OutputFile is used as Open, any number of Writes, then Commit. If Commit never succeeds, the
 * destructor closes the owned descriptor and unlinks the temporary, so the target keeps its old
 * contents.
 */
#include "tools/mireld-translate/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace translate_cli {

namespace {

std::string Reason(int err) { return std::strerror(err); }

// A single write may take only part of the bytes, so the loop continues on the rest; EINTR retries
// instead of failing.
bool WriteAll(int fd, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// One buffer of kReadChunkBytes is reused for every read. A false from take ends reading as
// success, not as an error.
bool ReadAll(int fd, const std::function<bool(std::string_view)>& take, std::string& error) {
  std::string buf(kReadChunkBytes, '\0');
  for (;;) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason(errno);
      return false;
    }
    if (!take(std::string_view(buf.data(), static_cast<std::size_t>(n)))) return true;
  }
}

// The umask can only be read by setting it, so it is restored at once; with mask 022 this gives
// 0644.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::optional<std::uint64_t> RegularSize(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace

bool ReadChunks(const std::string& path, const std::function<bool(std::optional<std::uint64_t>)>& size,
                const std::function<bool(std::string_view)>& take, std::string& error) {
  // For "-", standard input is read; a false from size returns true without reading anything.
  if (path == "-") return !size(RegularSize(STDIN_FILENO)) || ReadAll(STDIN_FILENO, take, error);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = Reason(errno);
    return false;
  }
  struct stat st {};
  bool ok = true;
  // A directory is refused with EISDIR; if fstat fails, reading is simply attempted.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    error = Reason(EISDIR);
    ok = false;
  } else {
    ok = !size(RegularSize(fd)) || ReadAll(fd, take, error);
  }
  ::close(fd);
  return ok;
}

OutputFile::~OutputFile() {
  if (own_fd_ && fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool OutputFile::Open(const std::string& path, std::string& error) {
  if (path == "-") {
    fd_ = STDOUT_FILENO;
    return true;
  }
  std::string target = path;
  mode_t mode = NewFileMode();
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      error = Reason(EISDIR);
      return false;
    }
    // Devices, pipes and other non-regular files are truncated and written in place, with no
    // temporary file.
    if (!S_ISREG(st.st_mode)) {
      fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (fd_ < 0) {
        error = Reason(errno);
        return false;
      }
      own_fd_ = true;
      return true;
    }
    // Replacing an existing regular file keeps its permission bits.
    mode = st.st_mode & 07777;
    // Through a symbolic link the file it names is replaced, not the link.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // For example, "out/res.txt" gives "out/.res.txt.XXXXXX", and a bare "res.txt" gives
  // ".res.txt.XXXXXX" in the current folder.
  std::string temp = (slash == std::string::npos ? std::string() : folder) + "." + base + ".XXXXXX";
  fd_ = ::mkstemp(temp.data());
  if (fd_ < 0) {
    error = Reason(errno);
    return false;
  }
  own_fd_ = true;
  temp_ = temp;
  target_ = target;
  mode_ = mode;
  return true;
}

bool OutputFile::Write(std::string_view bytes, std::string& error) { return WriteAll(fd_, bytes, error); }

bool OutputFile::Commit(std::string& error) {
  struct stat st {};
  const bool regular = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  // Only regular files are synced; EINVAL is tolerated.
  if (regular && ::fsync(fd_) != 0 && errno != EINVAL) {
    error = Reason(errno);
    return false;
  }
  // Without a temporary, standard output stays open and only an owned descriptor is closed.
  if (temp_.empty()) {
    if (own_fd_ && ::close(fd_) != 0) {
      fd_ = -1;
      error = Reason(errno);
      return false;
    }
    if (own_fd_) fd_ = -1;
    return true;
  }
  // mkstemp creates the file with mode 0600, so the intended mode is set before the rename.
  if (::fchmod(fd_, mode_) != 0) {
    error = Reason(errno);
    return false;
  }
  const int fd = fd_;
  // fd_ is cleared first so the destructor never closes this descriptor a second time, even if
  // close fails.
  fd_ = -1;
  if (::close(fd) != 0) {
    error = Reason(errno);
    return false;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    error = Reason(errno);
    return false;
  }
  // Cleared so the destructor no longer unlinks this name after the rename.
  temp_.clear();
  return true;
}

}  // namespace translate_cli
