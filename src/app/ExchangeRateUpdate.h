#pragma once
// Applying downloaded reference rates to the exchange-rate table of the shared data folder.
//
// Flow: the caller downloads the bank's file (the window layer asynchronously, the command line blocking)
// and parses it (prices::parseReferenceRates). applyReferenceRates then takes the database lock, reads
// the table again (another workstation may have changed it), writes for every row from 2 on whose rate
// code the file lists the rate (cell 2, "." as separator) and today's date (cell 4), writes the table
// safely and releases the lock. Row 1 is the base currency (the euro, factor 1) and never changes; a row
// whose code the file does not list keeps its rate and date. The Workspace's exchange-rate table is what
// the file holds afterwards, so prices are converted with the new rates at once.

#include "base/Message.h"

#include <string>
#include <vector>

namespace ponderix::prices {
struct ReferenceRates;
} // namespace ponderix::prices

namespace ponderix::app {

class Workspace;

// Message 914: the rates could not be downloaded (line 1, warning icon).
base::Message rateDownloadFailedMessage();

enum class RateApplyOutcome {
    Applied,   // the table was written (also when no row had a rate in the file)
    Cancelled, // another workstation holds the lock and the user cancelled message 130: nothing written
    NotStored, // the table could not be read, no lock could be created or the file not be replaced
               // (the reader's message or message 150 said so): nothing written
};

struct AppliedRate {
    int row = 0;      // row of the exchange-rate table (2..n)
    std::string code; // its rate code (cell 5)
    double rate = 0.0;
    std::string date; // the date written into cell 4
};

struct KeptRate {
    int row = 0;
    std::string code; // a code the file does not list ("" for a row without one)
};

struct RateApplication {
    RateApplyOutcome outcome = RateApplyOutcome::NotStored;
    std::vector<AppliedRate> applied; // in row order
    std::vector<KeptRate> kept;       // rows 2..n that kept their rate, in row order
};

// Writes `rates` into the exchange-rate table of the Workspace's data folder under the database lock and
// leaves the Workspace's table as the file holds it (also when nothing was written: then it is read
// again). The date is today's in the program's date format (dd.mm.yyyy).
RateApplication applyReferenceRates(Workspace& ws, const prices::ReferenceRates& rates, base::Asker& asker);

} // namespace ponderix::app
