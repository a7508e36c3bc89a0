/*
 * Reads and writes a category's family list and the matching list of picture paths, both as lines
 * whose position gives their meaning. FamilyReader refills existing records in place; combination
 * and size lines stay whole as TAB-joined CellRow text, and a SizeRow keeps a parsed number beside
 * each cell. Family lists are checked against the reader's limits before they go through a
 * TextSink to a file or to memory. The two files are matched by family position, so a removed
 * family has to be left out of both, and the family file is read first because that clears the
 * picture paths.
 */
#include "storage/FamilyFile.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "base/WordScan.h"
#include "storage/DataSetIo.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace ponderix::storage {

namespace {

// Index of the first TAB in text[from, size), size when there is none. Cells are short, so this is
// searched eight bytes at a time inline rather than with a library call per cell.
std::size_t nextTab(std::string_view text, std::size_t from) {
    // `from` must not lie beyond the end of the text, since n - i is unsigned. A TAB at byte 3 of
    // the word loaded at index 8 gives 11.
    const char* const d = text.data();
    const std::size_t n = text.size();
    std::size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; n - i >= 8; i += 8)
            if (const std::uint64_t tab = base::bytesEqual(base::loadWord(d + i), '\t'))
                return i + static_cast<std::size_t>(std::countr_zero(tab)) / 8;
    }
    for (; i < n; ++i)
        if (d[i] == '\t') return i;
    return n;
}

// Start of cell k in TAB-joined text (the text holds more than k cells).
std::size_t cellStart(std::string_view text, std::size_t k) {
    // Each round steps over one cell and its TAB: in "a", TAB, TAB, "b" with k = 2, `at` goes 0,
    // 2, 3. After a last cell without a TAB it would be one past the end, which the min() below
    // pulls back.
    std::size_t at = 0;
    for (; k > 0 && at <= text.size(); --k)
        at = nextTab(text, at) + 1;
    return std::min(at, text.size());
}

// End of the cell that starts at `start`: its TAB or the end of the text.
std::size_t cellEnd(std::string_view text, std::size_t start) {
    return nextTab(text, start);
}

// A line with n TABs has n + 1 cells, so this many views hold the longest line the reader accepts.
constexpr std::size_t kMaxCells = kMaxSeparatorsPerLine + 1;

// Lenient reading of a flag or mass cell, with the common spellings decided without parsing.
bool readsAsOne(std::string_view cell) {
    // The text comparisons only save the parsing; any other spelling is left to readNumber.
    if (cell == "1") return true;
    if (cell.empty() || cell == "0") return false;
    return base::readNumber(cell) == 1.0;
}

bool readsAsZero(std::string_view cell) {
    // Plain decimals ("12.5", "0.000"): zero exactly when no digit 1..9 appears.
    bool plain = !cell.empty();
    // The shortcut covers digits with at most one dot: "0.000" is zero and "12.5" is not, without
    // parsing. An empty cell, a sign, an exponent or a second dot sends the cell to readNumber.
    bool nonZeroDigit = false;
    for (const char c : cell) {
        if (c >= '1' && c <= '9')
            nonZeroDigit = true;
        else if (c != '0' && c != '.')
            plain = false;
    }
    // find and rfind agree when there is one dot, and also when there is none, as both are then
    // npos.
    if (plain && cell.find('.') == cell.rfind('.')) return !nonZeroDigit;
    return base::readNumber(cell) == 0.0;
}

// Fills the caller's list record by record. complete_ counts the records read to their end, and
// however a run ends the list is cut to that number, so a half-filled record never stays in it.
// cells_ and lastLine_ are views into the LineReader's buffer and hold only until the next line is
// read.
class FamilyReader {
public:
    FamilyReader(LineReader& lines, int category, std::vector<FamilyRecord>& families, base::Asker& asker)
        : lines_(lines), category_(category), families_(families), asker_(asker) {}

    // True when the file itself failed while being read (reported as unreadable by the caller).
    bool failed() const { return failed_; }

