#include "app/ExchangeRateUpdate.h"

#include "app/Workspace.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "partslist/WriteBack.h" // priceDateText
#include "prices/ReferenceRates.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "storage/UnitTableFile.h"

namespace ponderix::app {

base::Message rateDownloadFailedMessage() {
    return base::Message(914, base::MessageIcon::Warning).line(1);
}

RateApplication applyReferenceRates(Workspace& ws, const prices::ReferenceRates& rates, base::Asker& asker) {
    RateApplication result;
    const std::filesystem::path dataFolder = ws.dataFolder();
    storage::DatabaseLock lock(dataFolder, ws.platform());
    switch (lock.take(asker)) {
    case storage::LockTake::Acquired:
        break;
    case storage::LockTake::Unwritable:
        asker.ask(storage::notStoredMessage(dataFolder));
        ws.loadExchangeRates(asker);
        return result;
    case storage::LockTake::Cancelled:
        ws.loadExchangeRates(asker);
        result.outcome = RateApplyOutcome::Cancelled;
        return result;
    }
    struct Release {
        storage::DatabaseLock& lock;
        ~Release() { lock.release(); }
    } release{lock};

    // A table that cannot be read is not written: writing what was read (nothing) would lose its rows.
    if (!storage::loadExchangeRateTable(dataFolder, ws.units, asker)) return result;
    units::UnitTable& table = ws.units.currency;
    const std::string today = partslist::priceDateText(ws.platform().today());
    for (int r = 2; r <= table.rowCount(); ++r) {
        units::UnitRow& row = table.rows()[static_cast<std::size_t>(r - 1)];
        const prices::ReferenceRate* rate = rates.find(row.rateCode);
        if (!rate) {
            result.kept.push_back({r, row.rateCode});
            continue;
        }
        row.factor = rate->rate;
        row.factorText = base::formatNumber(rate->rate);
        row.date = today;
        result.applied.push_back({r, row.rateCode, rate->rate, today});
    }
    if (!storage::writeExchangeRateTable(dataFolder / storage::kExchangeRateFileName, table)) {
        asker.ask(storage::notStoredMessage(dataFolder));
        ws.loadExchangeRates(asker);
        result.applied.clear();
        result.kept.clear();
        return result;
    }
    result.outcome = RateApplyOutcome::Applied;
    return result;
}

} // namespace ponderix::app
