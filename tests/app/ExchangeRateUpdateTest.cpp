/*
 * Applies parsed reference rates to the exchange-rate table of a started workspace and checks the
 * table file, the rates in memory, the messages and the lock. Each test prepares the table, the
 * lock or the folder's permissions first, then makes one call of applyReferenceRates and looks at
 * what it left behind. Answers to expected questions have to be queued in the asker before that
 * call. The file is compared byte by byte, so changed line ends or a rewritten untouched row would
 * show up.
 */
#include "app/ExchangeRateUpdate.h"

#include "prices/ReferenceRates.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "storage/SafeFile.h"
#include "support/ReferenceRateFiles.h"
#include "support/StartedWorkspace.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

using namespace ponderix;

namespace {

namespace fs = std::filesystem;

// The default exchange-rate table of the installation, as the first start copied it.
constexpr std::string_view kDefaultTable = "1\tEUR\t1\tEuro\t14.03.2025\tEUR\r\n"
                                           "2\tUSD\t1.0889\tUS dollar\t14.03.2025\tUSD\r\n"
                                           "3\tGBP\t0.84183\tPound sterling\t14.03.2025\tGBP\r\n"
                                           "4\tCHF\t0.9641\tSwiss franc\t14.03.2025\tCHF\r\n"
                                           "5\tJPY\t161.88\tJapanese yen\t14.03.2025\tJPY\r\n";

// The bank's file without CHF and with a rate for GBP that is not a number.
std::string fileWithoutChfAndBadGbp() {
    std::string text(test::kRatesWithTabs);
    // The erased length is that of the whole line with its tabs and line break. If the line were
    // not found, erase would throw, so a changed sample file cannot pass unnoticed.
    text.erase(text.find("\t\t\t<Cube currency='CHF'"),
               std::string_view("\t\t\t<Cube currency='CHF' rate='0.9641'/>\n").size());
    text.replace(text.find("0.84183"), 7, "abc");
    return text;
}

// Joins the test framework's fixture with the workspace, so every TEST_F gets a new data folder
// and asker and can use ws directly.
struct RateUpdate : ::testing::Test, test::StartedWorkspace {
    fs::path tablePath() const { return ws->dataFolder() / storage::kExchangeRateFileName; }
    std::string tableBytes() const {
        std::string bytes;
        storage::readWholeFile(tablePath(), bytes);
        return bytes;
    }
};

TEST_F(RateUpdate, WritesTheListedRatesWithTodaysDateAndKeepsTheOtherRows) {
    // Asserts the starting point, since the later comparison only means something if the rows had
    // these values.
    ASSERT_EQ(tableBytes(), kDefaultTable);
    const prices::ReferenceRates rates = prices::parseReferenceRates(fileWithoutChfAndBadGbp());
    const app::RateApplication applied = app::applyReferenceRates(*ws, rates, asker);

    EXPECT_EQ(applied.outcome, app::RateApplyOutcome::Applied);
    EXPECT_TRUE(asker.messages().empty());
    // GBP has an unreadable rate and CHF none; both keep their old rate together with their old
    // date, so a row never pairs an old rate with a new date.
    EXPECT_EQ(tableBytes(), "1\tEUR\t1\tEuro\t14.03.2025\tEUR\r\n"
                            "2\tUSD\t1.0845\tUS dollar\t14.12.2026\tUSD\r\n"
                            "3\tGBP\t0.84183\tPound sterling\t14.03.2025\tGBP\r\n"
                            "4\tCHF\t0.9641\tSwiss franc\t14.03.2025\tCHF\r\n"
                            "5\tJPY\t162.5\tJapanese yen\t14.12.2026\tJPY\r\n");
    ASSERT_EQ(applied.applied.size(), 2u);
    EXPECT_EQ(applied.applied[0].row, 2);
    EXPECT_EQ(applied.applied[0].code, "USD");
    EXPECT_EQ(applied.applied[0].rate, 1.0845);
    EXPECT_EQ(applied.applied[0].date, "14.12.2026");
    EXPECT_EQ(applied.applied[1].code, "JPY");
    // EUR is in neither list: two applied and two kept make up the other four of the five rows.
    ASSERT_EQ(applied.kept.size(), 2u);
    EXPECT_EQ(applied.kept[0].row, 3);
    EXPECT_EQ(applied.kept[0].code, "GBP");
    EXPECT_EQ(applied.kept[1].code, "CHF");
    // The lock taken for the writing has been released.
    EXPECT_FALSE(fs::exists(storage::databaseLockPath(ws->dataFolder())));

    // The prices are converted with the new rates at once: 100 € are 108.45 $, 162.5 ¥ are 1 €.
    const units::UnitTable& currency = ws->units.currency;
    // fromBase multiplies by the rate, 100 * 1.0845 = 108.45, and toBase divides by it, 162.5 /
    // 162.5 = 1. GBP still uses 0.84183.
    EXPECT_DOUBLE_EQ(currency.fromBase(100.0, 2), 108.45);
    EXPECT_DOUBLE_EQ(currency.toBase(162.5, 5), 1.0);
    EXPECT_DOUBLE_EQ(currency.fromBase(100.0, 3), 84.183);
    EXPECT_EQ(currency.row(2).date, "14.12.2026");
}

TEST_F(RateUpdate, AFileWithoutRatesChangesNoRow) {
    const app::RateApplication applied =
        app::applyReferenceRates(*ws, prices::parseReferenceRates(test::kNoRates), asker);
    // A file without any rate is not an error: the outcome is Applied with nothing applied and the
    // four foreign currencies kept.
    EXPECT_EQ(applied.outcome, app::RateApplyOutcome::Applied);
    EXPECT_TRUE(applied.applied.empty());
    EXPECT_EQ(applied.kept.size(), 4u);
    EXPECT_EQ(tableBytes(), kDefaultTable);
}

TEST_F(RateUpdate, LockHeldElsewhereAndCancelledWritesNothingAndReadsTheTableAgain) {
    const fs::path lockPath = storage::databaseLockPath(ws->dataFolder());
    ASSERT_TRUE(storage::createLockFile(lockPath, {"WS99", "other"}));
    // Index 1 is row 2, USD. The value is deliberately wrong, so the check of factor(2) shows that
    // the table was read from the file again.
    ws->units.currency.rows()[1].factor = 99.0; // whatever memory holds gives way to the file
    // Retry finds the lock still held and brings message 130 a second time; Cancel then ends the
    // attempt.
    asker.answer(base::MessageAnswer::Retry);
    asker.answer(base::MessageAnswer::Cancel);

    const app::RateApplication applied =
        app::applyReferenceRates(*ws, prices::parseReferenceRates(test::kRatesWithTabs), asker);

    EXPECT_EQ(applied.outcome, app::RateApplyOutcome::Cancelled);
    EXPECT_TRUE(applied.applied.empty());
    EXPECT_EQ(asker.numbers(), (std::vector<int>{130, 130}));
    // The message names the user first and the workstation second, the reverse of the order in the
    // lock file's holder above.
    EXPECT_EQ(asker.messages()[0].arguments(), (std::vector<std::string>{"other", "WS99"}));
    EXPECT_EQ(tableBytes(), kDefaultTable);
    EXPECT_DOUBLE_EQ(ws->units.currency.factor(2), 1.0889);
    EXPECT_EQ(storage::readLockHolder(lockPath).user, "other"); // the other workstation's lock stays
}

TEST_F(RateUpdate, ATableThatCannotBeReadIsNotWritten) {
    fs::remove(tablePath());
    const app::RateApplication applied =
        app::applyReferenceRates(*ws, prices::parseReferenceRates(test::kRatesWithTabs), asker);
    EXPECT_EQ(applied.outcome, app::RateApplyOutcome::NotStored);
    EXPECT_EQ(asker.numbers(), std::vector<int>{109});
    // A missing table is not created from the rates, because the rows to keep are unknown.
    EXPECT_FALSE(fs::exists(tablePath()));
    EXPECT_FALSE(fs::exists(storage::databaseLockPath(ws->dataFolder())));
}

TEST_F(RateUpdate, AWriteProtectedDataFolderReportsThatNothingWasStored) {
    const prices::ReferenceRates rates = prices::parseReferenceRates(test::kRatesWithTabs);
    // Reading stays allowed; what fails is creating files in the folder.
    fs::permissions(ws->dataFolder(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // A privileged user may write despite the permission bits, so the call runs without those
    // rights. Outcome and message number are reduced to one returned value, and the asker is local
    // to the call.
    EXPECT_TRUE(test::runUnprivileged([&] {
        test::ScriptedAsker quiet;
        const app::RateApplication applied = app::applyReferenceRates(*ws, rates, quiet);
        return applied.outcome == app::RateApplyOutcome::NotStored &&
               quiet.numbers() == std::vector<int>{150};
    }));
    // Given back so that the folder's contents can be deleted after the test.
    fs::permissions(ws->dataFolder(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(tableBytes(), kDefaultTable);
}

} // namespace