    // The capacity is tested before each record, not against the count up front. With a capacity
    // of 20 and a count of 25, the first 20 families are read and kept, then TooManyFamilies is
    // reported.
    bool run() {
        std::string_view line;
        if (!next(line)) return stop(DataSetReadError::PastEnd);
        const long long familyCount = readCountAfterLastTab(line);
        const int capacity = familyCapacity(category_);
        for (long long f = 0; f < familyCount; ++f) {
            if (f >= capacity) return stop(DataSetReadError::TooManyFamilies);
            // Records of an earlier read are filled again in place, so their strings keep their storage.
            FamilyRecord& family = static_cast<std::size_t>(f) < families_.size()
                                       ? families_[static_cast<std::size_t>(f)]
                                       : families_.emplace_back();
            if (const auto error = readFamily(family)) return stop(*error);
            ++complete_;
        }
        // Drops records left over from an earlier, longer read.
        families_.resize(complete_);
        return true;
    }

private:
    bool next(std::string_view& line) { return lines_.next(line); }

    bool stop(DataSetReadError code) {
        families_.resize(complete_);
        // A failed read also reaches this point as PastEnd, because next() returns false for both.
        // Asking the LineReader first keeps the user from getting two messages for one failure.
        if (lines_.failed())
            failed_ = true; // the caller reports the file as unreadable
        else
            reportDataSetError(asker_, code);
        return false;
    }

    // Splits the next line; the cell count beyond `wanted` is only counted.
    std::optional<DataSetReadError> nextCells(std::size_t wanted, std::size_t& present) {
        // `wanted` must not exceed kMaxCells, the size of cells_. Views beyond `present` still
        // belong to earlier lines, so each use of cells_ has to compare its index with `present`.
        // TABs are counted over the whole line, so one that is too long is refused even when few
        // cells are wanted.
        std::string_view line;
        if (!next(line)) return DataSetReadError::PastEnd;
        lastLine_ = line;
        const std::size_t tabs = splitLineCells(line, cells_.data(), wanted);
        if (tabs > static_cast<std::size_t>(kMaxSeparatorsPerLine))
            return DataSetReadError::TooManySeparators;
        present = std::min(tabs + 1, wanted);
        return std::nullopt;
    }

    // Element i of a list being refilled: the one from an earlier read, or a new one at the end.
    template <typename T> static T& slot(std::vector<T>& list, std::size_t i) {
        // i may be at most list.size(), otherwise the new element would not land at index i. The
        // reference is good until the list grows again.
        return i < list.size() ? list[i] : list.emplace_back();
    }

    void take(std::string& target, std::size_t index, std::size_t present) {
        if (index < present)
            assignDecoded(target, cells_[index], lines_.lastLineAscii());
        else
            target.clear();
    }

    // The first `present` cells of the line split last, as they stand in it (Windows-1252).
    std::string_view rawCells(std::size_t present) const {
        // The cells are views into lastLine_, so the end of the last wanted one marks the end of
        // the prefix. With the cells a, b, c and present = 2 the result is "a", TAB, "b".
        if (present == 0) return {};
        const std::string_view last = cells_[present - 1];
        return lastLine_.substr(0, static_cast<std::size_t>(last.data() + last.size() - lastLine_.data()));
    }

    std::optional<DataSetReadError> wholeLine(std::string& target) {
        std::string_view line;
        if (!next(line)) return DataSetReadError::PastEnd;
        assignDecoded(target, line, lines_.lastLineAscii());
        return std::nullopt;
    }

    std::optional<DataSetReadError> count(long long& value, long long capacity, DataSetReadError tooMany) {
        std::string_view line;
        if (!next(line)) return DataSetReadError::PastEnd;
        // A count that cannot be read as a number arrives as 0 and so means an empty list, not an
        // error. A count equal to the capacity is accepted.
        value = readCountAfterLastTab(line);
        if (value > capacity) return tooMany;
        return std::nullopt;
    }

