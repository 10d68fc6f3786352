#pragma once
// The dictionary files as they are named on disk. The engine asks for
// "<base>_dr.dic" and "<base>_dr.NDI" while the general dictionary's files
// are gen_DR.dic and gen_DR.NDI, so a name is found in its folder without
// regard to letter case. Every call of the engine asks for them, so each
// answer is kept with the identity and change time of its folder and the
// folder is read again only once it has changed (a file added, removed or
// renamed).

#include <string>

namespace engine {

// `path` as it is on disk, the letter case of its last component found in
// its folder; `path` itself when no file of that name is there. Thread-safe.
std::string DictionaryFileName(const std::string& path);

// How many times DictionaryFileName has read a folder, for tests.
unsigned long DictionaryFolderReads();

}  // namespace engine
