/*
 * Runs one command of the command line program: runCli takes the first argument as the command's
 * name and hands the rest to that command's run function. Each run function parses its options,
 * answers a request for help, checks what it can without any table and then computes. The commands
 * that read folders do so through a CommandStart, whose workspace holds the tables and whose log
 * prints the readers' messages on the error stream. Unit rows and positions in lists can be
 * checked only once that start has read the tables, so the order of these steps matters. Results
 * are written to the output stream after the work is done, mostly as one JSON object, and a
 * UsageError thrown anywhere on the way ends in runCli as one line and the usage exit status.
 */
#include "cli/Cli.h"

#include "app/AreaCalc.h"
#include "app/ExchangeRateUpdate.h"
#include "app/LanguageTexts.h"
#include "app/PartsListView.h"
#include "app/ProgramFolder.h"
#include "app/SystemPlatform.h"
#include "app/Workspace.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "cli/Json.h"
#include "engine/BodyDescription.h"
#include "engine/CalcDriver.h"
#include "engine/EntrySetup.h"
#include "engine/TableBodies.h"
#include "engine/ThermalExpansion.h"
#include "engine/Tolerance.h"
#include "engine/ValueFinder.h"
#include "engine/mdl_KTR_CalcArea.h"
#include "materials/DensityMatch.h"
#include "materials/MaterialSearch.h"
#include "partslist/PartsListFile.h"
#include "prices/ReferenceRates.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "storage/MaterialFile.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"
#include "storage/UnitTableFile.h"
#include "units/UnitTable.h"
#include "wizard/Maintenance.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <ostream>

namespace ponderix::cli {

namespace {

namespace fs = std::filesystem;
using engine::CalcState;
using units::UnitSelector;

// The program's help: this overview, then the usage of every command. `COMMAND --help` shows only the
// usage of that command.
constexpr std::string_view kOverview =
    R"(Usage: ponderix-cli COMMAND [OPTIONS]
       ponderix-cli COMMAND --help   (or: ponderix-cli help COMMAND) shows the usage of one command

Commands:
  calc             calculate one formula-based body and print the results as JSON
  materials        list or search the material table of a data folder (JSON)
  families         list the families of a category of a data folder (JSON)
  density          the density of a mass and a volume and the materials that match it (JSON)
  import-defaults  fill a data folder with the default data of the installation
  list             show a parts list (".trz") as JSON or CSV, and write it again
  maintenance      run a maintenance command of the combination editor on one size (JSON)
  area             the area of a plane figure of the area calculator and of a number of pieces (JSON)
  rates            apply the central bank's reference rates to the exchange rates of a data folder (JSON)
  help             show this text

Messages of the readers are printed on stderr, one line each, in the language of --language (default
ger) from the program folder. A command prints what it could read beside them and fails (exit status
2) only when it could read nothing; list exits with 1 for a parts-list file it refuses or cannot
write. A usage error prints one line on stderr and exits with 2.
)";

// The defaults quoted in this text are set elsewhere: decimals, quantity, language and --alt in
// CalcOptions, the density 7.85 in runFormulaCalc. A change there has to be repeated here by hand.
// The two forms at the top correspond to runFormulaCalc and runTableCalc.
constexpr std::string_view kCalcUsage =
    R"(ponderix-cli calc --category C --type T [--length-unit ROW] [--area-unit ROW] [--volume-unit ROW]
                  [--mass-unit ROW] [--alt N] [--density RHO] [--quantity N] [--decimals D]
                  [--language CODE] [--program-folder DIR] [VALUE ...]
ponderix-cli calc --category C --data-folder DIR --family F --size S --material M [--hgw] [--alt 0|1]
                  [--length-unit ROW] [--area-unit ROW] [--mass-unit ROW] [--quantity N] [--decimals D]
                  [--language CODE] [--program-folder DIR] [VALUE]

  --category C        0 prismatic bodies, 1 solid bodies, 4 extra bodies (formula bodies, first form);
                      2 standard profiles, 3 standard sheets, 5 custom profiles, 6 custom sheets,
                      7 custom parts (bodies of the family tables of a data folder, second form)
  --type T            type number within the category (0-based, as the type buttons)
  --length-unit ROW   row of the length unit table for the length entries (default 2, mm)
  --area-unit ROW     row of the area unit table for the area entries (default 5, m²)
  --volume-unit ROW   row of the volume unit table for the volume entry of extra bodies (default 4, m³)
  --mass-unit ROW     row of the mass unit table for the mass entry (default 5, kg)
  --alt N             which entry of an alternative pair is the typed one (default 0: none chosen; for
                      the family tables 0 the length or area, 1 the mass of one piece)
  --density RHO       density in kg/dm³ (default 7.85; the family tables take their material's)
  --quantity N        number of pieces (default 1)
  --decimals D        decimals of the result rows, 0..6, or 7 for unrounded (default 3)
  --language CODE     language folder (default ger)
  --program-folder DIR  installation tree (default: found beside the program)
  --data-folder DIR   the data folder whose family tables are read
  --family F          family of the category (0-based)
  --size S            size of the family (0-based, in the family's order of sizes)
  --material M        material of the family (0-based)
  --hgw               profiles: the commercial mass per metre instead of the theoretical one
  VALUE ...           formula bodies: the type's entries in the order of its description, as typed in
                      the entry units; family tables: the length (profiles) or area (sheets) with
                      --alt 0, the mass of one piece with --alt 1; parts take none

  output: {"outcome", "entry" (when impossible), "inputs", "results" (base units), "volumePiece",
  "volumeTotal", "massPiece", "massTotal", "surfacePiece", "surfaceTotal", "bodyLength", "bodyArea",
  "resultRows"}; the family tables add "family", "size", "material" (their designations), "kgm", "hgw"
  and "derivedEntry" (the text of the derived entry: the mass, or the length or area). Exit status 0
  when a calculation ran, 2 for a usage error or a program folder whose tables cannot be read.
)";

constexpr std::string_view kMaterialsUsage =
    R"(ponderix-cli materials --data-folder DIR [--text T | --density FROM TO] [--language CODE]
                       [--program-folder DIR]
  all materials, or those whose designation, further designations or remarks contain T (any case),
  or whose density in kg/dm³ lies between FROM and TO (inclusive):
  {"count": n, "materials": [{"number": k, "cells": [8 cells]}, ...]}
  Exit status 2 when the material table cannot be read at all.
)";

// The categories named here are the ones runFamilies accepts through storage::hasFamilyFile. The
// null for "idCounters" stands for a counter file that was not found, as opposed to an array of
// counters.
constexpr std::string_view kFamiliesUsage =
    R"(ponderix-cli families --data-folder DIR --category C [--family N] [--language CODE]
                      [--program-folder DIR]
  the families of category C (2 standard profiles, 3 standard sheets, 5 custom profiles, 6 custom
  sheets, 7 custom parts), or only family N (0-based), with the id counters of the folder ("idCounters"
  is null when the id counter file cannot be read). Exit status 2 when the family file cannot be read.
)";

constexpr std::string_view kImportDefaultsUsage =
    R"(ponderix-cli import-defaults --program-folder DIR --data-folder DIR [--language CODE]
  copies the default data of the installation into the data folder (creating it), replacing the
  material table, the family files, the picture lists, the id counters and the exchange rates.
  Exit status 2 when a default file could not be read or a target could not be written.
)";

constexpr std::string_view kDensityUsage =
    R"(ponderix-cli density --data-folder DIR --mass M [--mass-unit ROW] --volume V [--volume-unit ROW]
                     [--tolerance-percent P | --tolerance T] [--decimals D] [--language CODE]
                     [--program-folder DIR]
  the density of mass M and volume V (units: rows of the mass and volume tables of the language folder,
  default 5, kg, and 4, m³) and the materials of the data folder's material table whose density lies
  within the tolerance around it: P percent of the density (default 5) or T kg/dm³.
  {"density": d, "tolerancePercent": p, "tolerance": t, "hits": [{"number": k, "name": designation,
  "rho": density, "deviation": percent, "band": "exact", "tenth", "half" or ""}, ...]}
  Densities in kg/dm³ rounded to 8 decimals; a volume of 0 gives density 0 and tolerance 0. The hits
  are sorted by their deviation from the density (rounded to D decimals, 0..6, or 7 for unrounded;
  default 3); "band" says whether a hit equals the density or lies within a tenth or a half of the
  tolerance. Exit status 2 when the material table or the unit tables cannot be read.
)";

constexpr std::string_view kListUsage =
    R"(ponderix-cli list FILE.trz [--format json|csv] [--data-folder DIR] [--decimals D] [--volume-unit ROW]
                  [--mass-unit ROW] [--area-unit ROW] [--currency ROW] [--write OUT.trz]
                  [--language CODE] [--program-folder DIR]
  reads the parts list FILE.trz and shows it as the parts-list grid does: the cells in the chosen units
  (rows of the unit tables; defaults 4 m³, 5 kg, 5 m² and the base currency, row 1 of the exchange
  rates) and decimals (0..6, or 7 for unrounded; default 3), marked against the family tables of the
  data folder (default: the data folder of the default settings), which also holds the exchange rates.
  json: {"project": [6 lines], "count": n, "entries": [{"fields": [45 stored fields], "cells":
        {column key: cell text, ...}}, ...], "totals": {"volume", "mass", "surface", "price"}}
        (entries in list order; the totals as the total boxes show them)
  csv:  a header line of the column captions, one line per entry in the grid's order (by position) with
        the text columns the grid shows, then the totals under their columns; UTF-8, RFC 4180 quoting
  --write OUT.trz  writes the list as read to OUT.trz (a ".trz" file, never one another workstation
                   holds). The list's lock is taken while the command runs and removed afterwards.
  Exit status 1 when the file is refused (message on stderr) or OUT.trz cannot be written, 2 for a
  usage error.
)";

// The command range 1..14 appears here and in the error text of runMaintenance, while the test
// itself uses wizard::kMaintenanceCommandCount. All three have to change together.
constexpr std::string_view kMaintenanceUsage =
    R"(ponderix-cli maintenance --command N [--kgm KGM] [--hgw HGW] [VALUE ...]
  runs maintenance command N (1..14) of the combination editor on one size whose column values v(1),
  v(2), ... are the VALUEs (numbers with "."; an empty VALUE counts as 0), with the combination's kgm
  and hgw where the command reads them (commands 1 and 13; default 0), and prints what it writes:
  {"kgm": text or null, "hgw": text or null, "columns": {"k": text written into column k, ...}}
  (command 1 adds "ll_check"). Lengths in mm, steel 7.85 kg/dm³. Exit status 2 for a usage error.
)";

// Ties a command's name to its usage text. Both views point at string literals, which live as long
// as the program, so nothing here owns memory.
struct CommandUsage {
    std::string_view command;
    std::string_view usage;
};
constexpr std::string_view kToleranceUsage =
    R"(ponderix-cli tolerance --mode length|radius|angle --class f|m|c|v --nominal X [--angle DEG]
                       [--decimals D]
  the general tolerance to ISO 2768-1 of a linear dimension X mm, an external radius or chamfer height
  X mm, or an angle DEG degrees (default 90) whose shorter leg is X mm long, in the tolerance class given.
  {"found": true|false, "tolerance": ±t, "minimum": nominal − t, "maximum": nominal + t,
  "endDeviation": the deviation at the end of the leg in mm (angles only), rounded to D decimals
  (0..6, or 7 for unrounded; default 3)}
  A value without a table entry gives "found": false and no numbers.
)";

// The labels "longer" and "shorter" go with the sign in the formula, not with the size of the
// result. With L = 1000, A = 0.000012 and K = -50 the change is -0.6, so "longer" is 999.4 and
// "shorter" is 1000.6.
constexpr std::string_view kThermalUsage =
    R"(ponderix-cli thermal --length L --delta-t K (--alpha A | --data-folder DIR --material NUMBER)
                     [--language CODE] [--program-folder DIR]
  the change of length of a bar of length L (any unit; the results are in the same one) heated by K
  kelvin (negative: cooled), with the expansion coefficient A in 1/K or that of material NUMBER of the
  data folder's material table.
  {"alpha": A, "deltaL": L · A · K, "longer": L + deltaL, "shorter": L − deltaL}
  "longer" and "shorter" are L + deltaL and L − deltaL as the calculator labels them: for a negative K
  "longer" is the shorter length. Exit status 2 when the material does not exist.
)";

