#pragma once
// The parts list's file dialogs and project information dialog as a user answers them in a test: the
// paths chosen in order (nothing when the script is empty: cancelled) and the project lines typed.

#include "app/PartsListSession.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ponderix::test {

struct ScriptedListWindows : app::PartsListWindows {
    std::deque<std::optional<std::string>> openPaths, savePaths;
    std::vector<app::FileDialogSpec> shown; // every file dialog shown, in order
    std::optional<std::array<std::string, partslist::kProjectLineCount>> projectTexts; // applied when set
    int projectDialogs = 0;

    std::optional<std::string> chooseListToOpen(const app::FileDialogSpec& spec) override {
        return next(openPaths, spec);
    }
    std::optional<std::string> chooseListToSave(const app::FileDialogSpec& spec) override {
        return next(savePaths, spec);
    }
    void showProjectInfo(app::ProjectInfoView& view) override {
        ++projectDialogs;
        if (projectTexts) view.apply(*projectTexts);
    }

private:
    std::optional<std::string> next(std::deque<std::optional<std::string>>& paths,
                                    const app::FileDialogSpec& spec) {
        shown.push_back(spec);
        if (paths.empty()) return std::nullopt;
        auto path = paths.front();
        paths.pop_front();
        return path;
    }
};

} // namespace ponderix::test
