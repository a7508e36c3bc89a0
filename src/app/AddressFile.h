#pragma once
// Addresses set per installation in small text files of the settings template (ProgramFolder/ini/
// Ponderix: "vcheck.txt" for the version check, "homepage.txt" for the home page), which the first start
// copies into the user's settings folder. The user's copy decides once it exists, even when it is empty
// (that is how a user switches an address off); a user whose settings folder predates the file gets the
// installation's.

#include <string>
#include <string_view>

namespace ponderix::app {

struct Folders;

// The first non-empty line of an address file (Windows-1252 text), without surrounding blanks.
std::string parseAddressFile(std::string_view fileBytes);

// The address of file `fileName`: the user's settings folder first, then the installation's template;
// "" when neither holds one.
std::string readAddressFile(const Folders& folders, std::string_view fileName);

} // namespace ponderix::app
