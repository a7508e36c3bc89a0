#pragma once
// Workspace: everything the main window owns for the whole run — folders, settings, language texts, unit
// tables, body descriptions, the material table and favourites, the family tables and the current
// calculation — with the start-up order of the program.
//
// Flow: `start` runs the start-up steps in their fixed order: folders (creating the user's folders and
// copying the default settings at a first start), settings (the run counter raised), language texts,
// the large-font notice, the default data import at the first start, the material table, the intro
// window, the language-dependent tables, the families. The main window, the window tests and the command line
// all start through it; the window takes part through `StartUpWindow`, whose steps `start` calls at their
// place in the order, and does its own steps (catalogue, views, the welcome) after it returns. The
// single steps stay public for tests that look at one of them.

#include "app/Folders.h"
#include "app/LanguageTexts.h"
#include "app/Settings.h"
#include "base/Message.h"
#include "engine/BodyDescription.h"
#include "engine/CalcState.h"
#include "engine/EntrySetup.h"
#include "engine/ValueFinder.h"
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

// The window's steps of the start-up.
class StartUpWindow {
public:
    virtual ~StartUpWindow() = default;
    // The language of this run (its folder code, "ger"), as soon as its texts are read: the texts the
    // window's toolkit writes itself (standard buttons, dialogs) follow it from the first message on.
    virtual void applyLanguage(const std::string& code) = 0;
    // The screen's dots per inch: anything but 96 brings the large-font notice (message 101).
    virtual double dotsPerInch() const = 0;
    // The colour scheme of the input areas ("imc_bgcol:,"), right after the language texts.
    virtual void applyColourScheme(int scheme) = 0;
    // The window size and maximised state of the settings, after the material table.
    virtual void applyWindowSize() = 0;
    // The intro window, right after the window size; the start goes on once it has closed.
    virtual void showIntro() = 0;
    // Captions, tool tips and tables from the language texts, after the families were read.
    virtual void applyTexts() = 0;
};

// Which parts of the start-up run. The program runs all of them; the command line leaves the user's
// settings alone (they are neither counted nor written) and reads only what its command needs.
struct StartOptions {
    bool userSettings = true;         // read and count the user's settings (else the defaults)
    std::string language;             // a language code instead of the settings' one ("": the settings')
    std::filesystem::path dataFolder; // a data folder instead of the settings' one ("": the settings')
    bool requireLanguageTexts = true; // without language texts the start fails (else it goes on)
    bool materials = true;            // the material table of the data folder
    bool languageTables = true;       // unit tables and body descriptions of the language folder
    bool exchangeRates = true;        // the exchange-rate table of the data folder
    bool families = true;             // the family files, picture lists and id counters
};

enum class StartOutcome {
    Ready,           // every step ran
    NoLanguageTexts, // no language file could be read (message 109 was shown)
    Cancelled,       // the user cancelled the large-font notice
};

class Workspace {
public:
    Workspace(const base::Platform& platform, const std::filesystem::path& programFolder);

    // The start-up order. `window` is null for the command line and for tests without windows.
    StartOutcome start(base::Asker& asker, const StartOptions& options = {}, StartUpWindow* window = nullptr);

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
    std::vector<engine::ValueType> valueTypes; // the value finder's types (language folder)
    std::vector<engine::InfoType> infoTypes;   // the types of the family information columns

    std::filesystem::path dataFolder() const;
    // The language folder of this run: the settings' language, or the installed language the start fell
    // back to when that one cannot be read (the setting keeps what the user chose).
    std::filesystem::path languageFolder() const;
    const std::string& language() const { return language_; }
    engine::Descriptions descriptions() const { return {&trans, &solid, &extra}; }

    // Steps 5 to 7: the user folder exists; at a first start the default settings folder of the
    // installation is copied into place; the default data folder exists. False when the user folder
    // cannot be determined or created.
    bool prepareFolders();
    // Step 8: reads the settings (defaults when the file cannot be read) and counts this start.
    void readSettings();
    // Step 9: the language texts of the settings' language (or of `code`); when that folder has none,
    // German, then the first language folder that has one — for this run only, the setting is not
    // changed. False when no language file can be read at all.
    bool readLanguageTexts(std::string_view code = {});
    // Message 109 for the language file of the settings' language that could not be read.
    base::Message missingLanguageFileMessage() const;
    // Step 10: message 101, the notice that pictures are scaled on a screen of other than 96 dots per
    // inch (its six lines joined directly, no title of its own, OK and Cancel).
    static bool largeFontNoticeDue(double dotsPerInch);
    static base::Message largeFontNotice();
    bool isFirstStart() const { return settings.runs == 1; }
    // Step 12: the data folder becomes the default data folder, the settings are written, and the
    // default data of the installation are copied into it.
    bool importDefaultData(base::Asker& asker);
    // Step 13: the material table of the data folder.
    // False when the table could not be read at all (a table read with a message counts as read).
    bool readMaterials(base::Asker& asker);
    // Language-dependent tables: unit tables and body descriptions, and the exchange-rate table of the
    // data folder (after a change of language both are read again).
    void loadLanguageTables(base::Asker& asker);
    void loadUnitAndBodyTables(base::Asker& asker);
    void loadExchangeRates(base::Asker& asker);
    // Step 21: the five family files, the picture lists and the id counters (read once), without a lock.
    void readFamilies(base::Asker& asker);
    // Step 27: at the first starts message 137 welcomes the user.
    bool welcomeDue() const { return settings.runs < 2; }
    static base::Message welcomeMessage();

    // Shutdown: writes the settings (decimals and favourites included). False when they could not be
    // written; `error` says why.
    bool writeSettings(std::string* error = nullptr);

private:
    const base::Platform& platform_;
    std::string language_; // the language of this run
};

} // namespace ponderix::app