constexpr std::string_view kFindUsage =
    R"(ponderix-cli find --data-folder DIR --type T --value V [--tolerance-percent P | --tolerance A]
                  [--decimals D] [--language CODE] [--program-folder DIR]
  the sizes of every family of the table categories (2, 3, 5, 6, 7) whose value of type T (a row of the
  value type table "vftyp.rdb" of the language folder: 1 cross-section area, 2 surface per metre, ...)
  lies within V ± A, A = V × P / 100 (default P = 5) or given.
  {"value": V, "tolerancePercent": P, "tolerance": A, "hits": [{"category": c, "family": designation,
  "size": designation, "symbol": column symbol, "value": x, "deviation": percent, "band": "exact",
  "tenth", "half" or ""}, ...]} in the value finder's order (sorted by deviation, rounded to D decimals,
  0..6, or 7 for unrounded; default 3). A value of 0 finds nothing.
)";

// The default rows for both units are repeated as plain numbers in the unitRow calls of runArea,
// and the ranges for the figure and the decimals in its checks. They have to be kept in step with
// this text.
constexpr std::string_view kAreaUsage =
    R"(ponderix-cli area --figure N [--length-unit ROW] [--area-unit ROW] [--pieces P] [--alt 1|2]
                  [--decimals D] [--language CODE] [--program-folder DIR] VALUE...
  the area of figure N (0..19, as the area calculator's figure buttons) and of P pieces (default 1).
  VALUE k is entry k of the figure in the order of its description: lengths in the length unit (row of
  the length table, default 2, mm), angles in degrees, the number of corners as a number; missing
  values are 0. --alt says which radius of the polygon figures 18 and 19 is typed: 1 the inscribed
  (entry 1), 2 the circumscribed one (entry 2); without it both count as given.
  {"outcome": "ok"|"incomplete"|"impossible", "entry": the offending entry or null, "area": m²,
  "totalArea": m², "areaText", "totalAreaText": the areas in the area unit (row of the area table,
  default 2) rounded to D decimals (0..6, or 7 for unrounded; default 3), "entries": the values after
  the calculation (the derived radius filled in, an impossible entry 0)}
  An incomplete or impossible figure has the area 0.
)";

constexpr std::string_view kRatesUsage =
    R"(ponderix-cli rates --data-folder DIR (--file FILE | --url URL) [--language CODE] [--program-folder DIR]
  reads the daily reference rates of the European Central Bank from FILE, or downloads them from URL
  (at most 10 s and 1 MB; https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml is the bank's
  file), and writes them into the exchange-rate table of the data folder under the database lock: every
  row from 2 on whose rate code (cell 5) the file lists gets the rate and today's date; the other rows
  keep theirs, row 1 (the base currency, the euro) never changes.
  {"count": n, "rates": {"USD": 1.0845, ...}, "applied": [{"row": r, "code": c, "rate": x,
  "date": dd.mm.yyyy}, ...], "kept": [rate codes of the rows the file does not list]}
  A rate that is not a positive number is ignored (stderr names it); a code listed twice keeps its
  first rate. Exit status 1, with the table untouched, when the download fails (message 914 on stderr),
  another workstation holds the database lock or the table cannot be read or written; 2 for a usage
  error or a FILE that cannot be read.
)";

// The order of the entries is the order of the usages in the full help, and the names are what
// "help COMMAND" is compared with. The size is written out: more entries than 12 do not compile,
// while a larger size would leave an entry with an empty name and text. A new command needs an
// entry here, a larger size and a branch in runCli.
constexpr std::array<CommandUsage, 12> kUsages = {{{"calc", kCalcUsage},
                                                   {"materials", kMaterialsUsage},
                                                   {"families", kFamiliesUsage},
                                                   {"density", kDensityUsage},
                                                   {"import-defaults", kImportDefaultsUsage},
                                                   {"list", kListUsage},
                                                   {"tolerance", kToleranceUsage},
                                                   {"thermal", kThermalUsage},
                                                   {"find", kFindUsage},
                                                   {"maintenance", kMaintenanceUsage},
                                                   {"area", kAreaUsage},
                                                   {"rates", kRatesUsage}}};

// Builds the text of the bare --help: the overview, then each usage. Each of these literals ends
// with its own line break, so the single one added before a usage makes a blank line between them.
std::string fullHelp() {
    std::string help(kOverview);
    for (const CommandUsage& command : kUsages)
        help.append("\n").append(command.usage);
    return help;
}

// The parsers ask this only for arguments standing in an option's place. In "materials --text
// --help" the second word has already been taken as the value of --text and is searched for as
// text.
bool isHelpOption(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// Thrown for wrong arguments, and also for folders or tables that cannot be read at all. It is not
// derived from std::exception, so a handler for that type would not catch it; runCli catches it by
// its own type. The text comes without the program's name, which runCli puts in front. The parsers
// keep a copy of the first one while they go on looking for --help.
struct UsageError {
    std::string text;
};

// Reads a whole number that must fill the entire text. Negative numbers pass, so the ranges are
// the callers' business: "-1" for a position or a row is refused later with a message that names
// the valid range.
int parseInt(const std::string& option, const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The error code covers an empty text, a text that does not start with a number and a number
    // too large for int. The pointer test covers a remainder: "3.5" yields 3 and stops at the ".",
    // so it is refused instead of being cut to 3.
    if (ec != std::errc() || ptr != end)
        throw UsageError{option + " expects a whole number, not \"" + text + "\""};
    return value;
}

// A number given as an option's value that may be negative (a temperature difference).
double parseSigned(const std::string& option, const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // std::from_chars also accepts "inf" and "nan" for floating point numbers, which is why the
    // value itself is tested for being finite. A leading "+" or a blank is an error, since
    // std::from_chars skips neither.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        throw UsageError{option + " expects a number such as -20.5, not \"" + text + "\""};
    return value;
}

// A number given as an option's value: the whole text, "." as decimal separator, not negative.
double parseAmount(const std::string& option, const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Same three tests as in parseSigned; a comma as decimal separator fails the pointer test,
    // because "7,85" stops after the 7.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        throw UsageError{option + " expects a number such as 7.85, not \"" + text + "\""};
    // Tested after the format, so that a text such as "-x" is reported as no number and "-2" as
    // negative. "-0" passes, because negative zero is not less than zero.
    if (value < 0.0) throw UsageError{option + " cannot be negative"};
    return value;
}

// Prints each message on stderr as it arrives: one line with its number and its text. The texts are the
// language texts the start-up read from the program folder; without them the message and line numbers
// stand in for them.
class MessageLog : public base::Asker {
public:
    // Keeps references to both, so the stream and the workspace must outlive the log. The log is
    // created before the workspace has been started; because it looks into the workspace at each
    // message instead of copying the texts, messages printed after the texts were read get their
    // words.
    MessageLog(std::ostream& err, const app::Workspace& ws) : err_(err), ws_(ws) {}

    // Answers Ok to every message without waiting for anyone, so a reader that asks simply carries
    // on with that answer. An empty language in the workspace means that the texts are not there
    // yet, and describe then gets a null pointer in their place. The number is kept for count and
    // foundFile.
    base::MessageAnswer ask(const base::Message& message) override {
        err_ << "ponderix-cli: " << message.describe(ws_.language().empty() ? nullptr : &ws_.texts) << '\n';
        numbers_.push_back(message.number());
        return base::MessageAnswer::Ok;
    }

    // Counts every message since the log was created, whatever its number. runImportDefaults uses
    // it to tell an import without any message from one with some.
    std::size_t count() const { return numbers_.size(); }

    // Runs `read` and tells whether it found its file: the readers report a file that is missing or
    // cannot be opened with message 109.
    template <typename Read> bool foundFile(Read read) {
        // Remembers how many messages there were, so that only those of this one read are
        // searched. If 109 was reported for an earlier file and this read reports nothing, the
        // searched range is empty and the file counts as found. Messages with other numbers, such
        // as one about faulty content, do not make the file count as missing.
        const std::size_t before = numbers_.size();
        read();
        // The start of the range is worked out only now, from an index: the read may have added
        // numbers, and growing the vector would have invalidated an iterator taken before it.
        return std::find(numbers_.begin() + static_cast<std::ptrdiff_t>(before), numbers_.end(), 109) ==
               numbers_.end();
    }

private:
    std::ostream& err_;
    const app::Workspace& ws_;
    std::vector<int> numbers_;
};

// A command's start of the program: the same start-up order as the window's, on the machine's folders,
// but never with the user's settings (a script must not depend on them or count as a start); the
// language texts give every message its words. What the command reads beyond them, `options` says.
struct CommandStart {
    // The order of these members is a rule, because members are initialised in the order of their
    // declaration: the workspace is built from the platform and the log from the workspace. The
    // log refers to the workspace beside it, so the run functions keep a CommandStart as a local
    // variable and pass it by reference; the log of a copy would still look into the first one.
    app::SystemPlatform platform;
    app::Workspace ws;
    MessageLog log;

    CommandStart(const fs::path& programFolder, std::ostream& err)
        : ws(platform, programFolder), log(err, ws) {}

    // Takes the options by value and overwrites two of them, so whatever a caller sets for these
    // two has no effect. With the texts not required, the log has its way of printing messages
    // without words. The log is handed to the workspace as the receiver of all start-up messages.
    void start(app::StartOptions options) {
        options.userSettings = false;
        options.requireLanguageTexts = false;
        ws.start(log, options);
    }
};

// Start options that read nothing beyond the language texts.
app::StartOptions textsOnly(const std::string& language, const std::optional<fs::path>& dataFolder) {
    // The switches are turned off one by one, and a caller that needs more turns its own on again,
    // as startWithLanguageTables does, or reads a table itself afterwards, as runMaterials does.
    // Without a data folder the field keeps the value StartOptions gives it.
    app::StartOptions options;
    options.language = language;
    if (dataFolder) options.dataFolder = *dataFolder;
    options.materials = false;
    options.languageTables = false;
    options.exchangeRates = false;
    options.families = false;
    return options;
}

// The code selects a folder inside the program folder, so it has to be a single folder name:
// separators, "." and ".." would lead to some other place. Whether the folder exists is not asked
// here; startWithLanguageTables does that for the commands that need its tables.
void checkLanguageCode(const std::string& code) {
    if (code.empty() || code.find_first_of("/\\") != std::string::npos || code == "." || code == "..")
        throw UsageError{"--language expects a language code such as ger or eng"};
}

// The options of both forms of calc in one structure. An empty optional means "not given", which
// matters in three ways: required options can be missed, options of the other form can be refused,
// and unit rows that were not given leave the selection as it is. Ranges are not checked while
// parsing but in runCalc and in the function of the chosen form.
struct CalcOptions {
    std::optional<int> category;
    std::optional<int> type;
    std::optional<int> lengthUnit, areaUnit, volumeUnit, massUnit;
    int alt = 0;
    // Kept as text and optional: the formula bodies pass it on to engine::calculate as it was
    // typed or put their default in its place, and the family tables refuse it, since their
    // material brings its own density.
    std::optional<std::string> density;
    std::string quantity = "1";
    std::optional<fs::path> dataFolder;
    std::optional<int> family, size, material;
    bool hgw = false;
    int decimals = 3;
    std::string language = "ger";
    std::optional<fs::path> programFolder;
    // The bare arguments in the order given. For formula bodies the position decides which entry
    // box a value goes to, so their order must be kept.
    std::vector<std::string> values;
    bool help = false;
};

// "--help" (or "-h") in an option's place asks for the usage and wins over any error in the other options.
CalcOptions parseCalc(const std::vector<std::string>& args) {
    CalcOptions o;
    // The first error is held back instead of thrown, so that the loop reaches a --help that comes
    // later. Further errors are dropped, because they are often only consequences of the first.
    std::optional<UsageError> error;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isHelpOption(a)) {
            o.help = true;
            continue;
        }
        // Only two dashes make an option. A text such as "-5" or an empty argument is taken as a
        // value, and the calculation functions then check the values for being negative.
        if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
            o.values.push_back(a);
            continue;
        }
        // Two dashes alone end the options: everything behind them is a value, even a "--help" or
        // a text that starts with dashes. The added 1 skips the dashes themselves.
        if (a == "--") {
            o.values.insert(o.values.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        // The one option without a value. It has to be handled before the next test, which would
        // refuse it as the last argument, and before the next argument is taken as its value.
        if (a == "--hgw") {
            o.hgw = true;
            continue;
        }
        // The option is the last argument, so nothing is left to read and the loop can end.
        if (i + 1 >= args.size()) {
            if (!error) error = UsageError{a + " needs a value"};
            break;
        }
        // The next argument belongs to this option whatever it looks like, and the index moves
        // past it. In "--type --help" the second word goes to parseInt, which refuses it, and no
        // help is asked for.
        const std::string& v = args[++i];
        try {
            if (a == "--category")
                o.category = parseInt(a, v);
            else if (a == "--type")
                o.type = parseInt(a, v);
            else if (a == "--length-unit")
                o.lengthUnit = parseInt(a, v);
            else if (a == "--area-unit")
                o.areaUnit = parseInt(a, v);
            else if (a == "--volume-unit")
                o.volumeUnit = parseInt(a, v);
            else if (a == "--mass-unit")
                o.massUnit = parseInt(a, v);
            else if (a == "--alt")
                o.alt = parseInt(a, v);
            else if (a == "--density")
                o.density = v;
            else if (a == "--quantity")
                o.quantity = v;
            else if (a == "--decimals")
                o.decimals = parseInt(a, v);
            else if (a == "--language")
                o.language = v;
            else if (a == "--program-folder")
                o.programFolder = fs::path(v);
            else if (a == "--data-folder")
                o.dataFolder = fs::path(v);
            else if (a == "--family")
                o.family = parseInt(a, v);
            else if (a == "--size")
                o.size = parseInt(a, v);
            else if (a == "--material")
                o.material = parseInt(a, v);
            else
                throw UsageError{"unknown option " + a};
        } catch (const UsageError& e) {
            // A failed conversion ends only this round of the loop; the value has been consumed
            // already, so the next argument is read in an option's place again.
            if (!error) error = e;
        }
    }
    if (error && !o.help) throw *error;
    return o;
}

