#include "cli/Cli.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "partslist/PartsListFile.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "storage/LockFile.h"
#include "storage/SafeFile.h"
#include "support/ReferenceRateFiles.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace ponderix;

namespace {

// The installation tree the build copies beside the programs.
const std::filesystem::path kExecutable = std::filesystem::path(PONDERIX_BINARY_DIR) / "ponderix-cli";

struct CliRun {
    int exit = -1;
    std::string out;
    std::string err;

    // The number after "key": in the JSON text.
    double number(const std::string& key) const {
        const auto pos = out.find("\"" + key + "\": ");
        EXPECT_NE(pos, std::string::npos) << key;
        return pos == std::string::npos
                   ? 0
                   : base::readNumber(std::string_view(out).substr(pos + key.size() + 4));
    }
    bool has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    CliRun r;
    r.exit = cli::runCli(args, kExecutable, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(CliCalc, CuboidAsJson) {
    const CliRun r = run({"calc", "--category", "0", "--type", "0", "--quantity", "3", "100", "50", "1000"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(r.out.rfind("{\"outcome\": \"ok\", \"inputs\": [100, 50, 1000], \"results\": [", 0), 0u)
        << r.out;
    EXPECT_NEAR(r.number("volumePiece"), 0.005, 1e-15);
    EXPECT_NEAR(r.number("massPiece"), 39250, 1e-9);
    EXPECT_NEAR(r.number("massTotal"), 117750, 1e-9);
    EXPECT_NEAR(r.number("surfacePiece"), 0.31, 1e-15);
    EXPECT_NEAR(r.number("bodyLength"), 1, 1e-15);
    EXPECT_TRUE(r.has("{\"label\": \"Querschnittsfläche A:\", \"value\": \"5000\", \"unit\": \"mm²\"}"))
        << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1); // one JSON object on one line
}

TEST(CliCalc, ImpossibleReportsTheEntryAndItsReset) {
    const CliRun r = run({"calc", "--category", "0", "--type", "13", "--alt", "1", "50", "50", "0", "1000"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(r.has("\"outcome\": \"impossible\", \"entry\": 1, \"inputs\": [50, 0, 0, 1000]")) << r.out;
    EXPECT_EQ(r.number("massPiece"), 0);
}

TEST(CliCalc, WriteBackAndIncompleteOutcome) {
    CliRun r = run({"calc", "--category", "0", "--type", "13", "--alt", "1", "50", "40", "0", "1000"});
    EXPECT_TRUE(r.has("\"inputs\": [50, 40, 5, 1000]")) << r.out;
    r = run({"calc", "--category", "0", "--type", "8", "0", "1000"});
    EXPECT_TRUE(r.has("\"outcome\": \"incomplete\"")) << r.out;
    EXPECT_EQ(r.number("volumePiece"), 0);
}

TEST(CliCalc, SolidAndExtraBodiesWithTheirUnits) {
    // sphere of 0.1 m typed in m: r written back
    CliRun r = run({"calc", "--category", "1", "--type", "0", "--alt", "1", "--length-unit", "5", "0.1"});
    EXPECT_TRUE(r.has("\"inputs\": [0.1, 0.05]")) << r.out;
    EXPECT_NEAR(r.number("volumePiece"), 3.14159265358979 * 0.001 / 6, 1e-15);
    // extra body given by mass: 2 kg, no density needed
    r = run({"calc", "--category", "4", "--type", "5", "--density", "0", "2"});
    EXPECT_NEAR(r.number("massPiece"), 2000, 1e-12);
    EXPECT_EQ(r.number("volumePiece"), 0);
    // mass 2000 g typed in row 2 (g)
    r = run({"calc", "--category", "4", "--type", "5", "--mass-unit", "2", "2000"});
    EXPECT_NEAR(r.number("massPiece"), 2000, 1e-12);
    // 5 kg/m over 2000 mm
    r = run({"calc", "--category", "4", "--type", "1", "5", "2000"});
    EXPECT_NEAR(r.number("massPiece"), 10000, 1e-9);
    EXPECT_NEAR(r.number("volumePiece"), 0.0012738853503184713, 1e-15);
    // volume of 2 l
    r = run({"calc", "--category", "4", "--type", "0", "--volume-unit", "5", "2"});
    EXPECT_NEAR(r.number("volumePiece"), 0.002, 1e-15);
}

TEST(CliCalc, LanguageAndDecimalsChangeOnlyTheRows) {
    const CliRun r = run(
        {"calc", "--category", "0", "--type", "8", "--language", "eng", "--decimals", "2", "100", "1000"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(r.has("\"value\": \"490.87\", \"unit\": \"cm^4\"")) << r.out;
    EXPECT_FALSE(r.has("fläche"));
}

TEST(CliCalc, UsageErrorsExitWithTwoAndOneLine) {
    test::TempDir empty;
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"calc"},
        {"calc", "--category", "0"},
        {"calc", "--category", "2", "--type", "0"},
        {"calc", "--category", "0", "--type", "31"},
        {"calc", "--category", "1", "--type", "-1"},
        {"calc", "--category", "x", "--type", "0"},
        {"calc", "--category", "0", "--type", "0", "--colour", "red"},
        {"calc", "--category", "0", "--type", "0", "--decimals", "8"},
        {"calc", "--category", "0", "--type", "0", "--length-unit", "99"},
        {"calc", "--category", "0", "--type", "0", "1", "2", "3", "4"},
        {"calc", "--category", "0", "--type", "0", "-5"},
        {"calc", "--category", "0", "--type", "0", "--language", "../ger"},
        {"calc", "--category", "0", "--type", "0", "--program-folder", empty.path().string()},
        {"calc", "--category", "0", "--type", "0", "--density"},
    };
    for (const auto& args : cases) {
        const CliRun r = run(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(r.exit, 2) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
        ASSERT_FALSE(r.err.empty()) << joined;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << joined << r.err;
    }
}

TEST(CliCalc, ProgramFolderWithoutItsTablesIsUnreadable) {
    test::TempDir folder;
    std::filesystem::create_directories(folder / "ger");
    const CliRun r =
        run({"calc", "--category", "0", "--type", "0", "--program-folder", folder.path().string()});
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("message 109"), std::string::npos) << r.err;
}

TEST(CliHelp, HelpNamesTheCalcInterface) {
    const CliRun r = run({"--help"});
    EXPECT_EQ(r.exit, 0);
    EXPECT_TRUE(r.has("ponderix-cli calc --category C --type T"));
}

} // namespace

namespace {

// A small data folder: two materials and one standard sheet family.
struct DataFolder {
    test::TempDir dir;
    DataFolder() {
        dir.write("material.rdb",
                  "1.0038 S235JR\tSt 37-2\t7.85\t1\t210000\t81000\t-\t0.000012\r\n"
                  "EN AW-6060\t-\t2.7\t4\t70000\t26000\tStrangpress | Profile\t0.0000234\r\n");
        dir.write("s_sheets.rdb",
                  "KTR070-SSheets\t1\r\n"
                  "7\r\nStahlblech\r\nBL\r\n"
                  "-Mat\t1\r\n"
                  "M1\t1.0038 S235JR\t-\t7.85\t1\t210000\t81000\t-\t0.000012\r\n"
                  "-Typ\t1\r\n"
                  "1\tBL 2 - 1.0038 S235JR\t-\t-\t0\t1\t15.7\t0\t0\t0\t0\t0\t0\t-\t0\t\t\t\t\r\n"
                  "-Geo\t2\r\n0\t1\r\nBez\tDicke\r\n-\tt\r\n-\tmm\r\n"
                  "BL 2\t2\r\n");
        dir.write("uidc.txt", "sprofil_uidc:,\"20\"\r\nssheet_uidc:,\"7\"\r\ncprofil_uidc:,\"0\"\r\n"
                              "csheet_uidc:,\"0\"\r\ncparts_uidc:,\"3\"\r\n");
    }
    std::string path() const { return dir.path().string(); }
};

TEST(CliMaterials, AllOrTheHitsOfASearch) {
    DataFolder data;
    CliRun r = run({"materials", "--data-folder", data.path()});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(
        r.has("{\"count\": 2, \"materials\": [{\"number\": 1, \"cells\": [\"1.0038 S235JR\", \"St 37-2\", "
              "\"7.85\", \"1\", \"210000\", \"81000\", \"-\", \"0.000012\"]}"))
        << r.out;
    r = run({"materials", "--data-folder", data.path(), "--text", "profile"});
    EXPECT_TRUE(r.has("{\"count\": 1, \"materials\": [{\"number\": 2,")) << r.out;
    r = run({"materials", "--data-folder", data.path(), "--density", "7.9", "7.8"});
    EXPECT_TRUE(r.has("{\"count\": 1, \"materials\": [{\"number\": 1,")) << r.out;
}

TEST(CliFamilies, FamilyWithItsTablesAndTheIdCounters) {
    DataFolder data;
    const CliRun r = run({"families", "--data-folder", data.path(), "--category", "3"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"category\": 3, \"families\": [{\"index\": 0, \"id\": \"7\", \"designation\": "
                          "\"Stahlblech\", \"shortDesignation\": \"BL\"",
                          0),
              0u)
        << r.out;
    EXPECT_TRUE(r.has("\"infoColumns\": [[\"0\", \"Bez\", \"-\", \"-\"], [\"1\", \"Dicke\", \"t\", \"mm\"]]"))
        << r.out;
    EXPECT_TRUE(r.has("\"sizes\": [[\"BL 2\", \"2\"]]")) << r.out;
    EXPECT_TRUE(r.has("\"idCounters\": [20, 7, 0, 0, 3]}")) << r.out;
    EXPECT_EQ(run({"families", "--data-folder", data.path(), "--category", "3", "--family", "1"}).exit, 2);
}

TEST(CliDataCommands, UnreadableInputIsAUsageError) {
    test::TempDir empty;
    const std::vector<std::vector<std::string>> cases = {
        {"materials"},
        {"materials", "--data-folder", empty.path().string()},
        {"materials", "--data-folder", empty.path().string(), "--text", "a", "--density", "1", "2"},
        {"materials", "--data-folder", empty.path().string(), "--density", "1"},
        {"families", "--data-folder", empty.path().string(), "--category", "2"},
        {"families", "--data-folder", empty.path().string(), "--category", "0"},
        {"families", "--data-folder", empty.path().string()},
        {"import-defaults", "--data-folder", empty.path().string()},
        {"import-defaults", "--program-folder", empty.path().string(), "--data-folder",
         empty.path().string()},
    };
    for (const auto& args : cases) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exit, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(r.out.empty());
    }
}

// A message of a reader does not hide what was read: the JSON is printed, each message's text goes to
// stderr, and only a command that could read nothing fails.
TEST(CliDataCommands, MessagesGoToStderrBesideWhatWasRead) {
    DataFolder data;
    std::filesystem::remove(data.dir / "uidc.txt");
    CliRun r = run({"families", "--data-folder", data.path(), "--category", "3"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(r.has("\"designation\": \"Stahlblech\"")) << r.out;
    EXPECT_TRUE(r.has("\"idCounters\": null}")) << r.out; // not read: no counters rather than zeros
    // The text of message 109 from the language file, with the missing file's path.
    EXPECT_NE(r.err.find("message 109: Eine benötigte Datei wurde nicht gefunden"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find((data.dir / "uidc.txt").string()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err; // one line per message

    // A material file beyond the capacity: the first 1999 materials and message 120, in English.
    std::string materials;
    for (int n = 1; n <= 2001; ++n)
        materials += "Werkstoff " + std::to_string(n) + "\t-\t7.85\t1\t0\t0\t-\t0\r\n";
    data.dir.write("material.rdb", materials);
    r = run({"materials", "--data-folder", data.path(), "--language", "eng"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"count\": 1999, ", 0), 0u);
    EXPECT_NE(r.err.find("message 120: The material file holds 2001 materials"), std::string::npos) << r.err;

    // Nothing readable: the messages, the reason, no JSON and a failure.
    data.dir.write("material.rdb", "S235" + std::string(100, '\t') + "\r\n");
    r = run({"materials", "--data-folder", data.path()});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find("message 128: "), std::string::npos) << r.err;
    std::filesystem::remove(data.dir / "s_sheets.rdb");
    r = run({"families", "--data-folder", data.path(), "--category", "3"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find((data.dir / "s_sheets.rdb").string()), std::string::npos) << r.err;
}

TEST(CliHelp, EverySubcommandAnswersHelpWithItsOwnUsage) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"calc", "--help"}, "ponderix-cli calc "},
        {{"calc", "--category", "x", "-h"}, "ponderix-cli calc "},
        {{"materials", "--help"}, "ponderix-cli materials "},
        {{"families", "--data-folder", "/nowhere", "--help"}, "ponderix-cli families "},
        {{"import-defaults", "--help"}, "ponderix-cli import-defaults "},
        {{"help", "families"}, "ponderix-cli families "},
        {{"density", "--mass", "x", "--help"}, "ponderix-cli density "},
    };
    const std::vector<std::string> usages = {"ponderix-cli calc ", "ponderix-cli materials ",
                                             "ponderix-cli families ", "ponderix-cli import-defaults ",
                                             "ponderix-cli density "};
    for (const auto& [args, usage] : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const CliRun r = run(args);
        EXPECT_EQ(r.exit, 0);
        EXPECT_TRUE(r.err.empty()) << r.err;
        for (const auto& other : usages)
            EXPECT_EQ(r.has(other), other == usage) << other;
    }
    // The program's own help shows every command's usage.
    const CliRun all = run({"--help"});
    for (const auto& usage : usages)
        EXPECT_TRUE(all.has(usage)) << usage;
}

// Materials around 7.85 kg/dm³: the lower edge of 5 %, two steels, a cast iron outside, a brass.
struct DensityFolder {
    test::TempDir dir;
    DensityFolder() {
        dir.write("material.rdb", "S235\t-\t7.85\t1\t0\t0\t-\t0\r\n"
                                  "X5CrNi\t-\t7.9\t2\t0\t0\t-\t0\r\n"
                                  "GJL\t-\t7.2\t3\t0\t0\t-\t0\r\n"
                                  "CuZn\t-\t8.2\t7\t0\t0\t-\t0\r\n"
                                  "Edge\t-\t7.4575\t1\t0\t0\t-\t0\r\n");
    }
    std::string path() const { return dir.path().string(); }
};

TEST(CliDensity, DensityToleranceAndTheSortedHits) {
    DensityFolder data;
    // 7.85 kg in 0.001 m³ (the initial units), 5 %
    CliRun r = run({"density", "--data-folder", data.path(), "--mass", "7.85", "--volume", "0.001"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(
        r.out,
        "{\"density\": 7.85, \"tolerancePercent\": 5, \"tolerance\": 0.3925, \"hits\": ["
        "{\"number\": 5, \"name\": \"Edge\", \"rho\": 7.4575, \"deviation\": -5, \"band\": \"\"}, "
        "{\"number\": 1, \"name\": \"S235\", \"rho\": 7.85, \"deviation\": 0, \"band\": \"exact\"}, "
        "{\"number\": 2, \"name\": \"X5CrNi\", \"rho\": 7.9, \"deviation\": 0.637, \"band\": \"half\"}, "
        "{\"number\": 4, \"name\": \"CuZn\", \"rho\": 8.2, \"deviation\": 4.459, \"band\": \"\"}]}\n");
    // 7850 g in 1000 cm³ within 0.5 kg/dm³, deviations with one decimal
    r = run({"density", "--data-folder", data.path(), "--mass", "7850", "--mass-unit", "2", "--volume",
             "1000", "--volume-unit", "2", "--tolerance", "0.5", "--decimals", "1"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.number("density"), 7.85);
    EXPECT_EQ(r.number("tolerancePercent"), 6.36942675);
    EXPECT_EQ(r.number("tolerance"), 0.5);
    EXPECT_TRUE(r.has("\"name\": \"X5CrNi\", \"rho\": 7.9, \"deviation\": 0.6, \"band\": \"tenth\""))
        << r.out;
    EXPECT_FALSE(r.has("GJL")) << r.out; // 7.2 lies below 7.35
    // no volume: density 0, and no material of density 0
    r = run({"density", "--data-folder", data.path(), "--mass", "1", "--volume", "0"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "{\"density\": 0, \"tolerancePercent\": 5, \"tolerance\": 0, \"hits\": []}\n");
}

TEST(CliDensity, UsageErrorsExitWithTwoAndOneLine) {
    DensityFolder data;
    test::TempDir empty;
    const std::vector<std::vector<std::string>> cases = {
        {"--mass", "1", "--volume", "1"},
        {"--data-folder", data.path(), "--volume", "1"},
        {"--data-folder", data.path(), "--mass", "1"},
        {"--data-folder", data.path(), "--mass", "1", "--volume", "1", "--tolerance-percent", "5",
         "--tolerance", "0.5"},
        {"--data-folder", data.path(), "--mass", "7,85", "--volume", "1"},
        {"--data-folder", data.path(), "--mass", "heavy", "--volume", "1"},
        {"--data-folder", data.path(), "--mass", "1", "--volume", "-1"},
        {"--data-folder", data.path(), "--mass", "1", "--volume", "1", "--tolerance", ""},
        {"--data-folder", data.path(), "--mass", "1", "--mass-unit", "99", "--volume", "1"},
        {"--data-folder", data.path(), "--mass", "1", "--volume", "1", "--volume-unit", "0"},
        {"--data-folder", data.path(), "--mass", "1", "--volume", "1", "--decimals", "8"},
        {"--data-folder", data.path(), "--mass", "1", "--volume", "1", "--weight", "2"},
        {"--data-folder", data.path(), "--mass"},
        {"--data-folder", empty.path().string(), "--mass", "1", "--volume", "1"},
    };
    for (auto args : cases) {
        args.insert(args.begin(), "density");
        const CliRun r = run(args);
        SCOPED_TRACE(r.err);
        EXPECT_EQ(r.exit, 2);
        EXPECT_TRUE(r.out.empty()) << r.out;
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.back(), '\n');
        if (args[2] != empty.path().string()) { // (an unreadable table adds the reader's message)
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
        }
    }
}

TEST(CliImportDefaults, FillsADataFolderFromTheInstallation) {
    test::TempDir target;
    const auto program = std::filesystem::path(PONDERIX_BINARY_DIR) / "data";
    const auto folder = target / "shared";
    const CliRun r =
        run({"import-defaults", "--program-folder", program.string(), "--data-folder", folder.string()});
    EXPECT_TRUE(std::filesystem::exists(folder / "material.rdb"));
    EXPECT_TRUE(std::filesystem::exists(folder / "s_profile.rdb"));
    EXPECT_TRUE(std::filesystem::exists(folder / "uidc.txt"));
    if (r.exit == 0) {
        EXPECT_TRUE(r.has("\"imported\"")) << r.out;
    }
}

// The bodies of the family tables from a data folder filled with the default data.
struct DefaultDataFolder {
    test::TempDir folder;
    std::vector<storage::FamilyRecord> profiles;
    DefaultDataFolder() {
        test::ScriptedAsker asker;
        EXPECT_TRUE(storage::importDefaultData(std::filesystem::path(PONDERIX_BINARY_DIR) / "data",
                                               folder.path(), asker));
        storage::readFamilyFile(folder / "s_profile.rdb", base::kStandardProfiles, profiles, asker);
    }
    std::string path() const { return folder.path().string(); }
    // the position of a size in the first family (IPE)
    std::string sizeOf(const std::string& designation) const {
        for (std::size_t s = 0; s < profiles.at(0).sizes.size(); ++s)
            if (profiles[0].sizes[s][0] == designation) return std::to_string(s);
        ADD_FAILURE() << designation;
        return "0";
    }
};

TEST(CliCalc, TableBodiesFromADataFolder) {
    DefaultDataFolder data;
    const std::string ipe200 = data.sizeOf("IPE 200");
    const double kgm =
        base::readNumber((*data.profiles[0].combination(std::stoul(ipe200), 0))[storage::Combination::kKgm]);
    // 6 m of IPE 200: the mass and its derived entry in kg
    CliRun r = run({"calc", "--category", "2", "--data-folder", data.path(), "--family", "0", "--size",
                    ipe200, "--material", "0", "--quantity", "2", "6000"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NEAR(r.number("massPiece"), kgm * 6 * 1000, 1e-6);
    EXPECT_NEAR(r.number("massTotal"), kgm * 12 * 1000, 1e-6);
    EXPECT_NEAR(r.number("kgm"), kgm, 1e-12);
    EXPECT_TRUE(r.has("\"size\": \"IPE 200\"")) << r.out;
    EXPECT_TRUE(r.has("\"derivedEntry\": \"" + base::formatDisplay(kgm * 6, 3) + "\"")) << r.out;
    EXPECT_TRUE(r.number("surfacePiece") > 4.0); // about 0.77 m²/m × 6 m
    // the mass of one piece typed: the length of that piece
    r = run({"calc", "--category", "2", "--data-folder", data.path(), "--family", "0", "--size", ipe200,
             "--material", "0", "--alt", "1", "--quantity", "3", "100"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NEAR(r.number("bodyLength"), 100 / kgm, 1e-9);
    EXPECT_TRUE(r.has("\"derivedEntry\": \"" + base::formatDisplay(100 / kgm * 1000, 3) + "\"")) << r.out;
    // a part weighs its mass per piece
    r = run({"calc", "--category", "7", "--data-folder", data.path(), "--family", "0", "--size", "0",
             "--material", "0", "--quantity", "10"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NEAR(r.number("massTotal"), 10 * r.number("massPiece"), 1e-9);
    EXPECT_TRUE(r.number("massPiece") > 0);
    // bad positions, options of the other form, values a body does not take
    const std::vector<std::vector<std::string>> errors = {
        {"--family", "99", "--size", "0", "--material", "0"},
        {"--family", "0", "--size", "9999", "--material", "0"},
        {"--family", "0", "--size", "0", "--material", "7"},
        {"--family", "0", "--size", "0"},
        {"--family", "0", "--size", "0", "--material", "0", "--density", "7.85"},
        {"--family", "0", "--size", "0", "--material", "0", "--alt", "2"},
        {"--family", "0", "--size", "0", "--material", "0", "1", "2"},
    };
    for (const auto& extra : errors) {
        std::vector<std::string> args = {"calc", "--category", "2", "--data-folder", data.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        r = run(args);
        EXPECT_EQ(r.exit, 2) << extra.front() << " " << extra.at(1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(run({"calc", "--category", "3", "--data-folder", data.path(), "--family", "0", "--size", "0",
                   "--material", "0", "--hgw"})
                  .exit,
              2);
    EXPECT_EQ(run({"calc", "--category", "7", "--data-folder", data.path(), "--family", "0", "--size", "0",
                   "--material", "0", "5"})
                  .exit,
              2);
}

} // namespace

namespace {

using partslist::field::kAe;
using partslist::field::kMe;
using partslist::field::kPe;
using partslist::field::kSurfaceIco;
using partslist::field::kVe;

// A data folder filled with the installation's default data, and a parts list of two prismatic bodies
// beside it.
struct ListFolder {
    test::TempDir dir;
    std::filesystem::path list = dir / "list.trz";
    ListFolder() {
        const CliRun imported =
            run({"import-defaults", "--program-folder",
                 (std::filesystem::path(PONDERIX_BINARY_DIR) / "data").string(), "--data-folder", data()});
        EXPECT_EQ(imported.exit, 0) << imported.err;
        partslist::PartsList parts;
        parts.project = {"Pumpe", "P-17", "Z 4711", "3", "Müller", "-"};
        for (const auto& [pos, quantity, remark] :
             std::vector<std::array<std::string, 3>>{{"20", "2.5", "a, \"b\""}, {"10", "1", "-"}}) {
            partslist::PartsListEntry entry;
            for (auto& f : entry.fields)
                f = "0";
            entry[partslist::field::kPos] = pos;
            entry[partslist::field::kStck] = quantity;
            entry[partslist::field::kBem] = remark;
            entry[kVe] = "0.001";
            entry[kMe] = "7850";
            entry[kAe] = "0.06";
            entry[kPe] = "10";
            entry[kSurfaceIco] = pos == "20" ? "1" : "0";
            parts.append(entry);
        }
        EXPECT_TRUE(partslist::writePartsListFile(list, parts));
    }
    std::string data() const { return (dir / "data").string(); }
    std::vector<std::string> command(std::vector<std::string> more) const {
        std::vector<std::string> args{"list", list.string(), "--data-folder", data(), "--language", "eng"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
};

TEST(CliList, JsonWithCellsAndTotalsInTheChosenUnits) {
    ListFolder folder;
    CliRun r = run(folder.command({"--decimals", "4", "--volume-unit", "4", "--mass-unit", "5"}));
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out.rfind(
                  "{\"project\": [\"Pumpe\", \"P-17\", \"Z 4711\", \"3\", \"Müller\", \"-\"], \"count\": 2, "
                  "\"entries\": [{\"fields\": [\"1\", \"20\", \"2.5\",",
                  0),
              0u)
        << r.out;
    EXPECT_TRUE(r.has("\"vg\": \"0.0025\"")) << r.out; // 2.5 × 1 dm³
    EXPECT_TRUE(r.has("\"mg\": \"19.6250\""));
    EXPECT_TRUE(r.has("\"pg\": \"25.00 EUR\""));
    // The surface counts only for the flagged entry: 2.5 × 0.06 m².
    EXPECT_TRUE(r.has("\"totals\": {\"volume\": \"0.0035\", \"mass\": \"27.4750\", \"surface\": \"0.1500\", "
                      "\"price\": \"35.00\"}}"))
        << r.out;
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "list.lck"));

    r = run(folder.command({"--decimals", "7", "--volume-unit", "3", "--currency", "2"}));
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(
        r.has("\"totals\": {\"volume\": \"3.5\", \"mass\": \"27.475\", \"surface\": \"0.15\", \"price\": "
              "\"38.11\"}"))
        << r.out; // 35 EUR at 1.0889 USD per EUR
}

TEST(CliList, CsvInGridOrderWithQuoting) {
    ListFolder folder;
    const CliRun r = run(folder.command({"--format", "csv", "--decimals", "2"}));
    ASSERT_EQ(r.exit, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        lines.push_back(line.substr(0, line.size() - 1));
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Pos.,Quantity,Part number,Designation,Body / type,Dimensions,Material,", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("Total volume [m³]"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("10,1,", 0), 0u) << lines[1]; // sorted by position
    EXPECT_EQ(lines[2].rfind("20,2.5,", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(",\"a, \"\"b\"\"\""), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find(",35.00 EUR,"), std::string::npos) << lines[3];
}

TEST(CliList, WriteGivesTheSameBytesAndLeavesNoLock) {
    ListFolder folder;
    const auto copy = folder.dir / "copy.trz";
    const CliRun r = run(folder.command({"--write", copy.string()}));
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(test::TempDir::read(copy), test::TempDir::read(folder.list));
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "list.lck"));
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "copy.lck"));
}

TEST(CliList, NeverWritesAListAnotherWorkstationHolds) {
    ListFolder folder;
    const std::string original = test::TempDir::read(folder.list);
    folder.dir.write("list.lck", "\"WS99\",\"other\"\r\n");
    CliRun r = run(folder.command({}));
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(r.err.find("message 145"), std::string::npos) << r.err;
    r = run(folder.command({"--write", folder.list.string()}));
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("message 146"), std::string::npos) << r.err;
    EXPECT_EQ(test::TempDir::read(folder.list), original);
    EXPECT_TRUE(std::filesystem::exists(folder.dir / "list.lck")); // the other workstation's lock stays

    const auto held = folder.dir.write("held.trz", original);
    folder.dir.write("held.lck", "\"WS99\",\"other\"\r\n");
    std::filesystem::remove(folder.dir / "list.lck");
    r = run(folder.command({"--write", held.string()}));
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("message 146"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "list.lck"));
}

TEST(CliList, RefusedFilesAndUsageErrors) {
    ListFolder folder;
    const auto bad = folder.dir.write("bad.trz", "ktr070\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n2\tx\r\n");
    CliRun r = run({"list", bad.string(), "--data-folder", folder.data()});
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("message 129"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "bad.lck"));
    r = run({"list", (folder.dir / "none.trz").string(), "--data-folder", folder.data()});
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("message 109"), std::string::npos) << r.err;

    for (const auto& args : std::vector<std::vector<std::string>>{
             {"list"},
             {"list", "a.trz", "b.trz"},
             {"list", folder.list.string(), "--format", "xml"},
             {"list", folder.list.string(), "--decimals", "8"},
             {"list", folder.list.string(), "--write", "out.txt"},
             {"list", folder.list.string(), "--colour", "red"},
             {"list", folder.list.string(), "--data-folder", folder.data(), "--volume-unit", "99"}}) {
        r = run(args);
        EXPECT_EQ(r.exit, 2) << args.back();
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "list.lck"));
    r = run({"list", "--help"});
    EXPECT_EQ(r.exit, 0);
    EXPECT_TRUE(r.has("ponderix-cli list FILE.trz"));
}

} // namespace

TEST(CliTolerance, LimitsOfTheTableOrNotFound) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"--mode", "angle", "--class", "m", "--nominal", "100", "--angle", "90"},
         R"({"found": true, "tolerance": 0.3333333333333333, "minimum": 89.66666666666667, )"
         R"("maximum": 90.33333333333333, "endDeviation": 0.582})"},
        {{"--mode", "length", "--class", "m", "--nominal", "4000"},
         R"({"found": true, "tolerance": 2, "minimum": 3998, "maximum": 4002})"},
        {{"--mode", "length", "--class", "m", "--nominal", "4000.1"}, R"({"found": false})"},
        {{"--mode", "radius", "--class", "c", "--nominal", "100"},
         R"({"found": true, "tolerance": 2, "minimum": 98, "maximum": 102})"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"tolerance"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(r.out, c.out + "\n");
    }
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"tolerance", "--mode", "length", "--class", "x", "--nominal", "1"},
             {"tolerance", "--mode", "length", "--class", "m"},
             {"tolerance", "--mode", "length", "--class", "m", "--nominal", "1", "--angle", "3"}})
        EXPECT_EQ(run(wrong).exit, 2);
}

TEST(CliThermal, CoefficientGivenOrOfAMaterial) {
    CliRun r = run({"thermal", "--length", "1000", "--delta-t", "50", "--alpha", "0.000012"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "{\"alpha\": 1.2e-05, \"deltaL\": 0.6, \"longer\": 1000.6, \"shorter\": 999.4}\n");
    test::TempDir dir;
    dir.write("material.rdb",
              "S235\t-\t7.85\t1\t210000\t81000\t-\t0.000012\r\nPE\t-\t0.95\t5\t0\t0\t-\t0\r\n");
    r = run({"thermal", "--length", "2000", "--delta-t", "-20", "--data-folder", dir.path().string(),
             "--material", "1"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NEAR(r.number("deltaL"), -0.48, 1e-12); // cooled: negative
    EXPECT_NEAR(r.number("longer"), 1999.52, 1e-9);
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"thermal", "--length", "1", "--delta-t", "5"},
             {"thermal", "--length", "1", "--delta-t", "5", "--alpha", "1", "--material", "1"},
             {"thermal", "--length", "1", "--delta-t", "5", "--data-folder", dir.path().string(),
              "--material", "3"},
             {"thermal", "--length", "-1", "--delta-t", "5", "--alpha", "1"}})
        EXPECT_EQ(run(wrong).exit, 2) << wrong.back();
}

TEST(CliFind, HitsOfTheDefaultDataInTheFindersOrder) {
    const DefaultDataFolder data;
    // the cross-section area of IPE 200 as the default data gives it
    const storage::FamilyRecord& ipe = data.profiles.at(0);
    std::string area;
    for (std::size_t c = 0; c < ipe.infoColumns.size(); ++c)
        if (ipe.infoColumns[c].code == "11")
            area = std::string(ipe.sizes[static_cast<std::size_t>(std::stoi(data.sizeOf("IPE 200")))][c]);
    ASSERT_FALSE(area.empty());
    const CliRun r = run({"find", "--data-folder", data.path(), "--type", "1", "--value", area});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NEAR(r.number("tolerancePercent"), 5, 1e-12);
    EXPECT_TRUE(r.has(R"({"category": 2, "family": ")" + ipe.designation + R"(", "size": "IPE 200", )"));
    EXPECT_TRUE(r.has(R"("deviation": 0, "band": "exact"})"));
    // sorted by deviation: the deviations in the text never decrease
    double previous = -1e9;
    for (std::size_t pos = r.out.find("\"deviation\": "); pos != std::string::npos;
         pos = r.out.find("\"deviation\": ", pos + 1)) {
        const double deviation = base::readNumber(std::string_view(r.out).substr(pos + 13));
        EXPECT_GE(deviation, previous);
        previous = deviation;
    }
    const CliRun absolute =
        run({"find", "--data-folder", data.path(), "--type", "1", "--value", "4", "--tolerance", "1"});
    EXPECT_NEAR(absolute.number("tolerancePercent"), 25, 1e-12);
    EXPECT_EQ(run({"find", "--data-folder", data.path(), "--type", "1", "--value", "0"}).out,
              "{\"value\": 0, \"tolerancePercent\": 5, \"tolerance\": 0, \"hits\": []}\n");
    EXPECT_EQ(run({"find", "--data-folder", data.path(), "--type", "1"}).exit, 2);
    test::TempDir empty;
    EXPECT_EQ(run({"find", "--data-folder", empty.path().string(), "--type", "1", "--value", "3"}).exit, 2);
}

TEST(CliMaintenance, WritesWhatTheCommandWrites) {
    const CliRun angle = run({"maintenance", "--command", "14", "50", "5", "7", "3.5"});
    ASSERT_EQ(angle.exit, 0) << angle.err;
    EXPECT_TRUE(angle.err.empty());
    EXPECT_EQ(angle.out,
              "{\"kgm\": \"3.77\", \"hgw\": null, \"columns\": {\"5\": \"193.99\", \"6\": \"4.803\", "
              "\"7\": \"0.194\", \"8\": \"14.04\", \"9\": \"0\", \"10\": \"0\", \"11\": \"0\", "
              "\"12\": \"10.965\", \"14\": \"0\", \"16\": \"0\", \"18\": \"0\"}}\n");

    // Command 11 reads the corner radii from columns 6 and 7; an empty VALUE counts as 0.
    const CliRun rhs = run({"maintenance", "--command", "11", "50", "30", "2.6", "", "", "3.9", "2.6"});
    ASSERT_EQ(rhs.exit, 0) << rhs.err;
    EXPECT_EQ(rhs.out,
              "{\"kgm\": \"2.996\", \"hgw\": \"3\", \"columns\": {\"8\": \"153.304\", \"9\": \"3.817\", "
              "\"10\": \"0.153\"}}\n");

    const CliRun commercial = run({"maintenance", "--command", "13", "--kgm", "23.456"});
    EXPECT_EQ(commercial.out, "{\"kgm\": null, \"hgw\": \"23.5\", \"columns\": {}}\n");
    const CliRun copy = run({"maintenance", "--command", "1", "--kgm", "4.5", "--hgw", "6000"});
    EXPECT_EQ(copy.out, "{\"kgm\": null, \"hgw\": \"4.5\", \"columns\": {}, \"ll_check\": \"00010\"}\n");
}

TEST(CliMaintenance, UsageErrorsExitWithTwoAndOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"maintenance", "50"},
        {"maintenance", "--command", "15", "50"},
        {"maintenance", "--command", "0"},
        {"maintenance", "--command", "x"},
        {"maintenance", "--command"},
        {"maintenance", "--command", "4", "1,5"},
        {"maintenance", "--command", "4", "--diameter", "5"},
        {"maintenance", "--command", "13", "--kgm", "-1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const CliRun r = run(args);
        EXPECT_EQ(r.exit, 2);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("ponderix-cli: ", 0), 0u) << r.err;
    }
    const CliRun help = run({"maintenance", "--command", "x", "--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_EQ(help.out.rfind("ponderix-cli maintenance ", 0), 0u);
    EXPECT_TRUE(run({"--help"}).has("ponderix-cli maintenance --command N"));
}

TEST(CliArea, FigureTimesPiecesWithTheTextsOfTheDialog) {
    CliRun r =
        run({"area", "--figure", "0", "--length-unit", "5", "--area-unit", "5", "--pieces", "4", "2", "3"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "{\"outcome\": \"ok\", \"entry\": null, \"area\": 6, \"totalArea\": 24, \"areaText\": "
                     "\"6.000\", \"totalAreaText\": \"24.000\", \"entries\": [2, 3, 0, 0, 0, 0, 0]}\n");
    // a regular hexagon of inscribed radius 40 mm: the circumscribed radius is derived, shown in mm²
    r = run({"area", "--figure", "18", "--alt", "1", "--decimals", "1", "6", "40"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const double side = 80 * std::tan(std::numbers::pi / 6);
    EXPECT_NEAR(r.number("area"), 6 * side * 80 / 4 * 1e-6, 1e-15);
    EXPECT_TRUE(r.has("\"areaText\": \"5542.6\"")) << r.out;
    EXPECT_TRUE(r.has("\"entries\": [6, 40, 46.188021535170")) << r.out;
    // impossible: the entry named and reset, the area 0
    r = run({"area", "--figure", "13", "50", "360"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"outcome\": \"impossible\", \"entry\": 1, \"area\": 0, \"totalArea\": 0, \"areaText\": "
              "\"0.000\", \"totalAreaText\": \"0.000\", \"entries\": [50, 0, 0, 0, 0, 0, 0]}\n");
    r = run({"area", "--figure", "8"});
    EXPECT_TRUE(r.has("\"outcome\": \"incomplete\"")) << r.out;
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"area", "1", "2"},
             {"area", "--figure", "20", "1"},
             {"area", "--figure", "0", "--alt", "3", "1"},
             {"area", "--figure", "0", "--area-unit", "99", "1"},
             {"area", "--figure", "0", "-1", "2"},
             {"area", "--figure", "0", "1", "2", "3", "4", "5", "6", "7", "8"},
             {"area", "--figure", "0", "--colour", "red"}})
        EXPECT_EQ(run(wrong).exit, 2) << wrong.back();
    r = run({"help", "area"});
    EXPECT_TRUE(r.has("ponderix-cli area --figure N")) << r.out;
}

namespace {

// A data folder holding the installation's exchange-rate table (EUR, USD, GBP, CHF, JPY) and a
// reference-rate file without CHF whose GBP rate is not a number.
struct RatesFolder {
    test::TempDir dir;
    std::filesystem::path table = dir / "units_priceconv.rdb";
    std::filesystem::path file = dir / "eurofxref-daily.xml";
    std::string original;

    RatesFolder() {
        std::filesystem::copy_file(
            std::filesystem::path(PONDERIX_SOURCE_DIR) / "data/rdx/units_priceconv.rdx", table);
        storage::readWholeFile(table, original);
        std::string text(test::kRatesWithTabs);
        const std::string chf = "\t\t\t<Cube currency='CHF' rate='0.9641'/>\n";
        text.erase(text.find(chf), chf.size());
        text.replace(text.find("0.84183"), 7, "abc");
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string tableBytes() const {
        std::string bytes;
        storage::readWholeFile(table, bytes);
        return bytes;
    }
};

// Today in the program's date format, from the C library's clock.
std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

TEST(CliRates, AppliesTheFileAndReportsAppliedAndKeptRows) {
    RatesFolder folder;
    const CliRun r =
        run({"rates", "--data-folder", folder.dir.path().string(), "--file", folder.file.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    const std::string today = todayText();
    EXPECT_EQ(r.out, "{\"count\": 9, \"rates\": {\"USD\": 1.0845, \"JPY\": 162.5, \"CZK\": 25.049, "
                     "\"DKK\": 7.4589, \"HUF\": 398.95, \"PLN\": 4.1873, \"SEK\": 11.0315, "
                     "\"NOK\": 11.5335, \"IDR\": 17835.01}, \"applied\": [{\"row\": 2, \"code\": \"USD\", "
                     "\"rate\": 1.0845, \"date\": \"" +
                         today + "\"}, {\"row\": 5, \"code\": \"JPY\", \"rate\": 162.5, \"date\": \"" +
                         today + "\"}], \"kept\": [\"GBP\", \"CHF\"]}\n");
    EXPECT_NE(r.err.find("\"abc\" of \"GBP\""), std::string::npos) << r.err;
    EXPECT_EQ(folder.tableBytes(), "1\tEUR\t1\tEuro\t14.03.2025\tEUR\r\n"
                                   "2\tUSD\t1.0845\tUS dollar\t" +
                                       today +
                                       "\tUSD\r\n"
                                       "3\tGBP\t0.84183\tPound sterling\t14.03.2025\tGBP\r\n"
                                       "4\tCHF\t0.9641\tSwiss franc\t14.03.2025\tCHF\r\n"
                                       "5\tJPY\t162.5\tJapanese yen\t" +
                                       today + "\tJPY\r\n");
}

TEST(CliRates, ALockHeldElsewhereLeavesTheTableAlone) {
    RatesFolder folder;
    ASSERT_TRUE(storage::createLockFile(storage::databaseLockPath(folder.dir.path()), {"WS99", "other"}));
    const CliRun r =
        run({"rates", "--data-folder", folder.dir.path().string(), "--file", folder.file.string()});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find("message 130: "), std::string::npos) << r.err;
    EXPECT_EQ(folder.tableBytes(), folder.original);
}

TEST(CliRates, UsageErrorsExitWithTwo) {
    RatesFolder folder;
    const std::string dir = folder.dir.path().string();
    const std::vector<std::vector<std::string>> cases = {
        {"rates"},
        {"rates", "--file", folder.file.string()},
        {"rates", "--data-folder", dir},
        {"rates", "--data-folder", dir, "--file", folder.file.string(), "--url", "http://127.0.0.1:9/"},
        {"rates", "--data-folder", dir, "--file", (folder.dir / "missing.xml").string()},
        {"rates", "--data-folder", dir, "--url", "http://127.0.0.1:9/"}, // this caller hands in no download
        {"rates", "--data-folder", dir, "--file"},
    };
    for (const auto& args : cases) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exit, 2) << args.size() << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_EQ(folder.tableBytes(), folder.original);
}

} // namespace
