#include "storage/MaterialFile.h"

#include "base/Message.h"
#include "storage/DataSetIo.h"

#include <algorithm>

namespace ponderix::storage {

namespace {

void reportMissingMaterialTable(base::Asker& asker) {
    asker.ask(base::Message(119, base::MessageIcon::Error).line(1).lineBreak().line(2));
}

// Every non-empty line is a material.
std::vector<MaterialRecord> readMaterials(LineReader& reader) {
    std::vector<MaterialRecord> read;
    std::string_view line;
    std::array<std::string_view, MaterialRecord::kFieldCount> cells;
    while (reader.next(line)) {
        if (line.empty()) continue;
        const std::size_t tabs = splitLineCells(line, cells.data(), cells.size());
        const std::size_t present = std::min(tabs + 1, cells.size());
        MaterialRecord& material = read.emplace_back();
        for (std::size_t k = 0; k < present; ++k)
            assignDecoded(material.cells[k], cells[k], reader.lastLineAscii());
        for (const int field : {MaterialRecord::kEmodul, MaterialRecord::kGmodul, MaterialRecord::kWKoeff})
            if (material[field] == "-") material[field] = "0";
    }
    return read;
}

void produceMaterials(TextSink& sink, const std::vector<MaterialRecord>& table) {
    for (const MaterialRecord& material : table) {
        std::string& out = sink.buffer();
        for (int k = 0; k < MaterialRecord::kFieldCount; ++k) {
            if (k > 0) out.push_back('\t');
            appendTrimmedCell(out, material[k]);
        }
        out += "\r\n";
        sink.lineDone();
    }
}

} // namespace

bool readMaterialTable(const std::filesystem::path& path, std::vector<MaterialRecord>& table,
                       base::Asker& asker) {
    std::ifstream in;
    if (openDataFile(path, in) != OpenStatus::Ok) {
        reportMissingMaterialTable(asker);
        return false;
    }
    LineReader reader(in);
    std::vector<MaterialRecord> read = readMaterials(reader);
    if (reader.failed()) {
        // A file that breaks off while being read is not taken half.
        reportMissingMaterialTable(asker);
        return false;
    }
    // A file without materials leaves the loaded table as it was.
    if (!read.empty()) table = std::move(read);
    return true;
}

bool parseMaterialTable(std::string_view bytes, std::vector<MaterialRecord>& table, base::Asker&) {
    LineReader reader(bytes);
    std::vector<MaterialRecord> read = readMaterials(reader);
    if (!read.empty()) table = std::move(read);
    return true;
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
