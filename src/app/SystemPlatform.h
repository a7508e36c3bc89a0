#pragma once
// The Platform of the machine the program runs on (Linux and other XDG desktops).
//
//   application-data folder  $XDG_DATA_HOME, else $HOME/.local/share
//   documents folder         XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (default
//                            $HOME/.config/user-dirs.dirs), else $HOME
//   computer name            gethostname, else uname
//   user name                $USER, else the password database entry of the real user id
//   today, now               the local calendar date and time of the system clock
//
// As the XDG base-directory rules demand, an XDG variable that is empty or holds a relative path is treated
// as unset. $HOME falls back to the password database; without any home folder the folders are empty.

#include "base/Platform.h"

#include <filesystem>
#include <string_view>

namespace ponderix::app {

class SystemPlatform : public base::Platform {
public:
    std::string computerName() const override;
    std::string userName() const override;
    std::filesystem::path applicationDataFolder() const override;
    std::filesystem::path documentsFolder() const override;
    base::Date today() const override;
    base::DateTime now() const override;
};

// The documents folder named by the XDG_DOCUMENTS_DIR line of a user-dirs.dirs text ("$HOME/..." with
// `home` substituted, or an absolute path); empty when the text names none or names it relatively.
std::filesystem::path documentsFolderFromUserDirs(std::string_view userDirsText,
                                                  const std::filesystem::path& home);

} // namespace ponderix::app
