#pragma once
// Paths and files of the engine: its own directory, existence tests, folder
// creation, unique names, the bad-input folder, self-deleting temporary
// files, file search and UTF-16 text files. Paths are narrow (UTF-8) with
// "/" separators; a "\" in a name that came from the host also separates
// folders.

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

// The running program's directory, without a trailing "/"; computed once.
std::string GetModuleDirectory();
std::string GetExeDirectory();

// True when the path names an existing file or folder. No wildcards; the
// last component may differ in letter case.
bool FileExists(const char* path);

// Creates every folder of the path that a separator follows; the part after
// the last separator is a file name. Empty components are skipped. True when
// every folder of the path exists afterwards.
bool CreateDirectoryTree(const std::string& path, mode_t mode = 0777);

// folder + prefix + a random number + suffix, created empty and exclusively
// (mode 0600) so that no one else can have it; the folder is created first
// (0700). Throws SystemErrorException when the folder cannot be created or
// no free name turns up within a bounded number of tries.
std::string MakeUniqueFileName(const std::string& folder, const std::string& prefix, const std::string& suffix);

// MakeUniqueFileName(folder, "F", "").
std::string MakeUniqueFileNameInFolder(const std::string& folder);

// folder + prefix + a random number + suffix as a new folder (0700) that
// did not exist before; the folder above is created first. Empty when a
// folder cannot be created for another reason than an existing name, or no
// free name turns up within a bounded number of tries.
std::string MakeUniqueDirectory(const std::string& folder, const std::string& prefix, const std::string& suffix);

// Creates every folder of the path, the last component included. *existed
// (when given) tells whether the whole path was a folder already. False when
// a folder cannot be created.
bool CreateDirectoryPath(const std::string& path, bool* existed);

// Removes the folder with everything below it. Links are removed, never
// followed. True when the folder is gone.
bool DeleteDirectoryTree(const std::string& folder);

// The folder that keeps copies of inputs that brought the server down, with
// a trailing "/": the string "BadInputsDirectory" of the server key when it
// holds an absolute path, else "Bad Inputs/" in the user's state directory
// ($XDG_STATE_HOME/tavmor, ~/.local/state/tavmor). Not created here.
std::string GetBadInputsDirectory();

// A file that is deleted when the object goes, if Open succeeded. Write
// through file(); close with Close(), or the destructor closes it. Files it
// creates are readable by their owner only.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Open(const std::string& path, const char* mode);
  void Close();
  FILE* file() const { return file_; }
  const std::string& path() const { return path_; }

 private:
  FILE* file_ = nullptr;
  std::string path_;
  bool opened_ = false;
};

// Files deleted when the process ends normally.
void RegisterTemporaryFile(std::string path);
void DeleteRegisteredTemporaryFiles();

// Appends the files (not folders) of folder that match pattern ("*",
// "*.dic"; letter case ignored): bare names, or with recurse folder + name
// for this folder and then every subfolder below it. Names of one folder
// come in byte order. A folder that cannot be read adds nothing.
void FindFilesRecursive(std::string folder, std::string pattern, std::vector<std::string>* out, bool recurse);

// Appends folder + name for every file of the folder (and, with recurse, of
// every folder below it) whose name equals `name` without regard to letter
// case.
void FindFileRecursive(std::string folder, std::string name, std::vector<std::string>* out, bool recurse);

// The low 32 bits of the size of the file or folder at the path (found as
// FileExists finds it); false when there is none.
bool GetFileSizeByName(const char* path, std::uint32_t* size);

// All bytes of the file at exactly that path. Throws SystemErrorException
// "CFile::Open" when the file cannot be opened, "CFile::Read" when it cannot
// be read.
std::string ReadFileBytes(const std::string& path);

// The file's bytes as UTF-16 little-endian text: a leading byte-order mark
// is skipped, the text ends at its first NUL. Throws SystemErrorException
// "CFile::Open" when the file cannot be opened, "CFile::Read" when it cannot
// be read.
std::u16string ReadUnicodeTextFile(const std::string& path);

}  // namespace engine
