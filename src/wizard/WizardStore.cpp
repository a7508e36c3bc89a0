/*
 * Carries the wizard's working copy between memory and the shared data folder, and decides what
 * the start dialog offers. Opening, storing and removing each take the database lock, re-read the
 * category and then check that the list still fits what the user chose. The families live in the
 * DataSet behind the StoreContext, so an index taken before a re-read has to be checked again
 * after it. Applying builds on storing and then asks about an incomplete family, while leaving
 * touches no file.
 */
#include "wizard/WizardStore.h"

#include "base/MainCategory.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"

namespace ponderix::wizard {

namespace {

// Only Yes means that the work ran. The callers test for Yes alone, so Cancelled and Unwritable
// end the same way for them.
enum class Locked { Yes, Cancelled, Unwritable };

// Runs `work` under the database lock, released whatever happens. Message 150 when no lock file can be
// created.
template <typename Work> Locked underLock(const StoreContext& context, Work work) {
    storage::DatabaseLock lock(context.data.dataFolder(), context.platform);
    switch (lock.take(context.asker)) {
    case storage::LockTake::Acquired:
        break;
    case storage::LockTake::Unwritable:
        context.asker.ask(storage::notStoredMessage(context.data.dataFolder()));
        return Locked::Unwritable;
    case storage::LockTake::Cancelled:
        return Locked::Cancelled;
    }
    // Created only once the lock is acquired, so the refusing cases above release nothing. The
    // destructor also runs when work throws, and being declared after the lock it is destroyed
    // first, while its reference is still valid.
    struct Release {
        storage::DatabaseLock& lock;
        ~Release() { lock.release(); }
    } release{lock};
    work();
    return Locked::Yes;
}

void reportChanged(base::Asker& asker) {
    asker.ask(base::Message(128, base::MessageIcon::Error).line(1));
}

// Writes the category; on failure reads back what the files hold and reports message 150.
bool save(const StoreContext& context, int category, int removedFamily, std::string& error) {
    if (context.data.saveCategory(category, context.asker, removedFamily, &error)) return true;
    // The lists in memory may hold the change (and a raised counter) that did not reach the files.
    context.data.loadCategory(category, context.asker);
    context.asker.ask(storage::notStoredMessage(context.data.dataFolder()));
    return false;
}

int familyCount(const StoreContext& context, int category) {
    return static_cast<int>(context.data.families(category).size());
}

} // namespace

bool StartChoices::offers(StartAction action) const {
    switch (action) {
    case StartAction::New:
        return newFamily;
    case StartAction::Edit:
        return edit;
    case StartAction::Remove:
        return remove;
    case StartAction::Cancel:
        return cancel;
    }
    return false;
}

StartChoices startChoices(int category, int familyCount) {
    const auto& traits = base::traitsOf(category);
    StartChoices choices;
    if (traits.familyFile.empty()) return choices;
    choices.edit = familyCount > 0;
    if (traits.userDefined) {
        // With a capacity of 40, 39 families still allow a new one and 40 do not. storeWizard
        // tests the limit again under the lock, since the count may have grown by then.
        choices.newFamily = familyCount < traits.familyCapacity;
        choices.remove = familyCount > 0;
    }
    return choices;
}

std::optional<WizardState> openWizard(const StoreContext& context, int category, StartAction action,
                                      int familyIndex) {
    if (context.databaseAccessMode != 0 || (action != StartAction::New && action != StartAction::Edit))
        return std::nullopt;
    if (base::traitsOf(category).familyFile.empty()) return std::nullopt;
    if (action == StartAction::New && !base::traitsOf(category).userDefined) return std::nullopt;
    bool read = false;
    // The left side runs first, so read has its final value when the right side is tested. Both
    // are needed: the lock can be obtained and the category still fail to load.
    if (underLock(context, [&] { read = context.data.loadCategory(category, context.asker); }) !=
            Locked::Yes ||
        !read)
        return std::nullopt;

    const int count = familyCount(context, category);
    if (action == StartAction::New) {
        if (count >= base::traitsOf(category).familyCapacity) {
            reportChanged(context.asker);
            return std::nullopt;
        }
        // The index is provisional: with 3 families it is 3, but storeWizard takes the size again
        // when it appends, because other families may have been added meanwhile.
        return WizardState::newFamily(category, count);
    }
    // The index was chosen before the re-read and the list can be shorter now: index 4 with 4
    // families left is refused.
    if (familyIndex < 0 || familyIndex >= count) {
        reportChanged(context.asker);
        return std::nullopt;
    }
    return WizardState::editFamily(category, familyIndex,
                                   context.data.families(category)[static_cast<std::size_t>(familyIndex)]);
}

StoreResult storeWizard(const StoreContext& context, WizardState& state) {
    if (context.databaseAccessMode != 0) return {StoreOutcome::Refused, {}};
    const int category = state.category();
    // ReadFailed is the starting value, so the early return after a failed load needs no
    // assignment.
    StoreResult result{StoreOutcome::ReadFailed, {}};
    const Locked locked = underLock(context, [&] {
        if (!context.data.loadCategory(category, context.asker)) return;
        auto& families = context.data.families(category);
        storage::FamilyRecord family = state.familyToStore();
        int index = state.familyIndex();
        if (state.mode() == WizardMode::New) {
            // The capacity is tested before an id is requested, so a full category does not use up
            // a number of the counter. A full category and a missing id both end as FamilyChanged.
            const std::optional<std::string> id =
                static_cast<int>(families.size()) < base::traitsOf(category).familyCapacity
                    ? context.data.newFamilyId(category)
                    : std::nullopt;
            if (!id) {
                reportChanged(context.asker);
                result.outcome = StoreOutcome::FamilyChanged;
                return;
            }
            family.id = *id;
            index = static_cast<int>(families.size());
            families.push_back(std::move(family));
        } else {
            // The family the wizard opened on must still be there as it was: otherwise another workstation
            // changed or removed it meanwhile, and storing would lose that change.
            if (index < 0 || static_cast<std::size_t>(index) >= families.size() ||
                families[static_cast<std::size_t>(index)] != state.original()) {
                reportChanged(context.asker);
                result.outcome = StoreOutcome::FamilyChanged;
                return;
            }
            family.id = state.original().id;
            families[static_cast<std::size_t>(index)] = std::move(family);
        }
        if (!save(context, category, -1, result.error)) {
            result.outcome = StoreOutcome::WriteFailed;
            return;
        }
        // Called only after a successful save, and with the record from the list, since the local
        // one has been moved from. For a new family this also hands the state its final index.
        state.markStored(index, context.data.families(category)[static_cast<std::size_t>(index)]);
        result.outcome = StoreOutcome::Stored;
    });
    // The work did not run, so result still says ReadFailed and must not be returned.
    if (locked != Locked::Yes) return {StoreOutcome::LockNotObtained, {}};
    return result;
}

std::optional<base::Message> completenessQuestion(const WizardState& state) {
    const int number = state.completenessMessage();
    if (number == 0) return std::nullopt;
    base::Message question(number, base::MessageIcon::Warning, base::MessageButtons::YesNo);
    if (number == 142)
        question.line(1).lineBreak().line(2).lineBreak().lineBreak().line(3);
    else
        question.line(1).lineBreak().lineBreak().line(2);
    return question;
}

ApplyOutcome applyWizard(const StoreContext& context, WizardState& state) {
    const auto question = base::Message(132, base::MessageIcon::Warning, base::MessageButtons::YesNoCancel)
                              .line(1)
                              .lineBreak()
                              .lineBreak()
                              .line(2);
    ApplyOutcome outcome = ApplyOutcome::Close;
    switch (context.asker.ask(question)) {
    case base::MessageAnswer::Yes:
        if (!storeWizard(context, state).stored()) {
            outcome = ApplyOutcome::StayOpen;
        } else if (const auto incomplete = completenessQuestion(state)) {
            // The view changes before the question is asked, so it stays changed whatever the
            // answer is. The family is already stored here; answering No only closes the dialog.
            state.showView(state.completenessView());
            if (context.asker.ask(*incomplete) == base::MessageAnswer::Yes) outcome = ApplyOutcome::StayOpen;
        }
        break;
    case base::MessageAnswer::No:
        break;
    // Cancel and any other answer count as staying, so the dialog closes only on an explicit Yes
    // or No.
    default:
        outcome = ApplyOutcome::StayOpen;
        break;
    }
    state.setStayOpen(outcome == ApplyOutcome::StayOpen);
    return outcome;
}

bool leaveWizard(WizardState& state, base::Asker& asker) {
    const auto question = base::Message(147, base::MessageIcon::Question, base::MessageButtons::YesNo)
                              .line(1)
                              .lineBreak()
                              .lineBreak()
                              .line(2);
    const bool leave = asker.ask(question) == base::MessageAnswer::Yes;
    state.setStayOpen(!leave);
    return leave;
}

RemoveOutcome removeFamily(const StoreContext& context, int category, int familyIndex,
                           std::string_view caption) {
    // Judged by the list in memory, before the user is asked. A negative index is ruled out here,
    // so the check under the lock needs only the upper limit.
    if (context.databaseAccessMode != 0 || !startChoices(category, familyCount(context, category)).remove ||
        familyIndex < 0 || familyIndex >= familyCount(context, category))
        return RemoveOutcome::NotOffered;
    const auto question = base::Message(131, base::MessageIcon::Warning, base::MessageButtons::YesNo)
                              .line(1)
                              .lineBreak()
                              .lineBreak()
                              .text("< " + std::string(caption) + " >")
                              .lineBreak()
                              .lineBreak()
                              .line(2)
                              .lineBreak()
                              .lineBreak()
                              .line(3);
    if (context.asker.ask(question) != base::MessageAnswer::Yes) return RemoveOutcome::NotConfirmed;

    // Copied before the re-read, which may replace the list the record lives in.
    const std::string id = context.data.families(category)[static_cast<std::size_t>(familyIndex)].id;
    RemoveOutcome outcome = RemoveOutcome::ReadFailed;
    const Locked locked = underLock(context, [&] {
        if (!context.data.loadCategory(category, context.asker)) return;
        const auto& families = context.data.families(category);
        // An index alone does not identify a family. With 3 families, a removal of family 0
        // elsewhere puts another family at index 1, which the id shows, and leaves no family at
        // index 2. Only the id is compared, so other changes to the family do not stop the
        // removal.
        if (static_cast<std::size_t>(familyIndex) >= families.size() ||
            families[static_cast<std::size_t>(familyIndex)].id != id) {
            reportChanged(context.asker);
            outcome = RemoveOutcome::FamilyChanged;
            return;
        }
        std::string error;
        // The list is not changed here: the index goes to save, and the family is left out when
        // the files are written.
        outcome =
            save(context, category, familyIndex, error) ? RemoveOutcome::Removed : RemoveOutcome::WriteFailed;
    });
    return locked == Locked::Yes ? outcome : RemoveOutcome::LockNotObtained;
}

} // namespace ponderix::wizard
