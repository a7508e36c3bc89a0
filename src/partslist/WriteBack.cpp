#include "partslist/WriteBack.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "engine/CalcState.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "storage/LockFile.h"

#include <functional>

namespace ponderix::partslist {

namespace {

using storage::Combination;

// The chosen combination in a DataSet or a const DataSet.
template <typename Data> auto* combinationAt(Data& data, const CombinationChoice& choice) {
    auto& families = data.families(choice.category); // empty for a category without families
    using Found = decltype(families.front().combination(0, 0));
    if (choice.family < 0 || choice.size < 0 || choice.material < 0 ||
        static_cast<std::size_t>(choice.family) >= families.size())
        return Found{nullptr};
    return families[static_cast<std::size_t>(choice.family)].combination(
        static_cast<std::size_t>(choice.size), static_cast<std::size_t>(choice.material));
}

void reportNotStored(const WriteBackContext& context) {
    context.asker.ask(storage::notStoredMessage(context.data.dataFolder()));
}

// The write-back steps around one change of the chosen combination.
WriteBackResult writeBack(const WriteBackContext& context, const CombinationChoice& choice,
                          const std::function<void(Combination&)>& change) {
    if (context.databaseAccessMode != 0) return {WriteBackOutcome::Refused, {}};
    const Combination* chosen = chosenCombination(context.data, choice);
    if (!chosen) return {WriteBackOutcome::NothingChosen, {}};
    const std::string bez((*chosen)[Combination::kBez]);

    storage::DatabaseLock lock(context.data.dataFolder(), context.platform);
    switch (lock.take(context.asker)) {
    case storage::LockTake::Acquired:
        break;
    case storage::LockTake::Unwritable:
        reportNotStored(context);
        return {WriteBackOutcome::LockNotObtained, "cannot create " + lock.path().string()};
    case storage::LockTake::Cancelled:
        return {WriteBackOutcome::LockNotObtained, {}};
    }
    // From here on every way out releases the lock.
    struct Release {
        storage::DatabaseLock& lock;
        ~Release() { lock.release(); }
    } release{lock};

    if (!context.data.loadCategory(choice.category, context.asker)) return {WriteBackOutcome::ReadFailed, {}};
    Combination* current = combinationAt(context.data, choice);
    if (!current || (*current)[Combination::kBez] != bez) {
        context.asker.ask(base::Message(128, base::MessageIcon::Error).line(1));
        return {WriteBackOutcome::CombinationChanged, {}};
    }
    change(*current);
    std::string error;
    if (!context.data.saveCategory(choice.category, context.asker, -1, &error)) {
        // The lists in memory may hold the change that did not reach the file: read what the files hold.
        context.data.loadCategory(choice.category, context.asker);
        reportNotStored(context);
        return {WriteBackOutcome::WriteFailed, error};
    }
    return {WriteBackOutcome::Written, {}};
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Line 1 and the value, line break, line 2 and the size [" - " material], line break, line 3.
base::Message confirmation(int number, int category, std::string value, std::string_view size,
                           std::string_view material) {
    std::string chosen(size);
    if (base::traitsOf(category).familyMaterials) {
        chosen += " - ";
        chosen += material;
    }
    return base::Message(number, base::MessageIcon::Question, base::MessageButtons::YesNo)
        .line(1)
        .text(std::move(value))
        .lineBreak()
        .line(2)
        .text(std::move(chosen))
        .lineBreak()
        .line(3);
}

} // namespace

CombinationChoice currentChoice(const engine::CalcState& state) {
    return {state.hauswahl, state.currentType(), state.at(state.selectedSize),
            state.at(state.selectedMaterial)};
}

const Combination* chosenCombination(const storage::DataSet& data, const CombinationChoice& choice) {
    return combinationAt(data, choice);
}

WriteBackResult toggleFavourite(const WriteBackContext& context, const CombinationChoice& choice) {
    return writeBack(context, choice, [](Combination& combination) {
        const bool marked = base::readNumber(combination[Combination::kFav]) != 0.0;
        combination.set(Combination::kFav, marked ? "0" : "1");
    });
}

WriteBackResult storeErpNumber(const WriteBackContext& context, const CombinationChoice& choice,
                               std::string_view erp) {
    return writeBack(context, choice, [erp](Combination& combination) {
        combination.set(Combination::kErp, erp.empty() ? std::string_view("-") : erp);
    });
}

WriteBackResult storePrice(const WriteBackContext& context, const CombinationChoice& choice,
                           std::string_view price, int priceUnit) {
    const std::string date = priceDateText(context.platform.today());
    return writeBack(context, choice, [&](Combination& combination) {
        combination.set(Combination::kBasicprice, base::normaliseEntryText(price));
        combination.set(Combination::kBasicpriceunitNr, std::to_string(priceUnit));
        combination.set(Combination::kDatumGp, date);
    });
}

std::string priceDateText(const base::Date& date) {
    std::string year = std::to_string(date.year);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return twoDigits(date.day) + "." + twoDigits(date.month) + "." + year;
}

base::Message erpConfirmation(int category, std::string_view erp, std::string_view size,
                              std::string_view material) {
    return confirmation(114, category, std::string(erp), size, material);
}

base::Message priceConfirmation(int category, std::string_view price, std::string_view priceUnit,
                                std::string_view size, std::string_view material) {
    std::string value(price);
    value += ' ';
    value += priceUnit;
    return confirmation(115, category, std::move(value), size, material);
}

} // namespace ponderix::partslist
