#pragma once
// Taking paths and file names apart, and telling kinds of files by their
// extension. Both "/" and "\" separate folders.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The parts of a path, into the outputs that are given: drive (always empty
// here), folder with its trailing separator, file name, extension from its
// last "." on.
void SplitPathA(const std::string& path, std::string* drive, std::string* folder, std::string* name,
                std::string* extension);
void SplitPathW(const std::u16string& path, std::u16string* drive, std::u16string* folder, std::u16string* name,
                std::u16string* extension);

// The file name's text after its last ".", lower-cased; empty without one.
std::string GetExtension(const std::string& path);

// What CreateDirectoryTree starts from: the text before the first separator
// when that is not the first character, else empty.
std::string PathDrive(const std::string& path);
// From a separator at `position`: the text up to the next separator, with
// `position` moved onto that one. Empty (position npos) when no further
// separator follows.
std::string NextPathComponent(const std::string& path, std::size_t& position);
// The name of the folder that holds the file ("b" for "a/b/c.txt").
std::string LastFolderName(const std::string& filePath);

// Paths have no short form here: the path itself.
std::string GetShortPath(const std::string& path);
// The executable's file name without folder and extension.
std::string GetExeBaseNameA();

// A name of ASCII characters for any text: separators, ":", "." and "!"
// become "_", other ASCII stays, and any other character c becomes a letter,
// "A" + c mod 26 when c is odd, "a" + c mod 26 when even.
std::string MakeAsciiFileName(const std::u16string& text);

// Extensions without their ".", in any letter case.
bool IsWordProcessorExtension(const std::string& extension);
bool IsNewWordProcessorExtension(const std::string& extension);
// ".bmp", ".gif", ...: the image files the program knows.
const std::vector<std::string>& GetImageExtensions();
// With or without its "."; in any letter case.
bool IsImageExtension(const std::string& extension);

}  // namespace engine
