/*
 * Converts five positional text lines into the counter array and back. Reading from disk and from
 * memory both go through readCounters, which fills the caller's slots in line order and stops at
 * the first bad line, so a false result can leave earlier slots already overwritten. Writing to
 * disk and to memory share produceCounters, so both give the same lines.
 */
#include "storage/IdCounters.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "storage/DataSetIo.h"

#include <cmath>
#include <limits>

namespace ponderix::storage {

namespace {

// The second comma-separated item of a line, without enclosing double quotes.
std::string_view counterText(std::string_view line) {
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) return {};
    std::string_view item = line.substr(comma + 1);
    item = item.substr(0, item.find(','));
    if (!item.empty() && item.front() == '"') item.remove_prefix(1);
    if (!item.empty() && item.back() == '"') item.remove_suffix(1);
    return item;
}

// Sets `failed` without a message when the stream breaks while being read, because the caller
// knows the path to name; a short file or a bad value is reported here.
bool readCounters(LineReader& lines, IdCounters& counters, base::Asker& asker, bool& failed) {
    std::string_view line;
    for (std::int32_t& counter : counters.values) {
        if (!lines.next(line)) {
            if (lines.failed()) {
                failed = true;
                return false;
            }
            reportDataSetError(asker, DataSetReadError::PastEnd);
            return false;
        }
        // The counters are ASCII digits; the line needs no decoding to be read as a number.
        const double value = std::trunc(base::readNumber(counterText(line)));
        // The negated range test also rejects NaN, for which both comparisons are false. It must
        // precede the cast, since converting an out-of-range double to int32_t is undefined.
        if (!(value >= std::numeric_limits<std::int32_t>::min() &&
              value <= std::numeric_limits<std::int32_t>::max())) {
            reportDataSetError(asker, DataSetReadError::CounterOutOfRange);
            return false;
        }
        counter = static_cast<std::int32_t>(value);
    }
    return true;
}

void produceCounters(TextSink& sink, const IdCounters& counters) {
    std::string& out = sink.buffer();
    for (int i = 0; i < IdCounters::kCount; ++i) {
        out += IdCounters::kKeys[static_cast<std::size_t>(i)];
        // The key already ends in a comma, so the quoted number follows at once and counterText
        // can find it again: slot 2 holding 17 gives `cprofil_uidc:,"17"`.
        out.push_back('"');
        out += std::to_string(counters.values[static_cast<std::size_t>(i)]);
        out += "\"\r\n";
    }
}

} // namespace

int IdCounters::slotOf(int category) {
    return base::traitsOf(category).idCounterSlot;
}

bool readIdCounters(const std::filesystem::path& path, IdCounters& counters, base::Asker& asker) {
    std::ifstream in;
    if (openDataFile(path, in) != OpenStatus::Ok) {
        reportMissingDataFile(asker, path);
        return false;
    }
    LineReader lines(in);
    bool failed = false;
    const bool done = readCounters(lines, counters, asker, failed);
    if (failed) reportMissingDataFile(asker, path);
    return done;
}

bool parseIdCounters(std::string_view bytes, IdCounters& counters, base::Asker& asker) {
    LineReader lines(bytes);
    bool failed = false;
    return readCounters(lines, counters, asker, failed);
}

bool writeIdCounters(const std::filesystem::path& path, const IdCounters& counters, std::string* error) {
    return writeDataFile(
        path, [&](TextSink& sink) { produceCounters(sink, counters); }, error);
}

std::string idCounterBytes(const IdCounters& counters) {
    TextSink sink(nullptr);
    produceCounters(sink, counters);
    return sink.take();
}

} // namespace ponderix::storage
