#pragma once
// The program's core started once for the fuzz targets that follow a file into the windows: a Workspace
// on a fresh user folder of the scratch folder with an installation (the repository's, unless a target
// needs one whose files it may replace); the first start imports the default data into its data folder.
// `reset` puts back what the Workspace held after the start, so that an input does the same whatever ran
// before it.

#include "FuzzSupport.h"
#include "app/Workspace.h"
#include "base/MainCategory.h"
#include "base/Platform.h"
#include "support/ScriptedAsker.h"

#include <cstdlib>
#include <memory>

namespace ponderix::fuzz {

class StartedProgram {
public:
    explicit StartedProgram(const std::filesystem::path& programFolder = installedData()) {
        platform_.appData = scratch().path() / "appdata";
        platform_.documents = scratch().path() / "documents";
        ws_ = std::make_unique<app::Workspace>(platform_, programFolder);
        if (ws_->start(asker) != app::StartOutcome::Ready) std::abort();
        started_ = std::make_unique<app::Workspace>(platform_, programFolder);
        copyState(*ws_, *started_);
    }

    app::Workspace& ws() { return *ws_; }
    test::ScriptedAsker asker;

    void reset() {
        copyState(*started_, *ws_);
        asker.clearMessages();
    }

private:
    // What reading files and using the windows change of a Workspace.
    static void copyState(const app::Workspace& from, app::Workspace& to) {
        to.settings = from.settings;
        to.texts = from.texts;
        to.trans = from.trans;
        to.solid = from.solid;
        to.extra = from.extra;
        to.units = from.units;
        to.selection = from.selection;
        to.materials = from.materials;
        to.favourites = from.favourites;
        for (int category : base::kTableCategories)
            to.data.families(category) = from.data.families(category);
        to.data.idCounters() = from.data.idCounters();
        to.calc = from.calc;
    }

    base::FixedPlatform platform_;
    std::unique_ptr<app::Workspace> ws_;
    std::unique_ptr<app::Workspace> started_;
};

// The one started program of this process, on the repository's installation.
inline StartedProgram& startedProgram() {
    static StartedProgram program;
    return program;
}

// A copy of the repository's installation in the scratch folder whose language files a target may
// replace: the language folders copied, everything else linked.
inline std::filesystem::path copiedInstallation() {
    namespace fs = std::filesystem;
    const fs::path copy = scratch().path() / "program";
    if (fs::exists(copy)) return copy;
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(installedData())) {
        const fs::path target = copy / entry.path().filename();
        if (fs::exists(entry.path() / "ktr.txt"))
            fs::copy(entry.path(), target, fs::copy_options::recursive);
        else
            fs::create_directory_symlink(entry.path(), target);
    }
    return copy;
}

} // namespace ponderix::fuzz