// Puts a chosen row of a unit table into the selection for one purpose. Rows count from 1: for a
// table with 9 rows, 1..9 are accepted and 0 and 10 refused. The table must have been read before
// the call, or its row count is not yet the real one. The option's name is needed only for the
// message.
void selectRow(units::UnitSelection& selection, UnitSelector selector, const units::UnitTable& table,
               std::optional<int> row, const char* option) {
    // Without the option the selection keeps its own default row, and that row is not checked
    // here, in contrast to unitRow.
    if (!row) return;
    if (*row < 1 || *row > table.rowCount())
        throw UsageError{std::string(option) + " " + std::to_string(*row) +
                         " is not a row of the unit table (1.." + std::to_string(table.rowCount()) + ")"};
    selection.setRow(selector, *row);
}

// The JSON of a calculation: outcome, the entries as they stand, the result vector, the results of one
// piece and of all, and the rows of the results grid; `extra` adds fields before the rows.
template <typename Extra>
std::string calcJson(const engine::Outcome& outcome, std::optional<int> impossibleEntry,
                     const std::vector<double>& inputs, const std::vector<double>& results,
                     const engine::CalcState& state, const std::vector<engine::ResultRow>& rows,
                     Extra extra) {
    JsonWriter json;
    json.beginObject();
    json.key("outcome");
    // Any kind other than success and incomplete is reported as impossible. The three words are
    // the same as those of outcomeName, which the area command uses.
    json.value(outcome.kind == engine::OutcomeKind::Success      ? "ok"
               : outcome.kind == engine::OutcomeKind::Incomplete ? "incomplete"
                                                                 : "impossible");
    // The key is left out entirely when there is no such entry. The area command does it
    // differently and always writes the key, with null in this case.
    if (impossibleEntry) {
        json.key("entry");
        json.value(*impossibleEntry);
    }
    json.key("inputs");
    json.beginArray();
    for (double value : inputs)
        json.value(value);
    json.endArray();
    json.key("results");
    json.beginArray();
    for (double value : results)
        json.value(value);
    json.endArray();
    // A table of name and value, so that the loop writes them in a fixed order. All eight are
    // written for both forms of calc, also after an incomplete or impossible outcome, with
    // whatever the state then holds.
    const std::pair<const char*, double> fields[] = {
        {"volumePiece", state.volumePiece},   {"volumeTotal", state.volumeTotal},
        {"massPiece", state.massPiece},       {"massTotal", state.massTotal},
        {"surfacePiece", state.surfacePiece}, {"surfaceTotal", state.surfaceTotal},
        {"bodyLength", state.bodyLength},     {"bodyArea", state.bodyArea}};
    for (const auto& [name, value] : fields) {
        json.key(name);
        json.value(value);
    }
    // Called while the outer object is open and between two keys. It must therefore add complete
    // pairs of key and value and close whatever it opens; the formula bodies pass a function that
    // adds nothing.
    extra(json);
    json.key("resultRows");
    json.beginArray();
    for (const auto& row : rows) {
        json.beginObject();
        json.key("label");
        json.value(row.label);
        json.key("value");
        json.value(row.value);
        json.key("unit");
        json.value(row.unit);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.str();
}

// A start that reads the language tables (unit tables and body descriptions) of the program folder.
// False when a unit table of one of `kinds` holds no unit.
bool startWithLanguageTables(CommandStart& run, const std::string& language,
                             const std::optional<fs::path>& dataFolder, const fs::path& programFolder,
                             std::initializer_list<units::UnitKind> kinds) {
    // Checked before the start, so that a wrong program folder or language gives one clear usage
    // error. With the error code as an argument, is_directory answers false for a path it cannot
    // examine instead of throwing.
    const fs::path languageFolder = app::languageFolder(programFolder, language);
    std::error_code ec;
    if (!fs::is_directory(languageFolder, ec))
        throw UsageError{"cannot read the program folder: no language folder " + languageFolder.string()};
    app::StartOptions options = textsOnly(language, dataFolder);
    options.languageTables = true;
    run.start(options);
    // Looks at the row counts after the start, and only for the kinds the caller needs. The area
    // command asks for lengths and areas, so an empty mass table does not stop it. Turning a false
    // result into an error is left to the caller.
    return std::all_of(kinds.begin(), kinds.end(),
                       [&](units::UnitKind kind) { return run.ws.units.table(kind).rowCount() > 0; });
}

// The program folder's tables for a calculation: the unit tables and body descriptions of the language.
void startCalc(CommandStart& run, const CalcOptions& o, const fs::path& programFolder) {
    // Asks for six kinds of unit tables, whichever form of calc is running, because both forms
    // convert through a UnitConverter over all tables.
    const bool unitsRead =
        startWithLanguageTables(run, o.language, o.dataFolder, programFolder,
                                {units::UnitKind::Length, units::UnitKind::Area, units::UnitKind::Volume,
                                 units::UnitKind::Mass, units::UnitKind::Density, units::UnitKind::Price});
    // A category for which there is no description passes the test below. One that has a
    // description must contain at least one type, otherwise the folder counts as unreadable.
    const engine::BodyDescription* description = run.ws.descriptions().of(o.category.value_or(-1));
    if (!unitsRead || (description && description->typeCount <= 0))
        throw UsageError{"cannot read the program folder " + programFolder.string()};
}

// Calculates a body from the values typed for its type. The caller must have made sure that a
// category is given and that it belongs to the formula bodies. The VALUEs become texts in entry
// boxes, saveEntries carries them into the state, engine::calculate works on that state, and the
// JSON is then made from the state and not from the arguments.
int runFormulaCalc(const CalcOptions& o, const fs::path& programFolder, std::ostream& out,
                   std::ostream& err) {
    const int category = *o.category;
    if (!o.type) throw UsageError{"--type is required"};
    const int typeCount = engine::formulaTypeCount(category);
    // Types count from 0: with a count of 5 the types 0..4 are valid, and the message names that
    // range.
    if (*o.type < 0 || *o.type >= typeCount)
        throw UsageError{"type " + std::to_string(*o.type) + " is not a type of category " +
                         std::to_string(category) + " (0.." + std::to_string(typeCount - 1) + ")"};
    if (o.alt < 0 || o.alt > 3) throw UsageError{"--alt must be 0..3"};
    // Pairs every option of the family tables with whether it was given. The first one that was
    // ends the command, since ignoring it would hide a wrong category: "--category 0 --hgw" is
    // refused.
    for (const auto& [given, option] : {std::pair{o.dataFolder.has_value(), "--data-folder"},
                                        {o.family.has_value(), "--family"},
                                        {o.size.has_value(), "--size"},
                                        {o.material.has_value(), "--material"},
                                        {o.hgw, "--hgw"}})
        if (given)
            throw UsageError{std::string(option) + " is for the family tables (categories 2, 3, 5, 6, 7)"};

    CommandStart run(programFolder, err);
    startCalc(run, o, programFolder);
    const units::UnitTables& tables = run.ws.units;
    const engine::BodyDescription& description = *run.ws.descriptions().of(category);

    units::UnitSelection selection;
    // These selectors are not the ones runTableCalc sets: here the rows go to LInput, AInput,
    // VInput and MInput2, there to LInput2, AInput2 and MInput. An option such as --length-unit
    // thus reaches a different field of the selection in each form.
    selectRow(selection, UnitSelector::LInput, tables.length, o.lengthUnit, "--length-unit");
    selectRow(selection, UnitSelector::AInput, tables.area, o.areaUnit, "--area-unit");
    selectRow(selection, UnitSelector::VInput, tables.volume, o.volumeUnit, "--volume-unit");
    selectRow(selection, UnitSelector::MInput2, tables.mass, o.massUnit, "--mass-unit");

    CalcState state;
    state.hauswahl = category;
    // Holds one choice per category, so the category is the index. For formula bodies the choice
    // is the type; runTableCalc stores the family in the same place.
    state.auswahl[static_cast<std::size_t>(category)] = *o.type;
    state.currentAltChoice() = static_cast<std::int16_t>(o.alt);
    state.decimals = o.decimals;

    const auto& type = description.type(*o.type);
    // The entry boxes of the type, in the order of its description lines.
    std::vector<int> boxes;
    // For extra bodies a map says which box each value belongs to, since their boxes need not
    // follow the order of the values. If the map of a type listed the boxes 2 and 5, the second
    // VALUE would go to box 5.
    if (category == base::kExtra) {
        for (const auto& e : engine::extraEntryMap(*o.type))
            boxes.push_back(e.entry);
    } else {
        // For the other bodies value k goes to box k. The limit keeps them to the boxes 0..6;
        // runTableCalc uses 7 and 8 for the length or area and for the mass.
        for (std::size_t k = 0; k < type.inputs.size() && k < 7; ++k)
            boxes.push_back(static_cast<int>(k));
    }
    // Too many values are an error, because the extra ones would have no box. Fewer are allowed:
    // the boxes left over stay as EntryTexts starts them, and the outcome tells what the
    // calculation made of that.
    if (o.values.size() > boxes.size())
        throw UsageError{"type " + std::to_string(*o.type) + " takes " + std::to_string(boxes.size()) +
                         " values, not " + std::to_string(o.values.size())};
    engine::EntryTexts texts;
    for (std::size_t k = 0; k < o.values.size(); ++k) {
        // The number in the message is the position counted from 0, the same way the "entry" of an
        // impossible outcome is counted.
        if (base::readNumber(o.values[k]) < 0)
            throw UsageError{"value " + std::to_string(k) + " is negative; dimensions cannot be negative"};
        texts.entries[static_cast<std::size_t>(boxes[k])] = o.values[k];
    }
    // Must follow the settings of category, type and alternative and come before the calculation,
    // which receives the state and not the texts.
    engine::saveEntries(state, texts);

    // Created after the rows have been selected, so that it converts in the units the user chose.
    // The same converter serves the calculation and the result rows, which keeps both in the same
    // units.
    const units::UnitConverter converter(tables, selection);
    // The outcome is part of the JSON; the message the window would show is not printed.
    const engine::Outcome outcome =
        engine::calculate(state, converter, o.density.value_or("7.85"), o.quantity);

    std::optional<int> impossibleEntry;
    if (outcome.kind == engine::OutcomeKind::Impossible) {
        // Report the entry as the position among the type's values, as they were given.
        int position = outcome.entry;
        // Reverses the mapping made above. With the boxes {2, 5} and an outcome that names box 5,
        // the loop sets the position 1. An entry that is not among the boxes keeps its own number.
        for (std::size_t k = 0; k < boxes.size(); ++k)
            if (boxes[k] == outcome.entry) position = static_cast<int>(k);
        impossibleEntry = position;
    }
    // The entries are taken from the state after the calculation and not from the arguments.
    // "inputs" therefore has one number for each box of the type, also for boxes without a VALUE.
    const engine::EntryTexts shown = engine::entryTextsFor(state, description);
    std::vector<double> inputs;
    for (int box : boxes)
        inputs.push_back(base::readNumber(shown.entries[static_cast<std::size_t>(box)]));
    std::vector<double> results;
    const auto& vector = state.currentResults();
    // The description says how many results the type has and the vector how many numbers there
    // are; the smaller count ends the loop, so neither is read beyond its end.
    for (std::size_t k = 0; k < type.results.size() && k < vector.size(); ++k)
        results.push_back(vector[k]);
    // An impossible or incomplete calculation also ends here with exit status 0. A script has to
    // look at "outcome" to tell them apart.
    out << calcJson(outcome, impossibleEntry, inputs, results, state,
                    engine::resultRows(state, description, converter), [](JsonWriter&) {})
        << '\n';
    return kExitOk;
}

// A position given for a list: 0 .. count - 1, else a usage error that names the range.
int checkedPosition(std::optional<int> position, const char* option, std::size_t count,
                    const std::string& what) {
    if (!position) throw UsageError{std::string(option) + " is required"};
    // A list without elements gets its own wording, because count - 1 is unsigned and would wrap
    // round to a huge number for a count of 0. For a family with 12 sizes, position 12 gives "has
    // 0..11".
    if (*position < 0 || static_cast<std::size_t>(*position) >= count)
        throw UsageError{std::string(option) + " " + std::to_string(*position) + ": " + what +
                         (count == 0 ? " has none" : " has 0.." + std::to_string(count - 1))};
    return *position;
}

// Calculates one size of a family in one material. It needs a category that runCalc has found
// valid and not formula-based. The family file is read first, then family, size and material are
// checked against it, and the calculation gets the chosen family by pointer beside the state. The
// length, area or mass typed by the user is the single value it takes.
int runTableCalc(const CalcOptions& o, const fs::path& programFolder, std::ostream& out, std::ostream& err) {
    const int category = *o.category;
    const base::CategoryTraits& traits = base::traitsOf(category);
    if (o.type) throw UsageError{"--type is for the formula bodies; the family tables take --family"};
    if (!o.dataFolder) throw UsageError{"--data-folder is required"};
    if (o.density) throw UsageError{"--density: the family tables take the density of their material"};
    if (o.alt < 0 || o.alt > 1) throw UsageError{"--alt must be 0 (length or area) or 1 (mass)"};
    if (o.hgw && !traits.commercialWeight) throw UsageError{"--hgw is for profiles (categories 2 and 5)"};
    // Categories without an entry take no value at all, the others at most one. This flag decides
    // on the number of values allowed, on the wording of the error and, further down, on whether
    // "inputs" is filled.
    const bool takesValue = traits.tableEntry != base::TableEntry::None;
    if (o.values.size() > (takesValue ? 1u : 0u))
        throw UsageError{takesValue ? "one VALUE at most: the length or area, or the mass of one piece"
                                    : "parts take no VALUE"};
    if (!o.values.empty() && base::readNumber(o.values[0]) < 0)
        throw UsageError{"VALUE is negative; lengths, areas and masses cannot be negative"};

    CommandStart run(programFolder, err);
    startCalc(run, o, programFolder);
    app::Workspace& ws = run.ws;
    // The data set gets the folder the workspace settled on at its start. This comes before the
    // file paths are asked for below, and it has to stay there.
    ws.data.setDataFolder(ws.dataFolder());
    // the family file and its picture list; the id counters play no part in a calculation
    auto& families = ws.data.families(category);
    const bool found = run.log.foundFile(
        [&] { storage::readFamilyFile(ws.data.familyFilePath(category), category, families, run.log); });
    // Read after the family file, because it receives the same vector and works on the families
    // already in it.
    if (storage::hasPictureFile(category))
        storage::readFamilyPictureFile(ws.data.pictureFilePath(category), families, run.log);
    // Both conditions are needed: a file that was found but stopped at a fault still leaves the
    // families before the fault to calculate with. A found file without any family gets past this
    // point and is reported by the next check as a category that "has none".
    if (!found && families.empty())
        throw UsageError{"cannot read the families of category " + std::to_string(category) + " in " +
                         o.dataFolder->string()};
    // The order of the three checks matters: sizes and materials belong to a family, so their
    // ranges are known only after the family has been picked.
    const int f = checkedPosition(o.family, "--family", families.size(), "the category");
    // A reference into the workspace's list, used until the end of the function. The list must not
    // be read again or changed in between, as that could move the record.
    const storage::FamilyRecord& family = families[static_cast<std::size_t>(f)];
    const int size = checkedPosition(o.size, "--size", family.sizes.size(), "the family");
    const int material = checkedPosition(o.material, "--material", family.materials.size(), "the family");

    // Works on the selection of the workspace itself, and a few lines on in the same way on its
    // calculation state, where runFormulaCalc uses local ones. The workspace lives only as long as
    // this command, so nothing is carried over to another run.
    units::UnitSelection& selection = ws.selection;
    selectRow(selection, UnitSelector::LInput2, ws.units.length, o.lengthUnit, "--length-unit");
    selectRow(selection, UnitSelector::AInput2, ws.units.area, o.areaUnit, "--area-unit");
    selectRow(selection, UnitSelector::MInput, ws.units.mass, o.massUnit, "--mass-unit");

    CalcState& state = ws.calc;
    state.hauswahl = category;
    state.auswahl[static_cast<std::size_t>(category)] = f;
    state.at(state.selectedSize) = size;
    state.at(state.selectedMaterial) = material;
    state.currentAltChoice() = static_cast<std::int16_t>(o.alt);
    state.hgPressed = o.hgw;
    state.decimals = o.decimals;
    engine::EntryTexts texts;
    // The position of the single value follows from --alt: box 7 holds the length or area, box 8
    // the mass of one piece. With "--alt 1 12.5" box 8 gets "12.5" and box 7 stays as it was.
    if (!o.values.empty()) texts.entries[o.alt == 1 ? 8 : 7] = o.values[0];
    engine::saveEntries(state, texts);

    const units::UnitConverter converter(ws.units, selection);
    // The density comes from the material's cell in the family as text and is normalised first,
    // since engine::calculate takes the density as an entry text, just like the typed one of the
    // formula bodies.
    const std::string rho = base::normaliseEntryText(
        family.materials[static_cast<std::size_t>(material)][storage::MaterialRecord::kRho]);
    const engine::Outcome outcome = engine::calculate(state, converter, rho, o.quantity, &family);

    // the entries as the window shows them: the typed one as stored, the derived one rounded
    const auto caption = [&](int index) { return ws.texts.text(app::TextTable::txtMainField, index); };
    // Comes after the calculation, because it also delivers the entry that was not typed. Index 7
    // and 8 mean the same here as in the texts passed in above.
    const engine::EntrySetup setup = engine::setUpEntries(
        state, ws.descriptions(), converter, {caption(19), caption(20), caption(21)}, family.designation);
    std::vector<double> inputs;
    std::string derived;
    // The pair is written in a fixed order, length or area first and mass second, whichever of
    // them was typed. For parts "inputs" stays empty and "derivedEntry" is an empty text.
    if (takesValue) {
        inputs = {base::readNumber(setup.entries[7].text), base::readNumber(setup.entries[8].text)};
        // The derived entry is the opposite of the typed one: with --alt 1 the mass was typed, so
        // box 7 is the derived one, otherwise box 8.
        derived = setup.entries[o.alt == 1 ? 7 : 8].text;
    }
    const auto text = [&](int index) { return ws.texts.text(app::TextTable::txtWizType, index); };
    const auto rows =
        engine::tableResultRows(state, &family, {text(13), text(14), text(19), text(15), text(16)});
    // May be null when no combination goes with the chosen size and material. The function below
    // then gives 0 for both "kgm" and "hgw" instead of reading a field.
    const storage::Combination* combination = engine::chosenCombination(state, &family);
    const auto number = [&](int field) {
        return combination ? base::readNumber((*combination)[static_cast<std::size_t>(field)]) : 0.0;
    };
    // No offending entry and no result vector are passed for this form: "entry" never appears and
    // "results" is an empty array. The added fields are written by a function that refers to local
    // variables, which is fine because calcJson calls it before it returns.
    out << calcJson(outcome, std::nullopt, inputs, {}, state, rows, [&](JsonWriter& json) {
        json.key("family");
        json.value(family.designation);
        json.key("size");
        json.value(std::string_view(family.sizes[static_cast<std::size_t>(size)][0]));
        json.key("material");
        json.value(family.materials[static_cast<std::size_t>(material)][storage::MaterialRecord::kBez1]);
        json.key("kgm");
        json.value(number(storage::Combination::kKgm));
        json.key("hgw");
        json.value(number(storage::Combination::kHgw));
        json.key("derivedEntry");
        json.value(derived);
    }) << '\n';
    return kExitOk;
}

// Checks what both forms have in common, finds the program folder and then branches by the traits
// of the category. A help request is answered before any required option is asked for, so "calc
// --help" works alone.
int runCalc(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
            std::ostream& err) {
    const CalcOptions o = parseCalc(args);
    if (o.help) {
        out << kCalcUsage;
        return kExitOk;
    }
    if (!o.category) throw UsageError{"--category is required"};
    // Looked up before it is known whether the category exists; the valid flag in the traits
    // answers that. Anything read from the traits belongs after that test.
    const base::CategoryTraits& traits = base::traitsOf(*o.category);
    if (!traits.valid) throw UsageError{"category " + std::to_string(*o.category) + " does not exist (0..7)"};
    if (o.decimals < 0 || o.decimals > 7) throw UsageError{"--decimals must be 0..7"};
    checkLanguageCode(o.language);
    // The search beside the executable is made only when no folder was named.
    const fs::path programFolder = o.programFolder ? *o.programFolder : app::findProgramFolder(executable);
    return traits.formula ? runFormulaCalc(o, programFolder, out, err)
                          : runTableCalc(o, programFolder, out, err);
}

// Options of the data-folder commands: "--name value" pairs; "--density" takes two values.
struct DataOptions {
    std::optional<fs::path> dataFolder;
    std::optional<fs::path> file;   // rates: a reference-rate file
    std::optional<std::string> url; // rates: where to download one
    std::optional<fs::path> programFolder;
    std::optional<std::string> text;
    // Two limits, kept as typed. runMaterials turns them into numbers and puts them in ascending
    // order.
    std::optional<std::pair<std::string, std::string>> density;
    std::optional<int> category;
    std::optional<int> family;
    std::optional<double> mass, volume, tolerancePercent, tolerance;
    std::optional<int> massUnit, volumeUnit;
    std::optional<std::string> mode, toleranceClass; // tolerance: length|radius|angle, f|m|c|v
    std::optional<double> nominal, angle;
    std::optional<double> length, deltaT, alpha; // thermal
    std::optional<int> material;                 // thermal: a material's number in the table
    std::optional<int> valueType;                // find
    std::optional<double> value;                 // find
    int decimals = 3;
    std::string language = "ger"; // of the message texts
    bool help = false;
};

// The options of a data-folder command, only those in `allowed`. "--help" (or "-h") in an option's place
// asks for the usage and wins over any error in the other options.
DataOptions parseDataOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed) {
    DataOptions o;
    // As in parseCalc, the first error waits until the whole line has been searched for --help.
    std::optional<UsageError> error;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isHelpOption(a)) {
            o.help = true;
            continue;
        }
        try {
            // Tested before a value is taken, so an option this command does not know consumes
            // nothing. In "rates --bogus --help" the help is still found. A value behind the
            // unknown option is then reported as unexpected, but the first error is the one that
            // counts.
            if (std::find(allowed.begin(), allowed.end(), a) == allowed.end())
                throw UsageError{a.rfind("--", 0) == 0 ? "unknown option " + a : "unexpected argument " + a};
            if (a == "--density") {
                // With --density at index 0, the last value is at index 2, so at least three
                // arguments are needed. When they are missing the index stays where it is and the
                // next argument is read in an option's place.
                if (i + 2 >= args.size()) throw UsageError{"--density needs two values: FROM TO"};
                o.density = std::make_pair(args[i + 1], args[i + 2]);
                i += 2;
                continue;
            }
            if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
            const std::string& v = args[++i];
            // The chain ends without a branch for the rest. An option that a command lists as
            // allowed but that has no branch here would be swallowed together with its value, so a
            // new option needs both, and a field in DataOptions.
            if (a == "--data-folder")
                o.dataFolder = fs::path(v);
            else if (a == "--file")
                o.file = fs::path(v);
            else if (a == "--url")
                o.url = v;
            else if (a == "--program-folder")
                o.programFolder = fs::path(v);
            else if (a == "--text")
                o.text = v;
            else if (a == "--category")
                o.category = parseInt(a, v);
            else if (a == "--family")
                o.family = parseInt(a, v);
            else if (a == "--mass")
                o.mass = parseAmount(a, v);
            else if (a == "--volume")
                o.volume = parseAmount(a, v);
            else if (a == "--tolerance-percent")
                o.tolerancePercent = parseAmount(a, v);
            else if (a == "--tolerance")
                o.tolerance = parseAmount(a, v);
            else if (a == "--mass-unit")
                o.massUnit = parseInt(a, v);
            else if (a == "--volume-unit")
                o.volumeUnit = parseInt(a, v);
            else if (a == "--decimals")
                o.decimals = parseInt(a, v);
            else if (a == "--mode")
                o.mode = v;
            else if (a == "--class")
                o.toleranceClass = v;
            else if (a == "--nominal")
                o.nominal = parseAmount(a, v);
            else if (a == "--angle")
                o.angle = parseAmount(a, v);
            else if (a == "--length")
                o.length = parseAmount(a, v);
            else if (a == "--delta-t")
                o.deltaT = parseSigned(a, v);
            else if (a == "--alpha")
                o.alpha = parseSigned(a, v);
            else if (a == "--material")
                o.material = parseInt(a, v);
            else if (a == "--type")
                o.valueType = parseInt(a, v);
            else if (a == "--value")
                o.value = parseAmount(a, v);
            else if (a == "--language")
                o.language = v;
        } catch (const UsageError& e) {
            if (!error) error = e;
        }
    }
    // Returns before the errors and the language check. The options may be incomplete in this
    // case, so each caller has to look at the help flag before anything else.
    if (o.help) return o;
    if (error) throw *error;
    checkLanguageCode(o.language);
    return o;
}

