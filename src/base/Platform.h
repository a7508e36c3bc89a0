#pragma once
// Facts the core needs from the operating system, behind an interface so that tests can fix them.
// The window layer and the command line program pass a SystemPlatform (app/SystemPlatform.h); tests
// pass a FixedPlatform with chosen names, folders and dates.

#include <filesystem>
#include <string>

namespace ponderix::base {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    // The computer's name and the user's login name (lock files show them to other workstations).
    virtual std::string computerName() const = 0;
    virtual std::string userName() const = 0;
    // The per-user application-data folder and the documents folder; empty when they cannot be found.
    virtual std::filesystem::path applicationDataFolder() const = 0;
    virtual std::filesystem::path documentsFolder() const = 0;
    virtual Date today() const = 0;
    // The local date and time of the clock.
    virtual DateTime now() const = 0;
};

// A platform with fixed answers, for tests and for tools that must not depend on the machine.
class FixedPlatform : public Platform {
public:
    std::string computer = "WS01";
    std::string user = "tester";
    std::filesystem::path appData;
    std::filesystem::path documents;
    Date date{2026, 12, 14};
    int hour = 9, minute = 5, second = 7;

    std::string computerName() const override { return computer; }
    std::string userName() const override { return user; }
    std::filesystem::path applicationDataFolder() const override { return appData; }
    std::filesystem::path documentsFolder() const override { return documents; }
    Date today() const override { return date; }
    DateTime now() const override { return {date, hour, minute, second}; }
};

} // namespace ponderix::base