    // Lines are told apart by position alone, and the tags are not checked, so one line read too
    // many or too few shifts all that follow. A family with 2 materials, 3 sizes and 5 columns
    // takes 3 + 1 + 2 + 1 + 6 + 1 + 4 + 3 = 21 lines.
    std::optional<DataSetReadError> readFamily(FamilyRecord& family) {
        if (auto e = wholeLine(family.id)) return e;
        if (auto e = wholeLine(family.designation)) return e;
        if (auto e = wholeLine(family.shortDesignation)) return e;
        // The paths come from the picture file. A reused record would otherwise keep those of the
        // family that stood here before.
        family.drawingPath.clear();
        family.buttonPath.clear();

        long long materials = 0;
        if (auto e = count(materials, kMaxFamilyMaterials, DataSetReadError::TooManyMaterials)) return e;
        family.materials.resize(static_cast<std::size_t>(materials));
        for (FamilyMaterial& material : family.materials) {
            // The leading cell is the tag "M" and the material's number.
            std::size_t present = 0;
            if (auto e = nextCells(MaterialRecord::kFieldCount + 1, present)) return e;
            for (std::size_t k = 0; k < MaterialRecord::kFieldCount; ++k)
                take(material.cells[k], k + 1, present);
        }

        long long sizes = 0;
        if (auto e = count(sizes, kMaxFamilySizes, DataSetReadError::TooManySizes)) return e;
        // The counts are within the capacities checked above (at most 12 000 combinations and 1000 sizes),
        // so reserving them up front costs little even when the file does not back them.
        const auto combinations = static_cast<std::size_t>(sizes * materials);
        family.combinations.reserve(combinations);
        family.sizes.reserve(static_cast<std::size_t>(sizes));
        for (std::size_t i = 0; i < combinations; ++i) {
            std::size_t present = 0;
            // The line is kept whole, so only its first kFieldCount cells matter; fewer are filled
            // up with empty ones when the combination takes them over.
            if (auto e = nextCells(Combination::kFieldCount, present)) return e;
            const std::string_view raw = rawCells(present);
            const bool ascii = lines_.lastLineAscii();
            if (i < family.combinations.size())
                family.combinations[i].assignFileCells(raw, ascii,
                                                       present); // keeps an earlier read's storage
            else
                family.combinations.push_back(Combination::fromFileCells(raw, ascii, present));
            // Has to come before the next line is read, since it looks at the raw views in cells_.
            normaliseOptimisationFlag(family.combinations[i], present);
        }
        family.combinations.resize(combinations);

        long long columns = 0;
        if (auto e = count(columns, kMaxInfoColumns, DataSetReadError::TooManyColumns)) return e;
        const auto k = static_cast<std::size_t>(columns);
        family.infoColumns.resize(k);
        // The column table is stored sideways: one line per property, one cell per column. These
        // four lines are read even when there are no columns.
        std::string InfoColumn::*const fields[] = {&InfoColumn::code, &InfoColumn::name, &InfoColumn::symbol,
                                                   &InfoColumn::unit};
        for (const auto field : fields) {
            std::size_t present = 0;
            if (auto e = nextCells(k, present)) return e;
            for (std::size_t c = 0; c < k; ++c)
                take(family.infoColumns[c].*field, c, present);
        }
        // The size lines come last because their width k is known only now. With k = 0 each of
        // them is still consumed, which keeps the next family in step.
        for (std::size_t s = 0; s < static_cast<std::size_t>(sizes); ++s) {
            std::size_t present = 0;
            if (auto e = nextCells(k, present)) return e;
            slot(family.sizes, s).assignFileCells(rawCells(present), lines_.lastLineAscii(), present, k);
        }
        family.sizes.resize(static_cast<std::size_t>(sizes));
        return std::nullopt;
    }

    // Cut optimisation needs a commercial mass: profiles lose the flag without one; sheets never have it.
    // Decided on the raw cells of the line just read (the decision only looks at ASCII digits, which
    // decoding leaves as they are).
    void normaliseOptimisationFlag(Combination& combination, std::size_t present) const {
        // A cell missing from the line counts as empty; reading cells_[k] directly would give a
        // cell of an earlier line.
        const auto raw = [&](int field) {
            const auto k = static_cast<std::size_t>(field);
            return k < present ? cells_[k] : std::string_view();
        };
        const std::string_view flag = raw(Combination::kPcoAktiv);
        // For Length, a flag "1" with the mass "0.00" becomes "0", while a flag that does not read
        // as 1 stays as it was. For Area anything but the exact text "0" is replaced, an empty
        // cell included.
        switch (base::traitsOf(category_).tableEntry) {
        case base::TableEntry::Length:
            if (readsAsOne(flag) && readsAsZero(raw(Combination::kHgw)))
                combination.set(Combination::kPcoAktiv, "0");
            break;
        case base::TableEntry::Area:
            if (flag != "0") combination.set(Combination::kPcoAktiv, "0");
            break;
        case base::TableEntry::None:
            break;
        }
    }

