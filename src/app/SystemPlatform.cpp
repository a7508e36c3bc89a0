/*
 * Answers questions about the machine from the environment first, and from POSIX calls or the
 * password database where a variable gives nothing usable. The folder lookups pass through helpers
 * that turn a missing or relative path into an empty one, so callers need to test only for empty.
 * The documents folder also takes the text of user-dirs.dirs, handed to a parser that itself reads
 * neither files nor the environment. Nothing is cached: each call looks again.
 */
#include "app/SystemPlatform.h"

#include "storage/SafeFile.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace ponderix::app {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give "", which also keeps a null pointer out of the
// std::string constructor.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An XDG variable counts only when it holds an absolute path.
fs::path absoluteVariable(const char* name) {
    const fs::path value(environment(name));
    return value.is_absolute() ? value : fs::path();
}

// The password database entry of the real user (home folder and login name).
struct Account {
    std::string name;
    std::string home;
};

Account currentAccount() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system names no limit; the buffer still needs a size then.
    if (size <= 0) size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd* result = nullptr;
    // A return of 0 with a null result means that the user id has no entry, so both conditions are
    // tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr)
        return {};
    // The entry's pointers lead into `buffer`, so the strings are copied into the Account before
    // the buffer goes away.
    return {result->pw_name ? result->pw_name : "", result->pw_dir ? result->pw_dir : ""};
}

fs::path homeFolder() {
    fs::path home(environment("HOME"));
    if (home.is_absolute()) return home;
    home = fs::path(currentAccount().home);
    return home.is_absolute() ? home : fs::path();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// Goes through the text line by line and skips each line that does not fit. With home /home/u, the
// line XDG_DOCUMENTS_DIR="$HOME/Docs" gives /home/u/Docs.
fs::path documentsFolderFromUserDirs(std::string_view text, const fs::path& home) {
    static constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR";
    fs::path found;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Without a final newline `end` is text.size(), so `start` becomes one more than that and
        // the loop ends.
        start = end + 1;

        std::size_t p = 0;
        while (p < line.size() && isBlank(line[p]))
            ++p;
        if (line.substr(p, kKey.size()) != kKey) continue;
        p += kKey.size();
        while (p < line.size() && isBlank(line[p]))
            ++p;
        // Also rejects longer names that merely begin with the key, as the next character is then
        // not '='.
        if (p >= line.size() || line[p] != '=') continue;
        ++p;
        while (p < line.size() && isBlank(line[p]))
            ++p;
        if (p >= line.size() || line[p] != '"') continue;
        ++p;

        std::string value;
        const std::string_view rest = line.substr(p);
        // The character after $HOME must end the name; otherwise $HOMEDIR/x would be read as the
        // home folder plus "DIR/x".
        if (rest.substr(0, 5) == "$HOME" && (rest.size() == 5 || rest[5] == '/' || rest[5] == '"')) {
            if (home.empty()) continue;
            value = home.string();
            p += 5;
        } else if (rest.empty() || rest[0] != '/') {
            continue; // neither below $HOME nor absolute: not a usable entry
        }
        bool closed = false;
        for (; p < line.size(); ++p) {
            char c = line[p];
            if (c == '"') {
                closed = true;
                break;
            }
            // An escaped character is taken literally, so \" adds a quote to the value instead of
            // closing it.
            if (c == '\\' && p + 1 < line.size()) c = line[++p];
            value += c;
        }
        if (closed) found = fs::path(value); // a later line overrides an earlier one
    }
    return found;
}

std::string SystemPlatform::computerName() const {
    char name[256] = {};
    // The array is zeroed and its last byte withheld from gethostname, so even a truncated name
    // stays terminated.
    if (gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') return name;
    utsname system{};
    if (uname(&system) == 0) return system.nodename;
    return {};
}

std::string SystemPlatform::userName() const {
    const std::string user = environment("USER");
    if (!user.empty()) return user;
    return currentAccount().name;
}

fs::path SystemPlatform::applicationDataFolder() const {
    const fs::path data = absoluteVariable("XDG_DATA_HOME");
    if (!data.empty()) return data;
    const fs::path home = homeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share";
}

fs::path SystemPlatform::documentsFolder() const {
    const fs::path home = homeFolder();
    fs::path config = absoluteVariable("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home / ".config";
    if (!config.empty()) {
        std::string text;
        if (storage::readWholeFile(config / "user-dirs.dirs", text) == storage::ReadStatus::Ok) {
            const fs::path documents = documentsFolderFromUserDirs(text, home);
            if (!documents.empty()) return documents;
        }
    }
    return home;
}

base::Date SystemPlatform::today() const {
    return now().date;
}

base::DateTime SystemPlatform::now() const {
    const std::time_t clock = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&clock, &local) == nullptr) return base::DateTime{};
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become January 2024.
    return base::DateTime{base::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour,
                          local.tm_min, local.tm_sec};
}

} // namespace ponderix::app
