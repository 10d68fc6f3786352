/*
 * Builds, writes and removes a per-user D-Bus service file that names the program the session bus
 * starts for a bus name. ActivationFolder picks the folder from XDG_DATA_HOME or HOME, and
 * ActivationFilePath adds "<busName>.service". ActivationFileText composes the text, quoting the
 * program when needed and putting an env call in front when TAVMOR_REGISTRY_DIR is set.
 * WriteActivationFile rejects line breaks, makes the folders, writes a ".new" sibling and renames
 * it over the final path, so a reader finds the old file or the new one whole, never a part.
 */
#include "engine/transport/activation_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/com/registrar.h"
#include "platform/files/win_error.h"

namespace engine::transport {

namespace {

// The platform layer turns errno into a Win32 code, which is then wrapped as an HRESULT.
HRESULT FromErrno(int error) {
  return platform::HResultFromWin32(static_cast<LONG>(platform::Win32ErrorFromErrno(error)));
}

// Characters the bus's reader takes as they are; anything else is quoted.
bool NeedsQuotes(const std::string& text) {
  // An empty string is quoted, so Exec= gets "" instead of nothing.
  if (text.empty()) return true;
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '_' || c == '-' || c == '+' || c == ',' || c == ':' ||
                       c == '@' || c == '=';
    if (!plain) return true;
  }
  return false;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Only these four keep a meaning inside double quotes; for example a"b becomes "a\"b".
    if (c == '"' || c == '\\' || c == '`' || c == '$') out += '\\';
    out += c;
  }
  return out + "\"";
}

HRESULT MakeFolders(const std::string& folder) {
  // The search starts at index 1 so the leading '/' of an absolute path gives no empty prefix; for
  // /x/y the turns make /x, then /x/y through substr(0, npos).
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    // EEXIST lets existing ancestors pass; a regular file in place of a folder then fails at the
    // next, deeper mkdir.
    if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return FromErrno(errno);
    if (slash == std::string::npos) return S_OK;
  }
}

// TAVMOR_REGISTRY_DIR as an absolute folder; empty when it is not set.
std::string RegistryStoreToCarry() {
  const char* store = std::getenv("TAVMOR_REGISTRY_DIR");
  if (store == nullptr || *store == '\0') return {};
  if (*store == '/') return store;
  // A relative setting is joined to the current folder, so reg under /home/u becomes /home/u/reg
  // and still holds when the bus starts the program elsewhere.
  char* here = ::getcwd(nullptr, 0);
  std::string absolute = std::string(here != nullptr ? here : "") + "/" + store;
  std::free(here);
  return absolute;
}

}  // namespace

std::string ActivationFolder() {
  // Only an absolute XDG_DATA_HOME counts; a relative one falls back to HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    return std::string(data) + "/dbus-1/services";
  }
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/share/dbus-1/services";
}

std::string ActivationFilePath(const std::string& busName) { return ActivationFolder() + "/" + busName + ".service"; }

std::string ActivationFileText(const std::string& busName, const std::string& program) {
  std::string exec = NeedsQuotes(program) ? Quoted(program) : program;
  // A program the bus starts has the bus's environment, not the shell's:
  // the registry store named at registration travels in the file.
  if (const std::string store = RegistryStoreToCarry(); !store.empty()) {
    const std::string setting = "TAVMOR_REGISTRY_DIR=" + store;
    // The whole setting is quoted as one word when the store path needs it, as in /usr/bin/env
    // "TAVMOR_REGISTRY_DIR=/home/a b/reg" /opt/x.
    exec = "/usr/bin/env " + (NeedsQuotes(setting) ? Quoted(setting) : setting) + " " + exec;
  }
  return "[D-BUS Service]\nName=" + busName + "\nExec=" + exec + "\n";
}

HRESULT WriteActivationFile(const std::string& busName, const std::string& program) {
  // A CR or LF in the program or the carried store would end the Exec line early and start another
  // key, so both are checked before any folder is made.
  if ((program + RegistryStoreToCarry()).find_first_of("\r\n") != std::string::npos) return E_INVALIDARG;
  const std::string folder = ActivationFolder();
  if (HRESULT hr = MakeFolders(folder); FAILED(hr)) return hr;
  const std::string path = ActivationFilePath(busName);
  // The temporary lies in the same folder as the target, so the rename stays in one file system
  // and replaces the target in one step.
  const std::string temporary = path + ".new";
  const std::string text = ActivationFileText(busName, program);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FromErrno(errno);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes is reported as EIO rather than retried, so the loop cannot spin.
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(temporary.c_str());
      return FromErrno(error);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
    // errno is saved before unlink can change it; a failed close counts too, since a write error
    // may show only there.
    const int error = errno;
    ::unlink(temporary.c_str());
    return FromErrno(error);
  }
  return S_OK;
}

HRESULT RemoveActivationFile(const std::string& busName) {
  // ENOENT counts as success, so removing a file that is already gone returns S_OK.
  if (::unlink(ActivationFilePath(busName).c_str()) != 0 && errno != ENOENT) return FromErrno(errno);
  return S_OK;
}

}  // namespace engine::transport