    LineReader& lines_;
    int category_;
    std::vector<FamilyRecord>& families_;
    base::Asker& asker_;
    std::array<std::string_view, kMaxCells> cells_{};
    std::string_view lastLine_; // the line nextCells split last
    std::size_t complete_ = 0;
    bool failed_ = false;
};

// Whether the writer may write the list: the reader must be able to read it back whole.
bool checkWritable(int category, const std::vector<FamilyRecord>& families, int removedFamily,
                   std::string* error) {
    auto refuse = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    if (!hasFamilyFile(category))
        return refuse("category " + std::to_string(category) + " has no family file");
    std::size_t written = 0;
    for (std::size_t f = 0; f < families.size(); ++f) {
        // The family left out is neither checked nor counted: with a capacity of 20, a list of 21
        // can be written when one of them is removed. An index that matches no family, such as -1,
        // removes none.
        if (static_cast<int>(f) == removedFamily) continue;
        ++written;
        const FamilyRecord& family = families[f];
        const std::string which = "family " + std::to_string(f + 1);
        if (family.materials.size() > static_cast<std::size_t>(kMaxFamilyMaterials))
            return refuse(which + " has more than 12 materials");
        if (family.infoColumns.size() > static_cast<std::size_t>(kMaxInfoColumns))
            return refuse(which + " has more than 30 information columns");
        if (family.sizes.size() > static_cast<std::size_t>(kMaxFamilySizes))
            return refuse(which + " has more than 1000 sizes");
    }
    if (written > static_cast<std::size_t>(familyCapacity(category)))
        return refuse("more families than the category holds");
    return true;
}

// The text written for a combination cell, after the writer's normalisation.
std::string_view combinationCellOut(int category, std::string_view cell, int field) {
    // The result is either the cell itself or a string literal, so it stays valid as long as the
    // cell's own text does.
    if (field == Combination::kBasicpriceunitNr && cell == "0")
        return category == base::kCustomParts ? "6" : "1"; // parts per piece, the others per kilogram
    if (category == base::kStandardProfiles) {
        if (field == Combination::kBem && cell == "0") return "-";
        if (field == Combination::kPcoAktiv && cell.empty()) return "0";
    }
    return cell;
}

void appendCombination(TextSink& sink, int category, const Combination& combination) {
    // The cells the writer may normalise are looked at first; a combination they leave as it is (the
    // common case) is written from its joined text in one piece.
    const std::string_view joined = combination.joined();
    // The scan ends at the last field combinationCellOut() may change. A new rule there for a
    // later field needs a higher limit here, or combinations would go out without it.
    const int lastChecked =
        category == base::kStandardProfiles ? Combination::kPcoAktiv : Combination::kBasicpriceunitNr;
    bool changed = false;
    std::size_t start = 0;
    // Walks the joined text once, each cell starting just after the TAB of the one before, and
    // stops at the first cell that would change.
    for (int field = 0; field <= lastChecked && !changed; ++field) {
        const std::size_t end = nextTab(joined, start);
        const std::string_view cell = joined.substr(start, end - start);
        changed = combinationCellOut(category, cell, field) != cell;
        start = end + 1;
    }
    if (!changed) {
        sink.joinedLine(joined);
        return;
    }
    std::array<std::string_view, Combination::kFieldCount> cells;
    splitLineCells(joined, cells.data(), cells.size()); // always 19 cells
    for (std::size_t k = 0; k < cells.size(); ++k)
        cells[k] = combinationCellOut(category, cells[k], static_cast<int>(k));
    sink.line(cells.data(), cells.size());
}

// The tag goes into the buffer as it is, without encoding. The number follows the TAB, where
// readCountAfterLastTab looks for it.
void appendCount(std::string& out, std::string_view tag, std::size_t value) {
    out += tag;
    out.push_back('\t');
    out += std::to_string(value);
    out += "\r\n";
}