// The installation whose language texts word the messages of a data-folder command.
fs::path programFolderOf(const DataOptions& o, const fs::path& executable) {
    return o.programFolder ? *o.programFolder : app::findProgramFolder(executable);
}

// Writes any sequence of texts as a JSON array. The conversion to a string view makes each cell a
// JSON string, also when it contains digits only, so that the stored writing of a number is kept.
void writeCells(JsonWriter& json, const auto& cells) {
    json.beginArray();
    for (const auto& cell : cells)
        json.value(std::string_view(cell));
    json.endArray();
}

// Lists materials by number. All three ways of choosing, by text, by density or none, fill the
// same list of numbers, and a single loop prints the rows belonging to them.
int runMaterials(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
                 std::ostream& err) {
    const DataOptions o =
        parseDataOptions(args, {"--data-folder", "--text", "--density", "--language", "--program-folder"});
    if (o.help) {
        out << kMaterialsUsage;
        return kExitOk;
    }
    if (!o.dataFolder) throw UsageError{"--data-folder is required"};
    if (o.text && o.density) throw UsageError{"--text and --density exclude each other"};
    CommandStart run(programFolderOf(o, executable), err);
    app::StartOptions options = textsOnly(o.language, o.dataFolder);
    // The start leaves the materials out; they are read by the call below, because its result
    // tells whether there is a table at all.
    run.start(options);
    // A table read with a message (a file beyond the capacity) is listed as far as it was read.
    if (!run.ws.readMaterials(run.log))
        throw UsageError{"cannot read the material table in " + o.dataFolder->string()};
    const std::vector<storage::MaterialRecord>& table = run.ws.materials;
    // Numbers of materials, counted from 1 as in the other commands. Number n is element n - 1 of
    // the table, both where the list is filled without a filter and where the rows are printed.
    std::vector<int> numbers;
    if (o.text) {
        numbers = materials::searchByText(table, *o.text);
    } else if (o.density) {
        double from = base::readNumber(o.density->first), to = base::readNumber(o.density->second);
        if (from > to) std::swap(from, to); // a range given the other way round
        numbers = materials::searchByDensity(table, from, to);
    } else {
        for (std::size_t i = 0; i < table.size(); ++i)
            numbers.push_back(static_cast<int>(i) + 1);
    }
    JsonWriter json;
    json.beginObject();
    // The count is written before the rows, which is possible because the numbers are all
    // collected by now. With no match the output is a count of 0 and an empty array, and the exit
    // status is still 0.
    json.key("count");
    json.value(static_cast<int>(numbers.size()));
    json.key("materials");
    json.beginArray();
    for (int n : numbers) {
        json.beginObject();
        json.key("number");
        json.value(n);
        json.key("cells");
        writeCells(json, table[static_cast<std::size_t>(n - 1)].cells);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// Writes one family with everything belonging to it. The index is the family's position in its
// category, not in the output: with "--family 3" the single family printed has the index 3, the
// number that calc expects for --family.
void writeFamily(JsonWriter& json, int index, const storage::FamilyRecord& f) {
    json.beginObject();
    json.key("index");
    json.value(index);
    const std::pair<const char*, const std::string*> texts[] = {{"id", &f.id},
                                                                {"designation", &f.designation},
                                                                {"shortDesignation", &f.shortDesignation},
                                                                {"drawingPath", &f.drawingPath},
                                                                {"buttonPath", &f.buttonPath}};
    for (const auto& [name, text] : texts) {
        json.key(name);
        json.value(std::string_view(*text));
    }
    json.key("materials");
    json.beginArray();
    for (const auto& m : f.materials)
        writeCells(json, m.cells);
    json.endArray();
    json.key("infoColumns");
    json.beginArray();
    // The four parts of an info column become one array in the fixed order code, name, symbol,
    // unit. The temporary array lasts until the end of the call, which is all writeCells needs.
    for (const auto& c : f.infoColumns)
        writeCells(json, std::array<std::string, 4>{c.code, c.name, c.symbol, c.unit});
    json.endArray();
    json.key("sizes");
    json.beginArray();
    for (const auto& s : f.sizes)
        writeCells(json, s);
    json.endArray();
    json.key("combinations");
    json.beginArray();
    for (const auto& c : f.combinations)
        writeCells(json, c);
    json.endArray();
    json.endObject();
}

// Prints the families of one category. The family file is the only one the command cannot do
// without: a picture list or counter file with a fault leaves messages, and the output goes on.
int runFamilies(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
                std::ostream& err) {
    const DataOptions o =
        parseDataOptions(args, {"--data-folder", "--category", "--family", "--language", "--program-folder"});
    if (o.help) {
        out << kFamiliesUsage;
        return kExitOk;
    }
    if (!o.dataFolder) throw UsageError{"--data-folder is required"};
    if (!o.category) throw UsageError{"--category is required"};
    const int category = *o.category;
    // Refuses the formula categories before any folder is opened, since they have no family file
    // that could be read.
    if (!storage::hasFamilyFile(category))
        throw UsageError{"category " + std::to_string(category) + " has no families (2, 3, 5, 6 or 7)"};
    CommandStart run(programFolderOf(o, executable), err);
    run.start(textsOnly(o.language, o.dataFolder));
    MessageLog& log = run.log;
    storage::DataSet& data = run.ws.data;
    data.setDataFolder(run.ws.dataFolder());
    // The files are read one by one, so that a missing or faulty one costs only its own part of the
    // output; a reader that stops at a fault keeps what it read before it.
    std::vector<storage::FamilyRecord>& read = data.families(category);
    const bool familyFileFound =
        log.foundFile([&] { storage::readFamilyFile(data.familyFilePath(category), category, read, log); });
    // Ends the command only when the file is missing and nothing was read. A file found without
    // families gives an empty array.
    if (!familyFileFound && read.empty())
        throw UsageError{"cannot read the families of category " + std::to_string(category) + " in " +
                         o.dataFolder->string()};
    if (storage::hasPictureFile(category))
        storage::readFamilyPictureFile(data.pictureFilePath(category), read, log);
    // Remembers whether the counter file was there, because the counters themselves do not show
    // it: they have values in either case. The flag chooses between the array and null at the end.
    const bool countersFound =
        log.foundFile([&] { storage::readIdCounters(data.idCounterPath(), data.idCounters(), log); });
    const auto& families = data.families(*o.category);
    if (o.family && (*o.family < 0 || *o.family >= static_cast<int>(families.size())))
        throw UsageError{"family " + std::to_string(*o.family) + " does not exist (0.." +
                         std::to_string(static_cast<int>(families.size()) - 1) + ")"};
    JsonWriter json;
    json.beginObject();
    json.key("category");
    json.value(category);
    json.key("families");
    json.beginArray();
    // The loop runs over the whole list also when one family was asked for, so that the index
    // passed on is the position in the full list.
    for (int f = 0; f < static_cast<int>(families.size()); ++f)
        if (!o.family || *o.family == f) writeFamily(json, f, families[static_cast<std::size_t>(f)]);
    json.endArray();
    json.key("idCounters");
    if (countersFound) {
        json.beginArray();
        for (auto counter : data.idCounters().values)
            json.value(static_cast<int>(counter));
        json.endArray();
    } else {
        json.null();
    }
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// A row of a unit table given as an option, or `initial`.
int unitRow(std::optional<int> row, int initial, const units::UnitTable& table, const char* option) {
    const int r = row.value_or(initial);
    if (r < 1 || r > table.rowCount())
        throw UsageError{std::string(option) + " " + std::to_string(r) +
                         " is not a row of the unit table (1.." + std::to_string(table.rowCount()) + ")"};
    return r;
}

// The word for a band in the JSON. The switch has no default branch, so a compiler that checks
// enumerations can report a band added later; None leaves the switch and gives the empty text.
const char* bandName(materials::MatchBand band) {
    switch (band) {
    case materials::MatchBand::Exact:
        return "exact";
    case materials::MatchBand::Tenth:
        return "tenth";
    case materials::MatchBand::Half:
        return "half";
    case materials::MatchBand::None:
        break;
    }
    return "";
}

// Computes a density and searches the material table for it. The input is built after the start,
// because the unit rows can be checked only against tables that have been read, and the material
// table is read last, when the input is known to be valid.
int runDensity(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
               std::ostream& err) {
    const DataOptions o = parseDataOptions(args, {"--data-folder", "--mass", "--mass-unit", "--volume",
                                                  "--volume-unit", "--tolerance-percent", "--tolerance",
                                                  "--decimals", "--language", "--program-folder"});
    if (o.help) {
        out << kDensityUsage;
        return kExitOk;
    }
    if (!o.dataFolder) throw UsageError{"--data-folder is required"};
    if (!o.mass) throw UsageError{"--mass is required"};
    if (!o.volume) throw UsageError{"--volume is required"};
    if (o.tolerancePercent && o.tolerance)
        throw UsageError{"--tolerance-percent and --tolerance exclude each other"};
    if (o.decimals < 0 || o.decimals > 7) throw UsageError{"--decimals must be 0..7"};
    const fs::path programFolder = programFolderOf(o, executable);
    CommandStart run(programFolder, err);
    if (!startWithLanguageTables(run, o.language, o.dataFolder, programFolder,
                                 {units::UnitKind::Mass, units::UnitKind::Volume}))
        throw UsageError{"cannot read the unit tables of the program folder " + programFolder.string()};
    const app::Workspace& ws = run.ws;
    materials::DensityInput input;
    input.mass = *o.mass;
    input.massUnit = unitRow(o.massUnit, materials::kInitialMassUnit, ws.units.mass, "--mass-unit");
    input.volume = *o.volume;
    input.volumeUnit = unitRow(o.volumeUnit, materials::kInitialVolumeUnit, ws.units.volume, "--volume-unit");
    // An absolute tolerance switches the mode. Otherwise the mode stays as DensityInput starts it
    // and the percentage is filled in, with the default of the materials module when none was
    // given.
    if (o.tolerance) {
        input.mode = materials::ToleranceMode::Absolute;
        input.tolerance = *o.tolerance;
    } else {
        input.tolerancePercent = o.tolerancePercent.value_or(materials::kDefaultTolerancePercent);
    }
    if (!run.ws.readMaterials(run.log))
        throw UsageError{"cannot read the material table in " + o.dataFolder->string()};

    const materials::DensityResult result = materials::computeDensity(input, ws.units.mass, ws.units.volume);
    // The search gets the density and the absolute tolerance from the result, not the typed
    // options, so both ways of giving the tolerance end in the same search.
    const auto hits = materials::findDensityHits(ws.materials, result.density, result.tolerance, o.decimals);
    JsonWriter json;
    json.beginObject();
    const std::pair<const char*, double> fields[] = {{"density", result.density},
                                                     {"tolerancePercent", result.tolerancePercent},
                                                     {"tolerance", result.tolerance}};
    for (const auto& [name, value] : fields) {
        json.key(name);
        json.value(value);
    }
    json.key("hits");
    json.beginArray();
    for (const materials::DensityHit& hit : hits) {
        json.beginObject();
        json.key("number");
        json.value(hit.number);
        json.key("name");
        // A hit carries the number of its material counted from 1, hence the subtraction. The name
        // is looked up in the same table that was searched.
        json.value(ws.materials[static_cast<std::size_t>(hit.number - 1)][storage::MaterialRecord::kBez1]);
        json.key("rho");
        json.value(hit.rho);
        json.key("deviation");
        json.value(hit.deviation);
        json.key("band");
        json.value(bandName(hit.band));
        json.endObject();
    }
    json.endArray();
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// Computes a change of length. The coefficient comes either directly from the option or from a
// material; the rest is the same for both.
int runThermal(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
               std::ostream& err) {
    const DataOptions o = parseDataOptions(args, {"--length", "--delta-t", "--alpha", "--data-folder",
                                                  "--material", "--language", "--program-folder"});
    if (o.help) {
        out << kThermalUsage;
        return kExitOk;
    }
    if (!o.length) throw UsageError{"--length is required"};
    if (!o.deltaT) throw UsageError{"--delta-t is required"};
    // The data folder counts as part of the material choice, so it is refused beside --alpha even
    // without a material number.
    if (o.alpha && (o.material || o.dataFolder))
        throw UsageError{"--alpha and --material exclude each other"};
    // A material number means nothing without the folder whose table it refers to, therefore only
    // both together replace --alpha.
    if (!o.alpha && !(o.material && o.dataFolder))
        throw UsageError{"--alpha, or --data-folder with --material, is required"};
    double alpha = o.alpha.value_or(0.0);
    // The start and the reading of the table are needed only for a material. With --alpha the
    // command touches neither the program folder nor a data folder.
    if (o.material) {
        CommandStart run(programFolderOf(o, executable), err);
        run.start(textsOnly(o.language, o.dataFolder));
        if (!run.ws.readMaterials(run.log))
            throw UsageError{"cannot read the material table in " + o.dataFolder->string()};
        // Numbers run from 1 to the size of the table, as the materials command prints them. For a
        // table of 40 materials, 40 is the last valid one and is element 39.
        if (*o.material < 1 || *o.material > static_cast<int>(run.ws.materials.size()))
            throw UsageError{"--material " + std::to_string(*o.material) + " is not in the material table"};
        alpha = base::readNumber(
            run.ws.materials[static_cast<std::size_t>(*o.material - 1)][storage::MaterialRecord::kWKoeff]);
    }
    // For a length of 1000, a coefficient of 0.000012 and 50 kelvin the change is 0.6, giving
    // 1000.6 and 999.4. No unit is converted, so the results are in the unit of the length.
    const engine::ThermalExpansion r = engine::thermalExpansion(*o.length, alpha, *o.deltaT);
    JsonWriter json;
    json.beginObject();
    const std::pair<const char*, double> fields[] = {
        {"alpha", alpha}, {"deltaL", r.deltaL}, {"longer", r.plus}, {"shorter", r.minus}};
    for (const auto& [name, value] : fields) {
        json.key(name);
        json.value(value);
    }
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// The same words as bandName gives, but for the value finder's own enumeration, which is a
// separate type. Scripts can treat "band" alike for both commands as long as the two functions
// agree.
const char* hitBandName(engine::HitBand band) {
    switch (band) {
    case engine::HitBand::Exact:
        return "exact";
    case engine::HitBand::Tenth:
        return "tenth";
    case engine::HitBand::Half:
        return "half";
    case engine::HitBand::None:
        break;
    }
    return "";
}

// Searches the sizes of all table categories for a value. It loads the whole data set, not a
// single category, and works out one absolute tolerance before searching.
int runFind(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
            std::ostream& err) {
    const DataOptions o =
        parseDataOptions(args, {"--data-folder", "--type", "--value", "--tolerance-percent", "--tolerance",
                                "--decimals", "--language", "--program-folder"});
    if (o.help) {
        out << kFindUsage;
        return kExitOk;
    }
    if (!o.dataFolder) throw UsageError{"--data-folder is required"};
    if (!o.valueType) throw UsageError{"--type is required"};
    if (!o.value) throw UsageError{"--value is required"};
    if (o.tolerancePercent && o.tolerance)
        throw UsageError{"--tolerance-percent and --tolerance exclude each other"};
    if (o.decimals < 0 || o.decimals > 7) throw UsageError{"--decimals must be 0..7"};
    CommandStart run(programFolderOf(o, executable), err);
    run.start(textsOnly(o.language, o.dataFolder));
    storage::DataSet& data = run.ws.data;
    data.setDataFolder(run.ws.dataFolder());
    // what can be read is searched; a family file that is missing contributes nothing, but a folder
    // without any is no data folder
    if (!data.loadAll(run.log)) {
        constexpr int kCategories[] = {2, 3, 5, 6, 7};
        if (std::all_of(std::begin(kCategories), std::end(kCategories),
                        [&](int c) { return data.families(c).empty(); }))
            throw UsageError{"cannot read the families in " + o.dataFolder->string()};
    }
    // The percentage leads unless an absolute tolerance was given. The default of 5 percent
    // applies only in the first case; in the second the percentage passed is 0 and the function
    // works it out from the absolute one. A value of 200 without options gives 5 percent and an
    // absolute tolerance of 10.
    const bool percentLeading = !o.tolerance;
    const engine::ValueTolerance tolerance =
        engine::resolveTolerance(*o.value, o.tolerancePercent.value_or(percentLeading ? 5.0 : 0.0),
                                 o.tolerance.value_or(0.0), percentLeading);
    const engine::ValueSearch hits =
        engine::findValues(data, *o.valueType, *o.value, tolerance.absolute, o.decimals);
    JsonWriter json;
    json.beginObject();
    json.key("value");
    json.value(*o.value);
    json.key("tolerancePercent");
    json.value(tolerance.percent);
    json.key("tolerance");
    json.value(tolerance.absolute);
    json.key("hits");
    json.beginArray();
    for (const engine::ValueHit& hit : hits) {
        // A hit refers to its place in the data set; the names to print are looked up here, so the
        // data must not change between the search and this loop.
        const engine::HitTexts texts = engine::hitTexts(data, hit);
        json.beginObject();
        json.key("category");
        json.value(static_cast<int>(hit.category));
        json.key("family");
        json.value(texts.familyName);
        json.key("size");
        json.value(texts.sizeName);
        json.key("symbol");
        json.value(texts.symbol);
        json.key("value");
        json.value(hit.value);
        json.key("deviation");
        json.value(hit.deviation);
        json.key("band");
        json.value(hitBandName(hit.band));
        json.endObject();
    }
    json.endArray();
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// The word for an outcome in the area command's JSON. Success leaves the switch and gives "ok",
// the same word calcJson uses.
const char* outcomeName(engine::OutcomeKind kind) {
    switch (kind) {
    case engine::OutcomeKind::Incomplete:
        return "incomplete";
    case engine::OutcomeKind::Impossible:
        return "impossible";
    case engine::OutcomeKind::Success:
        break;
    }
    return "ok";
}

// Computes a plane figure. The arguments are parsed here and not by parseDataOptions, because bare
// arguments are values of the figure. Help is answered as soon as it is met, and an error ends the
// command at once, so of the two the one that comes first counts.
int runArea(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
            std::ostream& err) {
    std::optional<int> figure, lengthUnit, areaUnit;
    int alt = 0, decimals = 3;
    double pieces = 1.0;
    std::string language = "ger";
    std::optional<fs::path> programFolderOption;
    std::vector<double> values;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isHelpOption(a)) {
            out << kAreaUsage;
            return kExitOk;
        }
        // Any argument without two leading dashes is a value. "-5" therefore gets here too and is
        // refused by parseAmount with the message that it cannot be negative.
        if (!a.starts_with("--")) {
            values.push_back(parseAmount("VALUE", a));
            continue;
        }
        if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
        const std::string& v = args[++i];
        if (a == "--figure")
            figure = parseInt(a, v);
        else if (a == "--length-unit")
            lengthUnit = parseInt(a, v);
        else if (a == "--area-unit")
            areaUnit = parseInt(a, v);
        else if (a == "--pieces")
            pieces = parseSigned(a, v);
        else if (a == "--alt")
            alt = parseInt(a, v);
        else if (a == "--decimals")
            decimals = parseInt(a, v);
        else if (a == "--language")
            language = v;
        else if (a == "--program-folder")
            programFolderOption = fs::path(v);
        else
            throw UsageError{"unknown option " + a};
    }
    if (!figure) throw UsageError{"--figure is required"};
    if (*figure < 0 || *figure >= mdl_KTR_CalcArea::kFigureCount) throw UsageError{"--figure must be 0..19"};
    // 0 is the starting value and means that neither radius was named as the typed one.
    if (alt != 1 && alt != 2 && alt != 0) throw UsageError{"--alt must be 1 or 2"};
    if (decimals < 0 || decimals > 7) throw UsageError{"--decimals must be 0..7"};
    // This limit also protects the copy further down, which writes the values into an array of
    // fixed size without checking it.
    if (values.size() > static_cast<std::size_t>(mdl_KTR_CalcArea::kFigureEntryCount))
        throw UsageError{"a figure has at most 7 values"};
    checkLanguageCode(language);
    const fs::path programFolder =
        programFolderOption ? *programFolderOption : app::findProgramFolder(executable);
    CommandStart run(programFolder, err);
    if (!startWithLanguageTables(run, language, std::nullopt, programFolder,
                                 {units::UnitKind::Length, units::UnitKind::Area}))
        throw UsageError{"cannot read the unit tables of the program folder " + programFolder.string()};
    const units::UnitTables& tables = run.ws.units;
    // Both rows default to 2, but in different tables. The length row supplies the factor for the
    // typed lengths, the area row serves only the two texts in the output.
    const int lengthRow = unitRow(lengthUnit, 2, tables.length, "--length-unit");
    const int areaRow = unitRow(areaUnit, 2, tables.area, "--area-unit");

    // The braces set every entry to 0, so a figure given fewer values than it has entries is
    // calculated with 0 for the others.
    mdl_KTR_CalcArea::FigureValues entries{};
    std::copy(values.begin(), values.end(), entries.begin());
    const mdl_KTR_CalcArea::AreaResult r =
        mdl_KTR_CalcArea::calcArea(*figure, entries, alt, tables.length.factor(lengthRow));
    // the values as the calculator shows them afterwards
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (r.writeBack[k]) entries[k] = *r.writeBack[k];
    const bool impossible = r.outcome.kind == engine::OutcomeKind::Impossible;
    // The index of the entry has a meaning only for an impossible outcome, so it is used only
    // under this condition. It comes after the write-back, so the 0 cannot be overwritten.
    if (impossible) entries[static_cast<std::size_t>(r.outcome.entry)] = 0;
    // Anything but success counts as no area, whatever the result contains, and the total follows
    // from it. A successful area of 0.5 with 4 pieces gives a total of 2.
    const double area = r.outcome.kind == engine::OutcomeKind::Success ? r.area : 0.0;
    const double total = area * pieces;

    JsonWriter json;
    json.beginObject();
    json.key("outcome");
    json.value(std::string_view(outcomeName(r.outcome.kind)));
    // The key is always present here, with null when no entry is at fault, so that a script can
    // read it without asking first whether it exists.
    json.key("entry");
    if (impossible)
        json.value(r.outcome.entry);
    else
        json.null();
    json.key("area");
    json.value(area);
    json.key("totalArea");
    json.value(total);
    json.key("areaText");
    // The numbers above stay in square metres. The conversion to the chosen area unit and the
    // rounding happen only in these texts, and the total is converted from its unrounded value,
    // not from the rounded text.
    json.value(app::areaText(tables.area, areaRow, area, decimals));
    json.key("totalAreaText");
    json.value(app::areaText(tables.area, areaRow, total, decimals));
    json.key("entries");
    json.beginArray();
    for (const double value : entries)
        json.value(value);
    json.endArray();
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// Looks up a general tolerance. It reads no folder and prints no reader messages, so it needs
// neither the executable's path nor the error stream.
int runTolerance(const std::vector<std::string>& args, std::ostream& out) {
    const DataOptions o = parseDataOptions(args, {"--mode", "--class", "--nominal", "--angle", "--decimals"});
    if (o.help) {
        out << kToleranceUsage;
        return kExitOk;
    }
    if (!o.mode) throw UsageError{"--mode is required"};
    if (!o.toleranceClass) throw UsageError{"--class is required"};
    if (!o.nominal) throw UsageError{"--nominal is required"};
    if (o.decimals < 0 || o.decimals > 7) throw UsageError{"--decimals must be 0..7"};
    // Length is the starting value, and the last branch below only has to refuse every other word.
    engine::ToleranceMode mode = engine::ToleranceMode::Length;
    if (*o.mode == "radius")
        mode = engine::ToleranceMode::Radius;
    else if (*o.mode == "angle")
        mode = engine::ToleranceMode::Angle;
    else if (*o.mode != "length")
        throw UsageError{"--mode must be length, radius or angle"};
    // An angle with another mode would have no effect, so it is refused. Without the option the
    // angle mode uses 90 degrees.
    if (o.angle && mode != engine::ToleranceMode::Angle) throw UsageError{"--angle is for --mode angle only"};
    constexpr std::string_view kClasses = "fmcv";
    // The position in "fmcv" is the class: f is at 0, m at 1, c at 2 and v at 3, and the call
    // below adds 1, so that m becomes class 2. The length is tested first, so that an empty text
    // is not indexed and "fm" is not taken for f.
    const std::size_t cls =
        o.toleranceClass->size() == 1 ? kClasses.find((*o.toleranceClass)[0]) : std::string_view::npos;
    if (cls == std::string_view::npos) throw UsageError{"--class must be f, m, c or v"};
    const engine::ToleranceResult r = engine::computeTolerance(mode, static_cast<int>(cls) + 1, *o.nominal,
                                                               o.angle.value_or(90.0), o.decimals);
    JsonWriter json;
    json.beginObject();
    json.key("found");
    json.boolean(r.found);
    // Without a table entry the numbers have no meaning, so the object contains nothing but
    // "found". The deviation at the leg's end is written for angles only.
    if (r.found) {
        const std::pair<const char*, double> fields[] = {
            {"tolerance", r.tolerance}, {"minimum", r.minimum}, {"maximum", r.maximum}};
        for (const auto& [name, value] : fields) {
            json.key(name);
            json.value(value);
        }
        if (mode == engine::ToleranceMode::Angle) {
            json.key("endDeviation");
            json.value(r.endDeviation);
        }
    }
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// Fills a data folder from the installation. Unlike the other commands it does not search for the
// program folder: it must be named, since it decides which data replaces the files in the target.
int runImportDefaults(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const DataOptions o = parseDataOptions(args, {"--program-folder", "--data-folder", "--language"});
    if (o.help) {
        out << kImportDefaultsUsage;
        return kExitOk;
    }
    if (!o.programFolder) throw UsageError{"--program-folder is required"};
    if (!o.dataFolder) throw UsageError{"--data-folder is required"};
    std::error_code ec;
    // Checked before the start and the import, so that a wrong program folder is refused while the
    // data folder is still as it was.
    if (!fs::is_directory(*o.programFolder / "rdx", ec))
        throw UsageError{"no default data in the program folder " + o.programFolder->string()};
    CommandStart run(*o.programFolder, err);
    run.start(textsOnly(o.language, o.dataFolder));
    MessageLog& log = run.log;
    std::string error;
    const bool done = storage::importDefaultData(*o.programFolder, *o.dataFolder, log, &error);
    // The error text says what went wrong in the import as a whole. It is printed here directly
    // and not thrown, and nothing is written to the output stream.
    if (!done) {
        err << "ponderix-cli: the import is incomplete: " << error << '\n';
        return kExitUsage;
    }
    out << "{\"imported\": " << jsonEscape(o.dataFolder->string()) << "}\n";
    // The import went through, but a default file that could not be read left its target empty.
    return log.count() == 0 ? kExitOk : kExitUsage;
}

// The options of the list command. The file is the single bare argument; the unit and currency
// rows stay empty when not given, so that the selection's own defaults apply.
struct ListOptions {
    std::optional<fs::path> file;
    std::string format = "json";
    std::optional<fs::path> dataFolder;
    int decimals = 3;
    std::optional<int> volumeUnit, massUnit, areaUnit, currency;
    std::optional<fs::path> write;
    std::string language = "ger";
    std::optional<fs::path> programFolder;
    bool help = false;
};

// Parses and checks the list command's arguments, holding the first error back in the same way as
// parseDataOptions. What it returns without the help flag has a file, a known format and decimals
// in range, so runList does not check these again.
ListOptions parseList(const std::vector<std::string>& args) {
    ListOptions o;
    std::optional<UsageError> error;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isHelpOption(a)) {
            o.help = true;
            continue;
        }
        try {
            if (a.rfind("--", 0) != 0) {
                // A second bare argument is an error, because the command reads a single list and
                // could not tell which one is meant.
                if (o.file) throw UsageError{"unexpected argument " + a};
                o.file = fs::path(a);
                continue;
            }
            static const std::array<std::string_view, 10> kOptions = {
                "--format",    "--data-folder", "--decimals", "--volume-unit", "--mass-unit",
                "--area-unit", "--currency",    "--write",    "--language",    "--program-folder"};
            // Every name in the array must have its own branch below. The last branch takes
            // whatever is left for --program-folder, so an option added to the array alone would
            // silently set the program folder.
            if (std::find(kOptions.begin(), kOptions.end(), a) == kOptions.end())
                throw UsageError{"unknown option " + a};
            if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
            const std::string& v = args[++i];
            if (a == "--format")
                o.format = v;
            else if (a == "--data-folder")
                o.dataFolder = fs::path(v);
            else if (a == "--decimals")
                o.decimals = parseInt(a, v);
            else if (a == "--volume-unit")
                o.volumeUnit = parseInt(a, v);
            else if (a == "--mass-unit")
                o.massUnit = parseInt(a, v);
            else if (a == "--area-unit")
                o.areaUnit = parseInt(a, v);
            else if (a == "--currency")
                o.currency = parseInt(a, v);
            else if (a == "--write")
                o.write = fs::path(v);
            else if (a == "--language")
                o.language = v;
            else
                o.programFolder = fs::path(v);
        } catch (const UsageError& e) {
            if (!error) error = e;
        }
    }
    // Comes before the test for a missing file, so that "list --help" needs no file.
    if (o.help) return o;
    if (error) throw *error;
    if (!o.file) throw UsageError{"a parts-list file is required"};
    if (o.format != "json" && o.format != "csv") throw UsageError{"--format must be json or csv"};
    if (o.decimals < 0 || o.decimals > 7) throw UsageError{"--decimals must be 0..7"};
    // The target's name is checked while parsing, before the list is opened and its lock taken.
    if (o.write && !storage::isPartsListPath(*o.write))
        throw UsageError{"--write expects a parts-list file name ending in .trz"};
    checkLanguageCode(o.language);
    return o;
}

// One CSV field (RFC 4180): quoted when it holds a comma, a double quote or a line break.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A double quote inside a field is written twice. The text 5" pipe, long becomes "5""
        // pipe, long" with the outer quotes added.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Writes one record. The comma goes in front of every field but the first, so an empty last field
// still shows as a trailing comma and all records have the same number of fields. The line break
// is CR LF on every system, as RFC 4180 has it.
void writeCsvLine(std::ostream& out, const std::vector<std::string>& fields) {
    for (std::size_t k = 0; k < fields.size(); ++k)
        out << (k > 0 ? "," : "") << csvField(fields[k]);
    out << "\r\n";
}

// Combines two sources: the stored fields from the list as it was read and the displayed cells
// from the grid's state. It needs one row for each entry, with the row ids covering 1 to the
// count.
std::string listJson(const partslist::PartsList& read, const app::PartsListViewState& state) {
    JsonWriter json;
    json.beginObject();
    json.key("project");
    writeCells(json, read.project);
    json.key("count");
    json.value(read.count());
    json.key("entries");
    json.beginArray();
    // The rows come in the grid's order and the JSON has the list's order, so this index is filled
    // first. A row with id 3 is put at place 2 and printed with the third entry. A place without a
    // row would stay null, which the loop below does not test.
    std::vector<const app::PartsListRow*> byEntry(static_cast<std::size_t>(read.count()));
    for (const app::PartsListRow& row : state.rows)
        byEntry[static_cast<std::size_t>(row.grid.id - 1)] = &row;
    for (int k = 0; k < read.count(); ++k) {
        json.beginObject();
        json.key("fields");
        writeCells(json, read.entries[static_cast<std::size_t>(k)].fields);
        json.key("cells");
        json.beginObject();
        const app::PartsListRow& row = *byEntry[static_cast<std::size_t>(k)];
        // The cells of a row run parallel to the columns, so the same index serves both. Hidden
        // and picture columns are included here, unlike in the CSV.
        for (std::size_t c = 0; c < state.columns.size(); ++c) {
            json.key(state.columns[c].key);
            json.value(std::string_view(row.grid.cells[c]));
        }
        json.endObject();
        json.endObject();
    }
    json.endArray();
    json.key("totals");
    json.beginObject();
    for (const auto& [name, text] : {std::pair{"volume", &state.totals.volume},
                                     {"mass", &state.totals.mass},
                                     {"surface", &state.totals.surface},
                                     {"price", &state.totals.price}}) {
        json.key(name);
        json.value(std::string_view(*text));
    }
    json.endObject();
    json.endObject();
    return json.str();
}

void writeListCsv(std::ostream& out, const app::PartsListViewState& state) {
    // Indices of the columns to print. The header, the rows and the totals all go through this
    // list, which keeps them under each other.
    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < state.columns.size(); ++c)
        if (!state.columns[c].hidden && !state.columns[c].picture) shown.push_back(c);
    std::vector<std::string> line;
    for (const std::size_t c : shown)
        line.push_back(state.columns[c].caption);
    writeCsvLine(out, line);
    for (const app::PartsListRow& row : state.rows) {
        line.clear();
        for (const std::size_t c : shown)
            line.push_back(row.grid.cells[c]);
        writeCsvLine(out, line);
    }
    // Starts with an empty field for each printed column, so the totals line is as wide as the
    // others. A total is filled in only where its column is shown; if that column is hidden, the
    // total does not appear.
    line.assign(shown.size(), "");
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const std::string& key = state.columns[shown[k]].key;
        if (key == "vg") line[k] = state.totals.volume;
        if (key == "mg") line[k] = state.totals.mass;
        if (key == "ag") line[k] = state.totals.surface;
        if (key == "pg") line[k] = state.totals.price + " " + state.currency;
    }
    writeCsvLine(out, line);
}

// Opens a parts list, optionally writes it again, and shows it. The order is fixed: start, choice
// of units, opening with the lock, a copy of the list, writing, and only then the grid. A refusal
// to open or save returns before anything is printed on the output stream.
int runList(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
            std::ostream& err) {
    const ListOptions o = parseList(args);
    if (o.help) {
        out << kListUsage;
        return kExitOk;
    }
    CommandStart run(o.programFolder ? *o.programFolder : app::findProgramFolder(executable), err);
    // Builds its own options instead of using textsOnly, because the grid needs the unit tables,
    // the exchange rates and the families. Only the materials are turned off, and the rest stays
    // as StartOptions has it.
    app::StartOptions options;
    options.language = o.language;
    if (o.dataFolder) options.dataFolder = *o.dataFolder;
    options.materials = false;
    run.start(options);
    app::Workspace& ws = run.ws;

    // Filled after the start, since the rows are checked against the tables just read. The
    // currency goes the same way as a unit: its row is one of the exchange rates.
    units::UnitSelection selection;
    selectRow(selection, UnitSelector::TrzVol, ws.units.volume, o.volumeUnit, "--volume-unit");
    selectRow(selection, UnitSelector::TrzMass, ws.units.mass, o.massUnit, "--mass-unit");
    selectRow(selection, UnitSelector::TrzArea, ws.units.area, o.areaUnit, "--area-unit");
    selectRow(selection, UnitSelector::TrzPrice, ws.units.currency, o.currency, "--currency");
    // Asks the selection for all four rows, so that options not given arrive as the selection's
    // defaults.
    const partslist::DisplayChoice display{
        selection.row(UnitSelector::TrzVol), selection.row(UnitSelector::TrzMass),
        selection.row(UnitSelector::TrzArea), selection.row(UnitSelector::TrzPrice), o.decimals};

    // The list's lock is held while the command runs; the PartsListFile removes it when it ends.
    partslist::PartsList list;
    // Works on the list declared just before it and fills it in open. Since locals are destroyed
    // in reverse order, the file object ends while its list still exists.
    partslist::PartsListFile file(list, run.platform, run.log);
    if (file.open(*o.file) == partslist::OpenOutcome::Refused) return kExitRefused;
    // A copy, because the grid is built from the same list further down. The "fields" in the JSON
    // come from this copy and so show what the file contains.
    const partslist::PartsList read = list;
    // Written as read, before the grid derives its marks.
    if (o.write && file.saveAs(*o.write) != partslist::SaveOutcome::Saved) return kExitRefused;

    app::PartsListView view;
    const engine::Descriptions descriptions = ws.descriptions();
    const app::PartsListSources sources{ws.texts, ws.settings, ws.data, descriptions, ws.units};
    const app::PartsListViewState state = view.build(list, sources, display, file.accessMode());
    // A warning about the display goes to the error stream through the log like a reader's
    // message. It changes neither the output nor the exit status.
    if (state.warning) run.log.ask(*state.warning);
    if (o.format == "csv")
        writeListCsv(out, state);
    else
        out << listJson(read, state) << '\n';
    return kExitOk;
}

// A VALUE of the maintenance command: a number written with "." (an empty text counts as 0).
double parseColumnValue(const std::string& text) {
    // Handled first, because std::from_chars reports an empty text as an error. An empty argument
    // thus keeps its column's place: "10" "" "5" sets v(1) = 10, v(2) = 0 and v(3) = 5. Negative
    // numbers are allowed here, unlike in parseAmount.
    if (text.empty()) return 0.0;
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        throw UsageError{"VALUE expects a number such as 3.5, not \"" + text + "\""};
    return value;
}

// Runs one maintenance command on a size given entirely by the arguments, so no folder is read.
// Options and values may be mixed in any order; only the order of the values among themselves
// counts.
int runMaintenance(const std::vector<std::string>& args, std::ostream& out) {
    std::optional<int> command;
    wizard::MaintenanceRow row;
    // Fills index 0 in advance, so that the first VALUE lands at index 1 and the positions agree
    // with v(1), v(2) and so on. The values 100 and 50 make the row {0, 100, 50}.
    row.values.push_back(0.0); // column 0, the designation
    row.kgm = "0";
    row.hgw = "0";
    bool help = false;
    std::optional<UsageError> error;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isHelpOption(a)) {
            help = true;
            continue;
        }
        try {
            // Only these three options take a value. Two dashes alone do not count as an option
            // here: they reach parseColumnValue and are refused there, while a negative number
            // such as "-3.5" is read as a value.
            if (a == "--command" || a == "--kgm" || a == "--hgw") {
                if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
                const std::string& v = args[++i];
                if (a == "--command")
                    command = parseInt(a, v);
                else
                    (a == "--kgm" ? row.kgm : row.hgw) = base::formatNumber(parseAmount(a, v));
            } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
                throw UsageError{"unknown option " + a};
            } else {
                row.values.push_back(parseColumnValue(a));
            }
        } catch (const UsageError& e) {
            if (!error) error = e;
        }
    }
    if (help) {
        out << kMaintenanceUsage;
        return kExitOk;
    }
    if (error) throw *error;
    if (!command) throw UsageError{"--command is required"};
    if (*command < 1 || *command > wizard::kMaintenanceCommandCount)
        throw UsageError{"--command expects a command number from 1 to 14, not " + std::to_string(*command)};
    const wizard::MaintenanceResult result = wizard::runMaintenance(*command, row);
    JsonWriter json;
    json.beginObject();
    // Each of the two is an optional text. Null in the JSON says that the command did not write
    // this field, which is different from writing an empty text.
    for (const auto& [name, text] : {std::pair{"kgm", &result.kgm}, {"hgw", &result.hgw}}) {
        json.key(name);
        if (*text)
            json.value(std::string_view(**text));
        else
            json.null();
    }
    json.key("columns");
    json.beginObject();
    // Only the columns the command has written are listed, with the column number as the key. If
    // it writes none, "columns" is an empty object.
    for (const wizard::ColumnText& c : result.columns) {
        json.key(std::to_string(c.column));
        json.value(std::string_view(c.text));
    }
    json.endObject();
    if (result.llCheck) {
        json.key("ll_check");
        json.value(std::string_view(*result.llCheck));
    }
    json.endObject();
    out << json.str() << '\n';
    return kExitOk;
}

