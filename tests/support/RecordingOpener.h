#pragma once
// For the tests: a desktop that records the documents and addresses it is asked to open and answers
// whether a program started (`starts`).

#include "app/Help.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ponderix::test {

struct RecordingOpener : app::DesktopOpener {
    bool starts = true;
    std::vector<std::filesystem::path> documents;
    std::vector<std::string> addresses;
    bool openDocument(const std::filesystem::path& file) override {
        documents.push_back(file);
        return starts;
    }
    bool openAddress(const std::string& address) override {
        addresses.push_back(address);
        return starts;
    }
};

} // namespace ponderix::test