void produceFamilies(TextSink& sink, int category, const std::vector<FamilyRecord>& families,
                     int removedFamily) {
    // The bracket is 1 when the index names a family and 0 otherwise: from 5 families, index 2
    // leaves 4, while -1 or 9 leaves 5. The header must announce exactly the records written
    // below.
    const std::size_t written =
        families.size() - (removedFamily >= 0 && static_cast<std::size_t>(removedFamily) < families.size());
    appendCount(sink.buffer(), familyHeaderText(category), written);
    const Combination noCombination;
    for (std::size_t f = 0; f < families.size(); ++f) {
        if (static_cast<int>(f) == removedFamily) continue;
        const FamilyRecord& family = families[f];
        // The reference stays good across flushes, because flush() clears the string and does not
        // replace it.
        std::string& out = sink.buffer();
        for (const std::string* line : {&family.id, &family.designation, &family.shortDesignation}) {
            appendCell(out, *line, true);
            out += "\r\n";
        }
        const std::size_t m = family.materials.size();
        appendCount(out, "-Mat", m);
        // Materials are numbered from 1 within each family. The reader skips this cell and goes by
        // the order of the lines.
        for (std::size_t i = 0; i < m; ++i) {
            out.push_back('M');
            out += std::to_string(i + 1);
            for (const std::string& cell : family.materials[i].cells) {
                out.push_back('\t');
                appendCell(out, cell);
            }
            out += "\r\n";
        }
        const std::size_t s = family.sizes.size();
        appendCount(out, "-Typ", s);
        // Text appended straight to the buffer does not pass the chunk check, so it is made up for
        // here.
        sink.lineDone();
        // The reader expects s * m lines whatever the list holds: with 3 sizes and 2 materials, 4
        // stored combinations are followed by 2 blank ones, and any beyond the sixth are left out.
        for (std::size_t i = 0; i < s * m; ++i) {
            const Combination& combination =
                i < family.combinations.size() ? family.combinations[i] : noCombination;
            appendCombination(sink, category, combination);
        }
        const std::size_t k = family.infoColumns.size();
        std::string& geo = sink.buffer();
        appendCount(geo, "-Geo", k);
        std::string InfoColumn::*const fields[] = {&InfoColumn::code, &InfoColumn::name, &InfoColumn::symbol,
                                                   &InfoColumn::unit};
        for (const auto field : fields) {
            for (std::size_t c = 0; c < k; ++c) {
                if (c > 0) geo.push_back('\t');
                appendCell(geo, family.infoColumns[c].*field);
            }
            geo += "\r\n";
        }
        for (const SizeRow& size : family.sizes) {
            // A row of the right width needs no splitting. Without columns, line() writes just a
            // CR LF, the empty line the reader consumes for each size.
            if (size.size() == k && k > 0) {
                sink.joinedLine(size.joined());
                continue;
            }
            // k cells whatever the row holds: the missing ones empty, the ones beyond left out.
            std::array<std::string_view, kMaxInfoColumns> cells{};
            // k fits the array because checkWritable() has already refused families with more than
            // kMaxInfoColumns columns.
            if (!size.empty()) splitLineCells(size.joined(), cells.data(), std::min(k, size.size()));
            sink.line(cells.data(), k);
        }
    }
}

void producePictures(TextSink& sink, const std::vector<FamilyRecord>& families, int removedFamily) {
    for (std::size_t f = 0; f < families.size(); ++f) {
        if (static_cast<int>(f) == removedFamily) continue;
        std::string& out = sink.buffer();
        // Two lines for each family, drawing first, in the order readPictures() takes them. An
        // empty path still needs its line; the "-" written for it comes back as the path's text
        // when the file is read.
        for (const std::string* path : {&families[f].drawingPath, &families[f].buttonPath}) {
            if (path->empty())
                out.push_back('-');
            else
                appendCell(out, *path, true);
            out += "\r\n";
        }
        sink.lineDone();
    }
}

bool readFamilies(LineReader& lines, int category, std::vector<FamilyRecord>& families, base::Asker& asker,
                  bool& failed) {
    // A category without a family file gives an empty list and false, with no message.
    if (!hasFamilyFile(category)) {
        families.clear();
        return false;
    }
    FamilyReader reader(lines, category, families, asker);
    const bool done = reader.run();
    failed = reader.failed();
    return done;
}

