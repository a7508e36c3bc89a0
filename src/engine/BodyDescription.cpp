#include "engine/BodyDescription.h"

#include "base/Cp1252.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "storage/CellText.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"

namespace ponderix::engine {

namespace {

// Shared empty type, so that type() can return a reference for a number out of range as well.
const TypeDescription kNoType{};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whole-number reading of a cell by the leading-number rule (fraction dropped, never negative).
int readCount(std::string_view cell) {
    const double value = base::readNumber(cell);
    // The negated test catches NaN along with zero and negative numbers; the cap below keeps the
    // cast within int. 2.9 gives 2.
    if (!(value > 0)) return 0;
    if (value > 1e6) return 1000000;
    return static_cast<int>(value);
}

using Cells = std::vector<std::string_view>;

std::string_view cellOf(const Cells& cells, std::size_t k) {
    return k < cells.size() ? cells[k] : std::string_view();
}

DescriptionLine toLine(const Cells& cells) {
    DescriptionLine line;
    line.description = storage::decodeLineBreaks(cellOf(cells, 0));
    line.symbol = std::string(cellOf(cells, 1));
    line.unitCode = base::readInteger(cellOf(cells, 2));
    return line;
}

} // namespace

const TypeDescription& BodyDescription::type(int t) const {
    if (t < 0 || t >= kMaxTypes) return kNoType;
    return types[static_cast<std::size_t>(t)];
}

BodyDescription parseBodyDescription(const std::string& text) {
    BodyDescription description;
    std::vector<Cells> lines;
    // Dropping empty lines first lets the section code take the next index as the next meaningful
    // line.
    for (std::string_view line : storage::splitLines(text))
        if (!line.empty()) lines.push_back(storage::splitCells(line, '\t'));
    if (lines.empty()) return description;

    description.categoryTitle = std::string(cellOf(lines[0], 0));
    description.typeCount = readCount(cellOf(lines[0], 1));

    const std::size_t count = lines.size();
    std::size_t h = 0;
    while (h < count) {
        if (!startsWith(cellOf(lines[h], 0), "[--")) {
            ++h;
            continue;
        }
        if (h + 1 >= count) break; // a header on the last line
        const double typeNumber = base::readNumber(cellOf(lines[h + 1], 0));
        TypeDescription scratch; // types outside 0..39 are read past but not kept
        TypeDescription& type = (typeNumber >= 0 && typeNumber < kMaxTypes)
                                    ? description.types[static_cast<std::size_t>(typeNumber)]
                                    : scratch;
        // Starts the type afresh, so a later section with the same number replaces the earlier one
        // instead of adding to its lines.
        type = TypeDescription{};
        type.typeName = std::string(cellOf(lines[h + 1], 1));
        std::size_t next = h + 2;
        if (next >= count) break;
        if (endsWith(cellOf(lines[next], 0), "Input")) {
            // Lines are taken by this count and not by their shape, so it must match the file.
            // With a section header at h and n = 3, the inputs are h + 3 to h + 5 and the results
            // header is tested at h + 6.
            const std::size_t n = static_cast<std::size_t>(readCount(cellOf(lines[next], 1)));
            ++next;
            for (std::size_t k = 0; k < n && next < count; ++k, ++next)
                type.inputs.push_back(toLine(lines[next]));
        } else {
            ++next; // no input header: that line is ignored
        }
        if (next < count) {
            if (endsWith(cellOf(lines[next], 0), "Results")) {
                const std::size_t m = static_cast<std::size_t>(readCount(cellOf(lines[next], 1)));
                ++next;
                for (std::size_t k = 0; k < m && next < count; ++k, ++next)
                    type.results.push_back(toLine(lines[next]));
            } else {
                ++next; // scanning continues after the tested line
            }
        }
        h = next;
    }
    return description;
}

bool loadBodyDescription(const std::filesystem::path& path, BodyDescription& description,
                         base::Asker& asker) {
    std::string bytes;
    if (storage::readWholeFile(path, bytes) != storage::ReadStatus::Ok) {
        description = BodyDescription{};
        asker.ask(base::Message(109, base::MessageIcon::Error)
                      .line(1)
                      .lineBreak()
                      .line(2)
                      .lineBreak()
                      .lineBreak()
                      .text(path.string()));
        return false;
    }
    // Success means that the file was read; a text without sections also returns true, with empty
    // types.
    description = parseBodyDescription(base::cp1252ToUtf8(bytes));
    return true;
}

} // namespace ponderix::engine