// Prints both sides of a rate update: what the file listed, and what became of the rows of the
// table. A listed rate without a matching row appears under "rates" only, and a row whose code is
// not listed appears under "kept".
void writeRatesJson(std::ostream& out, const prices::ReferenceRates& rates,
                    const app::RateApplication& application) {
    JsonWriter json;
    json.beginObject();
    json.key("count");
    json.value(rates.count());
    json.key("rates");
    json.beginObject();
    for (const prices::ReferenceRate& rate : rates.rates) {
        json.key(rate.code);
        json.value(rate.rate);
    }
    json.endObject();
    json.key("applied");
    json.beginArray();
    for (const app::AppliedRate& applied : application.applied) {
        json.beginObject();
        json.key("row");
        json.value(applied.row);
        json.key("code");
        json.value(std::string_view(applied.code));
        json.key("rate");
        json.value(applied.rate);
        json.key("date");
        json.value(std::string_view(applied.date));
        json.endObject();
    }
    json.endArray();
    json.key("kept");
    json.beginArray();
    for (const app::KeptRate& kept : application.kept)
        json.value(std::string_view(kept.code));
    json.endArray();
    json.endObject();
    out << json.str() << '\n';
}

// Takes reference rates from a file or a download and applies them to the table of the data
// folder. Both sources end in the same text, which is parsed and applied in the same way. The JSON
// is printed only when the rates have been applied, so an empty output means an unchanged table.
int runRates(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
             std::ostream& err, const Download& download) {
    const DataOptions o =
        parseDataOptions(args, {"--data-folder", "--file", "--url", "--language", "--program-folder"});
    if (o.help) {
        out << kRatesUsage;
        return kExitOk;
    }
    if (!o.dataFolder) throw UsageError{"--data-folder is required"};
    // Equal answers mean that both or neither were given, and either case is refused with one
    // test.
    if (o.file.has_value() == o.url.has_value()) throw UsageError{"either --file or --url is required"};
    // The download is a function handed in by the caller and may be empty. This is tested before
    // the start, so that it is not called without a target.
    if (o.url && !download) throw UsageError{"--url: this program cannot download"};
    std::string text;
    // The file is read before the workspace starts, so an unreadable one ends the command before
    // the data folder is looked at.
    if (o.file && storage::readWholeFile(*o.file, text) != storage::ReadStatus::Ok)
        throw UsageError{"cannot read the reference-rate file " + o.file->string()};
    CommandStart run(programFolderOf(o, executable), err);
    run.start(textsOnly(o.language, o.dataFolder));
    // The download waits until the start has read the language texts, because a failure is
    // reported with a message that takes its words from them. The detail from the download
    // function, if there is any, follows on a line of its own.
    if (o.url) {
        std::string error;
        std::optional<std::string> answer = download(*o.url, error);
        if (!answer) {
            run.log.ask(app::rateDownloadFailedMessage());
            if (!error.empty()) err << "ponderix-cli: " << *o.url << ": " << error << '\n';
            return kExitRefused;
        }
        text = std::move(*answer);
    }
    const prices::ReferenceRates rates = prices::parseReferenceRates(text);
    // Rejected and repeated entries are reported but do not stop the update; the remaining rates
    // are applied. The lines are written directly, so they do not go through the message log and
    // are not counted there.
    for (const prices::ReferenceRate& rejected : rates.rejected)
        err << "ponderix-cli: the rate " << jsonEscape(rejected.rateText) << " of "
            << jsonEscape(rejected.code) << " is not a positive number and is ignored\n";
    for (const std::string& code : rates.repeated)
        err << "ponderix-cli: " << code << " is listed again; its first rate counts\n";
    const app::RateApplication application = app::applyReferenceRates(run.ws, rates, run.log);
    // Every outcome except a completed update is treated alike: one closing line and the refused
    // status. The reason has been given by the messages sent to the log passed into the call.
    if (application.outcome != app::RateApplyOutcome::Applied) {
        err << "ponderix-cli: the exchange rates of " << o.dataFolder->string() << " were not changed\n";
        return kExitRefused;
    }
    writeRatesJson(out, rates, application);
    return kExitOk;
}

} // namespace