void clearPictures(std::vector<FamilyRecord>& families) {
    for (FamilyRecord& family : families) {
        family.drawingPath.clear();
        family.buttonPath.clear();
    }
}

bool readPictures(LineReader& lines, std::vector<FamilyRecord>& families, base::Asker& asker, bool& failed) {
    // Clearing first leaves no old path behind when the list ends early. With 3 families, 6 lines
    // are needed: 4 lines fill the first two, leave the third empty and report PastEnd. Lines
    // beyond those needed are not read.
    clearPictures(families);
    std::string_view line;
    bool first = true;
    for (FamilyRecord& family : families) {
        for (std::string* path : {&family.drawingPath, &family.buttonPath}) {
            if (!lines.next(line)) {
                if (lines.failed()) {
                    failed = true;
                    return false;
                }
                if (first) return true; // an empty list: no family has pictures
                reportDataSetError(asker, DataSetReadError::PastEnd);
                return false;
            }
            first = false;
            assignDecoded(*path, line, lines.lastLineAscii());
        }
    }
    return true;
}

} // namespace

// text_ holds count_ - 1 TABs for a row of one or more cells. Zero cells and one empty cell both
// have an empty text, so count_ alone tells them apart and must be kept in step with each change
// of text_.
CellRow::CellRow(std::initializer_list<std::string_view> values) : count_(values.size()) {
    bool first = true;
    for (const std::string_view value : values) {
        if (!first) text_.push_back('\t');
        first = false;
        appendCellContent(text_, value);
    }
}

std::string_view CellRow::operator[](std::size_t k) const {
    if (k >= count_) return {};
    const std::string_view text(text_);
    const std::size_t start = cellStart(text, k);
    return text.substr(start, cellEnd(text, start) - start);
}

void CellRow::set(std::size_t k, std::string_view text) {
    // Writing beyond the end grows the row first: cell 4 of a row of 2 makes it 5 cells, with
    // cells 2 and 3 empty.
    if (k >= count_) resize(k + 1);
    std::string cell;
    // The text is cleaned in a string of its own, so that a TAB in it cannot add a cell to the
    // row.
    appendCellContent(cell, text);
    const std::size_t start = cellStart(text_, k);
    text_.replace(start, cellEnd(text_, start) - start, cell);
}

void CellRow::resize(std::size_t count) {
    if (count > count_) {
        // The first cell needs no TAB: going from 0 to 3 cells appends two, from 2 to 5 appends
        // three.
        text_.append(count - std::max<std::size_t>(count_, 1), '\t');
    } else if (count == 0) {
        text_.clear();
    } else if (count < count_) {
        // With the cells a, b, c cut to 2, cell 2 starts at 4, so the text is shortened to 3
        // characters: "a", TAB, "b".
        text_.resize(cellStart(text_, count) - 1); // up to the TAB before cell `count`
    }
    count_ = count;
}

void CellRow::assignJoined(std::string_view joined, std::size_t count) {
    count_ = count;
    if (count == 0) {
        text_.clear();
        return;
    }
    // One pass finds the end of the first `count` cells (the count-th TAB) and any line break before it.
    const char* const d = joined.data();
    const std::size_t n = joined.size();
    std::size_t tabs = 0;
    std::size_t end = n;
    bool lineBreak = false;
    // Marks have to arrive in text order, because a line break counts only when it lies before the
    // end of the wanted cells. For a, b, c with count 2, the TAB at 1 is counted and the one at 3
    // becomes the end.
    auto seen = [&](std::size_t at) { // a TAB, CR or LF at `at`; true at the end of the wanted cells
        if (d[at] != '\t') {
            lineBreak = true;
            return false;
        }
        if (tabs + 1 == count) {
            end = at;
            return true;
        }
        ++tabs;
        return false;
    };
    std::size_t i = 0;
    bool done = false;
    if constexpr (std::endian::native == std::endian::little) {
        for (; !done && n - i >= 8; i += 8) {
            const std::uint64_t word = base::loadWord(d + i);
            std::uint64_t marks =
                base::bytesEqual(word, '\t') | base::bytesEqual(word, '\r') | base::bytesEqual(word, '\n');
            for (; marks && !done; marks &= marks - 1)
                done = seen(i + static_cast<std::size_t>(std::countr_zero(marks)) / 8);
        }
    }
    for (; !done && i < n; ++i)
        if (d[i] == '\t' || d[i] == '\r' || d[i] == '\n') done = seen(i);
    joined = joined.substr(0, end);
    // Only a line break calls for the slower cleaning; otherwise the text is copied as it is.
    if (lineBreak) {
        text_.clear();
        appendJoinedCellsContent(text_, joined);
    } else {
        text_.assign(joined);
    }
    // "a" with count 3 has seen no TAB and gets 3 - 1 - 0 = 2. When the count-th TAB was found,
    // tabs is count - 1 and nothing is added.
    text_.append(count - 1 - tabs, '\t'); // the missing cells, empty
}

