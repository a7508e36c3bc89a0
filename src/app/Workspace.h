#pragma once
// Workspace: everything the main window owns for the whole run — folders, settings, language texts, unit
// tables, body descriptions, the material table and favourites, the family tables and the current
// calculation — with the core steps of starting and stopping the program.
//
// The start-up order is fixed: folders (creating the user's folders and copying the default settings
// at a first start), settings (the run counter raised), language texts, the default data import at the
// first start, the material table, the language-dependent tables, the families. The window runs the
// steps in that order and performs its own steps (window size, texts, views) between them.

#include "app/Folders.h"
#include "app/LanguageTexts.h"
#include "app/Settings.h"
#include "base/Message.h"
#include "engine/BodyDescription.h"
#include "engine/CalcState.h"
#include "engine/EntrySetup.h"
#include "materials/MaterialSearch.h"
#include "storage/DataSetFiles.h"
#include "storage/MaterialFile.h"
#include "units/UnitTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ponderix::base {
class Platform;
} // namespace ponderix::base

namespace ponderix::app {

class Workspace {
public:
    Workspace(const base::Platform& platform, const std::filesystem::path& programFolder);

    const base::Platform& platform() const { return platform_; }

    Folders folders;
    Settings settings;
    LanguageTexts texts;
    units::UnitTables units;
    units::UnitSelection selection;
    engine::BodyDescription trans, solid, extra;
    std::vector<storage::MaterialRecord> materials;
    materials::FavouriteMaterials favourites;
    storage::DataSet data;
    engine::CalcState calc;

    std::filesystem::path dataFolder() const;
    std::filesystem::path languageFolder() const;
    engine::Descriptions descriptions() const { return {&trans, &solid, &extra}; }

    // Steps 5 to 7: the user folder exists; at a first start the default settings folder of the
    // installation is copied into place; the default data folder exists. False when the user folder
    // cannot be determined or created.
    bool prepareFolders();
    // Step 8: reads the settings (defaults when the file cannot be read) and counts this start.
    void readSettings();
    // Step 9: the language texts of the chosen language; when that folder has none, the first language
    // folder that has one (the setting follows it). False when no language file can be read at all.
    bool readLanguageTexts();
    bool isFirstStart() const { return settings.runs == 1; }
    // Step 12: the data folder becomes the default data folder, the settings are written, and the
    // default data of the installation are copied into it.
    bool importDefaultData(base::Asker& asker);
    // Step 13: the material table of the data folder.
    void readMaterials(base::Asker& asker);
    // Language-dependent tables: unit tables and body descriptions (and the exchange-rate table of the
    // data folder); the default selector rows are chosen again.
    void loadLanguageTables(base::Asker& asker);
    // Step 21: the five family files, the picture lists and the id counters, without a lock.
    void readFamilies(base::Asker& asker);
    // Step 27: at the first starts message 137 welcomes the user.
    bool welcomeDue() const { return settings.runs < 2; }
    static base::Message welcomeMessage();

    // Shutdown: writes the settings (decimals and favourites included). False when they could not be
    // written; `error` says why.
    bool writeSettings(std::string* error = nullptr);

private:
    const base::Platform& platform_;
};

} // namespace ponderix::app
