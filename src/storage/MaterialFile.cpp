#include "storage/MaterialFile.h"

#include "base/Message.h"
#include "storage/DataSetIo.h"
#include "storage/TableFile.h"

#include <algorithm>

namespace ponderix::storage {

namespace {

void reportMissingMaterialTable(base::Asker& asker) {
    asker.ask(base::Message(119, base::MessageIcon::Error).line(1).lineBreak().line(2));
}

// Message 120: line 1, the number of materials in the file, line 2, line break, line 3, the capacity,
// line 4 (the file holds more materials than the table; only the first ones were loaded).
void reportTooManyMaterials(base::Asker& asker, std::size_t inFile) {
    asker.ask(base::Message(120, base::MessageIcon::Warning)
                  .line(1)
                  .text(std::to_string(inFile))
                  .line(2)
                  .lineBreak()
                  .line(3)
                  .text(std::to_string(kMaxMaterials))
                  .line(4));
}

struct MaterialsRead {
    std::vector<MaterialRecord> materials; // the first kMaxMaterials materials of the file
    std::size_t inFile = 0;                // materials in the file
    bool tooManySeparators = false;        // a line with more than 99 TABs: the file is not taken
};

// Every non-empty line is a material. Lines beyond the capacity are still checked and counted.
MaterialsRead readMaterials(LineReader& reader, std::size_t bytes) {
    MaterialsRead read;
    // Room for the materials at once: a material's line is rarely shorter than 32 bytes.
    read.materials.reserve(std::min(bytes / 32 + 1, static_cast<std::size_t>(kMaxMaterials)));
    std::string_view line;
    std::array<std::string_view, MaterialRecord::kFieldCount> cells;
    while (reader.next(line)) {
        if (line.empty()) continue;
        const std::size_t tabs = splitLineCells(line, cells.data(), cells.size());
        if (tabs > static_cast<std::size_t>(kMaxSeparatorsPerLine)) {
            read.tooManySeparators = true;
            return read;
        }
        if (++read.inFile > static_cast<std::size_t>(kMaxMaterials)) continue;
        const std::size_t present = std::min(tabs + 1, cells.size());
        MaterialRecord& material = read.materials.emplace_back();
        for (std::size_t k = 0; k < present; ++k)
            assignDecoded(material.cells[k], cells[k], reader.lastLineAscii());
        for (const int field : {MaterialRecord::kEmodul, MaterialRecord::kGmodul, MaterialRecord::kWKoeff})
            if (material[field] == "-") material[field] = "0";
    }
    return read;
}

// Takes the materials read into `table` and tells the user what was not taken. A malformed file is not
// taken at all: a table loaded in part would be written back in part by the next change of a material.
bool takeMaterials(MaterialsRead read, std::vector<MaterialRecord>& table, base::Asker& asker) {
    if (read.tooManySeparators) {
        reportDataSetError(asker, DataSetReadError::TooManySeparators);
        return false;
    }
    if (read.inFile > read.materials.size()) reportTooManyMaterials(asker, read.inFile);
    // A file without materials leaves the loaded table as it was.
    if (!read.materials.empty()) table = std::move(read.materials);
    return true;
}

void produceMaterials(TextSink& sink, const std::vector<MaterialRecord>& table) {
    std::array<std::string_view, MaterialRecord::kFieldCount> cells;
    for (const MaterialRecord& material : table) {
        // Every cell without its leading and trailing blanks, "-" for one that is then empty.
        for (int k = 0; k < MaterialRecord::kFieldCount; ++k) {
            const std::string_view trimmed = trimBlanks(material[k]);
            cells[static_cast<std::size_t>(k)] = trimmed.empty() ? std::string_view("-") : trimmed;
        }
        sink.line(cells.data(), cells.size());
    }
}

} // namespace

bool readMaterialTable(const std::filesystem::path& path, std::vector<MaterialRecord>& table,
                       base::Asker& asker, std::size_t* materialsInFile) {
    std::ifstream in;
    if (openDataFile(path, in) != OpenStatus::Ok) {
        reportMissingMaterialTable(asker);
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    LineReader reader(in);
    MaterialsRead read =
        readMaterials(reader, ec ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, 1u << 30)));
    if (reader.failed()) {
        // A file that breaks off while being read is not taken half.
        reportMissingMaterialTable(asker);
        return false;
    }
    if (materialsInFile) *materialsInFile = read.inFile;
    return takeMaterials(std::move(read), table, asker);
}

bool parseMaterialTable(std::string_view bytes, std::vector<MaterialRecord>& table, base::Asker& asker) {
    LineReader reader(bytes);
    return takeMaterials(readMaterials(reader, bytes.size()), table, asker);
}

bool writeMaterialTable(const std::filesystem::path& path, const std::vector<MaterialRecord>& table,
                        std::string* error) {
    return writeDataFile(
        path, [&](TextSink& sink) { produceMaterials(sink, table); }, error);
}

std::string materialTableBytes(const std::vector<MaterialRecord>& table) {
    TextSink sink(nullptr);
    produceMaterials(sink, table);
    return sink.take();
}

} // namespace ponderix::storage