// `raw` must hold exactly `present` cells, no more than `count`, and no line break: nothing is
// checked or cut here, and a line from the LineReader cut by rawCells() meets this. With 3 cells
// present of 5, two TABs are added; present = 0 counts as one empty cell.
void CellRow::assignFileCells(std::string_view raw, bool rawIsAscii, std::size_t present, std::size_t count) {
    count_ = count;
    if (count == 0) {
        text_.clear();
        return;
    }
    assignDecoded(text_, raw, rawIsAscii);
    text_.append(count - std::min(std::max<std::size_t>(present, 1), count), '\t');
}

std::string_view CellRow::const_iterator::operator*() const {
    return text_.substr(offset_, cellEnd(text_, offset_) - offset_);
}

CellRow::const_iterator& CellRow::const_iterator::operator++() {
    // An empty last cell and the position after it both lie at the end of the text, so offset_
    // alone cannot tell them apart; index_ can.
    offset_ = std::min(cellEnd(text_, offset_) + 1, text_.size());
    ++index_;
    return *this;
}

SizeRow::SizeRow(std::initializer_list<std::string_view> values) : cells_(values) {
    readNumbers();
}

void SizeRow::set(std::size_t k, std::string_view text) {
    cells_.set(k, text);
    // The row may have grown, so numbers_ has to follow before numbers_[k] is written.
    numbers_.resize(cells_.size(), 0.0);
    numbers_[k] = base::readNumber(cells_[k]); // the cell as stored (a TAB in `text` became a blank)
}

void SizeRow::resize(std::size_t count) {
    cells_.resize(count);
    numbers_.resize(count, 0.0); // new cells are empty, which reads as 0
}

void SizeRow::assignJoined(std::string_view joined, std::size_t count) {
    cells_.assignJoined(joined, count);
    readNumbers();
}

void SizeRow::assignFileCells(std::string_view raw, bool rawIsAscii, std::size_t present, std::size_t count) {
    cells_.assignFileCells(raw, rawIsAscii, present, count);
    readNumbers();
}

// One pass over the text: readCellNumber moves `at` from cell to cell, where going through
// operator[] would search from the front for each of them. numbers_ ends up with one entry per
// cell.
void SizeRow::readNumbers() {
    const std::string_view text = cells_.joined();
    numbers_.resize(cells_.size());
    std::size_t at = 0;
    for (double& number : numbers_)
        number = base::readCellNumber(text, at);
}

Combination::Combination(std::initializer_list<std::string_view> values) : fields_(values) {
    // Fewer values are filled up with empty cells and surplus ones dropped, so the writer can rely
    // on the full number of cells.
    fields_.resize(kFieldCount);
}

void Combination::set(std::size_t field, std::string_view text) {
    // CellRow::set() would grow the row for a larger index, so such a field is ignored to keep the
    // width fixed.
    if (field < static_cast<std::size_t>(kFieldCount)) fields_.set(field, text);
}

Combination* FamilyRecord::combination(std::size_t size, std::size_t material) {
    // The combination list can be shorter than sizes times materials, so even a valid pair may
    // have no entry and give nullptr.
    if (size >= sizes.size() || material >= materials.size()) return nullptr;
    const std::size_t index = combinationIndex(size, material);
    return index < combinations.size() ? &combinations[index] : nullptr;
}

const Combination* FamilyRecord::combination(std::size_t size, std::size_t material) const {
    // The cast is sound because the other overload changes nothing; the result is const again.
    return const_cast<FamilyRecord*>(this)->combination(size, material);
}

bool hasFamilyFile(int category) {
    return !base::traitsOf(category).familyFile.empty();
}

