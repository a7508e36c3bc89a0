#pragma once
// For the core tests of the window views: a workspace started as the program starts it, on a fresh user
// folder (application data and documents in a temporary folder) with the repository's installation
// data; the messages of the start are forgotten. Optionally the calculation view on it, with the texts
// its window would show.

#include "app/CalcView.h"
#include "app/Workspace.h"
#include "base/Platform.h"
#include "support/ScriptedAsker.h"
#include "support/ShownFieldTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace ponderix::test {

inline const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

struct StartedWorkspace {
    TempDir home;
    base::FixedPlatform platform;
    ScriptedAsker asker;
    std::unique_ptr<app::Workspace> ws;

    StartedWorkspace() {
        platform.appData = home / "appdata";
        platform.documents = home / "documents";
        ws = std::make_unique<app::Workspace>(platform, kInstalled);
        EXPECT_EQ(ws->start(asker), app::StartOutcome::Ready);
        asker.clearMessages();
    }
    std::string text(app::TextTable table, int index) const { return ws->texts.text(table, index); }
};

struct StartedCalcView : StartedWorkspace {
    std::unique_ptr<app::CalcView> view;

    StartedCalcView() {
        view = std::make_unique<app::CalcView>(*ws, asker);
        view->resetCatalogue(shown());
    }

    const app::CalcViewState& state() const { return view->state(); }
    // What the window's fields hold after it copied the state: the starting point of what a user types.
    app::FieldTexts shown() const { return shownFieldTexts(view->state()); }
};

} // namespace ponderix::test
