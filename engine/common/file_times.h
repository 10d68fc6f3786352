#pragma once
// Comparing files and folder trees by their last-write times, and copying
// what is newer.

#include <cstdint>
#include <string>

namespace engine {

// Nanoseconds since the epoch; 0 stands for "none".
using WriteTime = std::int64_t;

// The latest last-write time of any file below folder/subfolder (folder
// itself for an empty subfolder), at any depth; 0 when there is none.
WriteTime NewestWriteTimeInTree(const std::string& folder, const std::string& subfolder);
// True when the file exists, the folder's tree holds a file, and the file
// was written after every file of the tree.
bool IsFileNewerThanTree(const std::string& file, const std::string& folder);

// True when the source exists and the target is missing or older.
bool IsNewer(const std::string& source, const std::string& target);
// When IsNewer: copies the source over the target, keeping the source's
// last-write time, and returns whether that worked; else false.
bool CopyIfNewer(const std::string& source, const std::string& target);
// CopyIfNewer for every file of the source folder into the target folder
// (created first), and with recurse for every folder below it. False when
// a folder could not be created or a copy failed.
bool CopyTreeIfNewer(const std::string& sourceFolder, const std::string& targetFolder, bool recurse);

}  // namespace engine