bool hasPictureFile(int category) {
    return !base::traitsOf(category).pictureFile.empty();
}

std::string_view familyHeaderText(int category) {
    return base::traitsOf(category).familyHeader;
}

int familyCapacity(int category) {
    return base::traitsOf(category).familyCapacity;
}

bool readFamilyFile(const std::filesystem::path& path, int category, std::vector<FamilyRecord>& families,
                    base::Asker& asker) {
    std::ifstream in;
    // When the file cannot be opened the list is emptied, whereas an error further on leaves the
    // families read completely before it.
    if (openDataFile(path, in) != OpenStatus::Ok) {
        families.clear();
        reportMissingDataFile(asker, path);
        return false;
    }
    LineReader lines(in);
    bool failed = false;
    const bool done = readFamilies(lines, category, families, asker, failed);
    if (failed) reportMissingDataFile(asker, path); // the file broke off while being read
    return done;
}

bool parseFamilyFile(std::string_view bytes, int category, std::vector<FamilyRecord>& families,
                     base::Asker& asker) {
    LineReader lines(bytes);
    bool failed = false;
    // Reading from memory never sets the failure flag, so `failed` needs no look here.
    return readFamilies(lines, category, families, asker, failed);
}

bool writeFamilyFile(const std::filesystem::path& path, int category,
                     const std::vector<FamilyRecord>& families, int removedFamily, std::string* error) {
    // Checked before a writer for the path exists, so a refused list leaves the file on disk as it
    // was.
    if (!checkWritable(category, families, removedFamily, error)) return false;
    return writeDataFile(
        path, [&](TextSink& sink) { produceFamilies(sink, category, families, removedFamily); }, error);
}

std::string familyFileBytes(int category, const std::vector<FamilyRecord>& families, int removedFamily,
                            std::string* error) {
    // An empty result means the list was refused: even a list without families yields its header
    // line.
    if (!checkWritable(category, families, removedFamily, error)) return {};
    TextSink sink(nullptr);
    produceFamilies(sink, category, families, removedFamily);
    return sink.take();
}

bool readFamilyPictureFile(const std::filesystem::path& path, std::vector<FamilyRecord>& families,
                           base::Asker& asker) {
    std::ifstream in;
    if (openDataFile(path, in) != OpenStatus::Ok) {
        // Stale paths are removed here as well, since readPictures() is not reached.
        clearPictures(families);
        reportMissingDataFile(asker, path);
        return false;
    }
    LineReader lines(in);
    bool failed = false;
    const bool done = readPictures(lines, families, asker, failed);
    if (failed) reportMissingDataFile(asker, path);
    return done;
}

bool parseFamilyPictureFile(std::string_view bytes, std::vector<FamilyRecord>& families, base::Asker& asker) {
    LineReader lines(bytes);
    bool failed = false;
    return readPictures(lines, families, asker, failed);
}

bool writeFamilyPictureFile(const std::filesystem::path& path, const std::vector<FamilyRecord>& families,
                            int removedFamily, std::string* error) {
    // Pass the same removedFamily as for the family file, or the pictures move to the wrong
    // families.
    return writeDataFile(
        path, [&](TextSink& sink) { producePictures(sink, families, removedFamily); }, error);
}

std::string familyPictureFileBytes(const std::vector<FamilyRecord>& families, int removedFamily) {
    TextSink sink(nullptr);
    producePictures(sink, families, removedFamily);
    return sink.take();
}

bool streamFamilyFile(SafeFileWriter& writer, int category, const std::vector<FamilyRecord>& families,
                      int removedFamily, std::string* error) {
    if (!checkWritable(category, families, removedFamily, error)) return false;
    TextSink sink(&writer);
    produceFamilies(sink, category, families, removedFamily);
    // Hands over the last partial chunk, which the sink does not do on its own. Committing is left
    // to the caller, and true says only that the list was accepted, not that writing it succeeded.
    sink.flush();
    return true;
}

void streamFamilyPictureFile(SafeFileWriter& writer, const std::vector<FamilyRecord>& families,
                             int removedFamily) {
    TextSink sink(&writer);
    producePictures(sink, families, removedFamily);
    sink.flush();
}

} // namespace ponderix::storage
