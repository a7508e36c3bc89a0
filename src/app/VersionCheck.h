#pragma once
// The check for a newer program version: where to ask, what to ask, and what the answer means.
//
// The address of the version server is set per installation in the small file "vcheck.txt" of the
// settings template (ProgramFolder/ini/Ponderix), which the first start copies into the user's settings
// folder. The user's copy wins; a user whose settings folder predates the file gets the installation's.
// An empty or missing address switches the check off: the check at start says nothing, the check from
// the Help menu says that no address is configured.
//
// The request is the address with the query "v=" and the program's version text. The answer is any
// page whose text holds the newest version between its first and its last capital "V".

#include "base/Message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ponderix::app {

struct Folders;

inline constexpr std::string_view kVersionAddressFileName = "vcheck.txt";

// The message that says no version-check address is configured.
inline constexpr int kNoVersionAddressMessage = 915;

// The first non-empty line of a version address file (Windows-1252 text), without surrounding blanks.
std::string parseVersionAddress(std::string_view fileBytes);

// The configured address: the user's settings folder first, then the installation's template; "" when
// neither holds one.
std::string readVersionAddress(const Folders& folders);

// The request address: `address` with the query key "v" set to `version` ("?v=…", or "&v=…" when the
// address already carries a query).
std::string versionRequestAddress(std::string_view address, std::string_view version);

// The message after the answer arrived: `page` is the page's text, or nothing when the server did not
// answer. `manual` is true when the user started the check. Nothing to show: no message.
std::optional<base::Message> versionAnswerMessage(const std::optional<std::string>& page,
                                                  std::string_view programVersion, bool manual);

// The message of a manual check that cannot start because no address is configured.
base::Message noVersionAddressMessage();

} // namespace ponderix::app