// The entry point of the command line: picks the command and turns its result into an exit status.
// The streams and the download function are passed in, so a caller can supply its own. Only
// UsageError is caught here; any other exception goes on to the caller.
int runCli(const std::vector<std::string>& args, const fs::path& executable, std::ostream& out,
           std::ostream& err, const Download& download) {
    if (args.empty()) {
        err << "ponderix-cli: a command is needed (see ponderix-cli --help)\n";
        return kExitUsage;
    }
    const std::string& command = args.front();
    // A copy without the command's name, so the parsers start at index 0 with the first real
    // argument. The comparison above it guarantees that there is at least one argument to skip.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        // All three spellings behave alike, so "--help calc" prints the same as "help calc".
        // Exactly one name may follow: "help calc area" finds no match and ends with an error that
        // names the first of them.
        if (command == "--help" || command == "-h" || command == "help") {
            if (rest.empty()) {
                out << fullHelp();
                return kExitOk;
            }
            for (const CommandUsage& usage : kUsages)
                if (rest.size() == 1 && rest.front() == usage.command) {
                    out << usage.usage;
                    return kExitOk;
                }
            throw UsageError{"no help for " + rest.front() + " (see ponderix-cli --help)"};
        }
        // Names are compared exactly, including case. The order of these lines has no meaning, as
        // the names differ. Each function gets only what it needs: tolerance and maintenance work
        // without the executable's path and the error stream, and rates is the one that receives
        // the download function.
        if (command == "calc") return runCalc(rest, executable, out, err);
        if (command == "materials") return runMaterials(rest, executable, out, err);
        if (command == "families") return runFamilies(rest, executable, out, err);
        if (command == "density") return runDensity(rest, executable, out, err);
        if (command == "tolerance") return runTolerance(rest, out);
        if (command == "thermal") return runThermal(rest, executable, out, err);
        if (command == "find") return runFind(rest, executable, out, err);
        if (command == "area") return runArea(rest, executable, out, err);
        if (command == "import-defaults") return runImportDefaults(rest, out, err);
        if (command == "list") return runList(rest, executable, out, err);
        if (command == "maintenance") return runMaintenance(rest, out);
        if (command == "rates") return runRates(rest, executable, out, err, download);
        throw UsageError{"unknown command " + command};
    } catch (const UsageError& e) {
        // The one place where usage errors are printed, so each of them gives a single line with
        // the program's name in front and the same exit status, wherever it was thrown.
        err << "ponderix-cli: " << e.text << '\n';
        return kExitUsage;
    }
}

} // namespace ponderix::cli
