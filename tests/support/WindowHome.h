#pragma once
// For the window tests: a fresh user folder with the platform facts and the message script of a start,
// and the program folder of the build (the installed data tree).

#include "base/Platform.h"
#include "support/ScriptedAsker.h"

#include <QTemporaryDir>

#include <filesystem>

namespace ponderix::test {

inline const std::filesystem::path kProgramFolder = std::filesystem::path(PONDERIX_BINARY_DIR) / "data";

struct Home {
    QTemporaryDir folder;
    base::FixedPlatform platform;
    ScriptedAsker asker;
    Home() {
        platform.appData = folder.path().toStdString();
        platform.documents = folder.path().toStdString();
    }
};

} // namespace ponderix::test
