/*
 * Checks how TAB-separated text lines are taken apart and put together. On the reading side, bytes
 * become lines, lines become cells, and a count is taken from a line's last cell. On the writing
 * side, UTF-8 cells become Windows-1252 lines ending in CR LF. Expected values are either written
 * out by hand or come from a slower, simpler method: a byte-by-byte split for the cells and the
 * base codec for the encoding.
 */
#include "storage/DataSetIo.h"

#include "base/Cp1252.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace ponderix;
using storage::LineReader;

namespace {

// A line as the reader reported it; ascii is false as soon as the line holds one byte above 0x7F.
struct Line {
    std::string text;
    bool ascii;
    bool operator==(const Line&) const = default;
};

// Reads to the end and copies each view into a string of its own, so the list does not depend on
// the reader's buffer. The ASCII flag belongs to the line just returned and is therefore read
// before the next call.
std::vector<Line> allLines(LineReader& reader) {
    std::vector<Line> lines;
    std::string_view line;
    while (reader.next(line))
        lines.push_back({std::string(line), reader.lastLineAscii()});
    return lines;
}

TEST(LineReader, LineEndsAreTheSameWhereverTheChunksEnd) {
    // CR LF, lone CR, lone LF, LF CR (two ends), empty lines, a non-ASCII byte, no final line end.
    const std::string text = "ab\r\n\r\ncd\ref\ngh\n\rlong line with \xE4 inside\r\r\nlast";
    const std::vector<Line> expected = {{"ab", true},
                                        {"", true},
                                        {"cd", true},
                                        {"ef", true},
                                        {"gh", true},
                                        {"", true},
                                        {"long line with \xE4 inside", false},
                                        {"", true},
                                        {"last", true}};
    LineReader memory(text);
    EXPECT_EQ(allLines(memory), expected);
    // Every chunk size from one byte up puts a chunk end at every position, including between CR and LF.
    for (std::size_t chunk = 1; chunk <= text.size() + 1; ++chunk) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        std::istringstream in(text);
        LineReader reader(in, chunk);
        EXPECT_EQ(allLines(reader), expected);
        // Reaching the end of the stream must not count as a failure.
        EXPECT_FALSE(reader.failed());
    }
}

TEST(LineReader, EmptyInputHasNoLineAndAFinalLineEndAddsNone) {
    LineReader empty(std::string_view{});
    std::string_view line;
    EXPECT_FALSE(empty.next(line));
    LineReader one("x\r\n");
    EXPECT_TRUE(one.next(line));
    EXPECT_EQ(line, "x");
    EXPECT_FALSE(one.next(line));
}

TEST(SplitLineCells, KeepsTheWantedCellsAndCountsAllTabs) {
    std::string_view cells[3];
    // Three TABs make four cells; the array has room for three, so "b" is counted but not stored.
    EXPECT_EQ(storage::splitLineCells("3\ta\t\tb", cells, 3), 3u);
    EXPECT_EQ(cells[0], "3");
    EXPECT_EQ(cells[1], "a");
    EXPECT_EQ(cells[2], "");
    // An empty line still has one empty cell, which must overwrite the "3" left by the call above.
    EXPECT_EQ(storage::splitLineCells("", cells, 3), 0u);
    EXPECT_EQ(cells[0], "");
}

TEST(SplitLineCells, AgreesWithACellByCellSplitForTabsAtEveryPosition) {
    // Lines of up to 40 bytes with TABs in every pattern a simple generator gives, including runs of
    // TABs, TABs next to bytes 0x08/0x0A/0x89 (one bit away from a TAB) and a line end on a word boundary.
    for (unsigned seed = 1; seed < 400; ++seed) {
        std::string line;
        unsigned x = seed;
        const std::size_t length = seed % 41;
        for (std::size_t i = 0; i < length; ++i) {
            x = x * 1103515245u + 12345u;
            const char choices[] = {'\t', 'a', '\x08', '\x89', '\x0A', '\t', 'z', '\x19'};
            // The upper bits choose the byte, because the low bits of such a generator repeat
            // after a few steps.
            line.push_back(choices[(x >> 16) % 8]);
        }
        std::vector<std::string_view> expected;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            // The end of the line closes the last cell just as a TAB does, so "a" followed by a
            // TAB gives "a" and an empty cell.
            if (i == line.size() || line[i] == '\t') {
                expected.push_back(std::string_view(line).substr(start, i - start));
                start = i + 1;
            }
        }
        // Forty bytes hold at most 40 TABs, hence 41 cells, so 64 slots never run out.
        std::string_view cells[64];
        ASSERT_EQ(storage::splitLineCells(line, cells, 64), expected.size() - 1) << seed;
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(cells[k], expected[k]) << seed << " cell " << k;
        std::string_view few[2];
        EXPECT_EQ(storage::splitLineCells(line, few, 2), expected.size() - 1);
        // Only the first cell is compared, since a line without a TAB has no second one.
        EXPECT_EQ(few[0], expected[0]);
    }
}

// Without a TAB the whole line is the cell. Fractions are cut off (3.9 gives 3), empty and
// negative cells give 0, and huge values stop at 1000000000, which fits a 32-bit int.
TEST(ReadCountAfterLastTab, TakesTheLastCellLeniently) {
    EXPECT_EQ(storage::readCountAfterLastTab("KTR070-SProfile\t12"), 12);
    EXPECT_EQ(storage::readCountAfterLastTab("-Mat\t1\t3.9"), 3);
    EXPECT_EQ(storage::readCountAfterLastTab("7"), 7);
    EXPECT_EQ(storage::readCountAfterLastTab("-Typ\t"), 0);
    EXPECT_EQ(storage::readCountAfterLastTab("-Typ\t-4"), 0);
    EXPECT_EQ(storage::readCountAfterLastTab("-Typ\t1e300"), 1000000000);
}

TEST(TextSink, LinesAreJoinedEncodedAndKeptToOneLine) {
    struct Case {
        std::vector<std::string_view> cells;
        std::string expected;
    };
    const Case cases[] = {
        {{"1", "HEA 100 - S235JR", "", "Lieferant GmbH", "12.5"},
         "1\tHEA 100 - S235JR\t\tLieferant GmbH\t12.5\r\n"},
        {{"HEA 100 × 96", "Stahlhandel Müller", "Maß"}, "HEA 100 \xD7 96\tStahlhandel M\xFCller\tMa\xDF\r\n"},
        {{"a long cell with a\tTAB inside", "x"}, "a long cell with a TAB inside\tx\r\n"},
        {{"zwei\r\nZeilen und noch mehr", "ä\nb"}, "zwei | Zeilen und noch mehr\t\xE4 | b\r\n"},
        {{"control \x01 byte kept", "\x7F"}, "control \x01 byte kept\t\x7F\r\n"},
        {{}, "\r\n"},
        {{""}, "\r\n"},
    };
    for (const Case& c : cases) {
        storage::TextSink sink(nullptr);
        // Text already in the buffer must stay in front of the new line.
        sink.buffer() = "before\r\n";
        sink.line(c.cells.data(), c.cells.size());
        EXPECT_EQ(sink.take(), "before\r\n" + c.expected);
    }
    // A row whose cells hold no TAB and no line break, written from its joined text.
    storage::TextSink sink(nullptr);
    // TABs are separators here and must survive, whereas line() turns a TAB inside a cell into a
    // space.
    sink.joinedLine("HEA 100 × 96\tStahlhandel Müller\t\tMaß");
    EXPECT_EQ(sink.take(), "HEA 100 \xD7 96\tStahlhandel M\xFCller\t\tMa\xDF\r\n");
}

// One literal is split after its \x80 bytes because the letters a to f would otherwise be read as
// part of the hex escape.
TEST(AppendCell, EncodesExactlyLikeTheCodecEvenMalformedText) {
    // Valid text, stray continuation bytes, cut sequences, overlong forms, surrogates, characters that
    // Windows-1252 cannot hold, next to ASCII runs longer and shorter than eight bytes.
    const std::string texts[] = {
        "Maß × 2 – “Zoll” €",
        "abcdefghijk\xC3\xA4\x80\x80lmnopqrstu",
        "\xC3",
        "\xE2\x82",
        "x\xE2\x82y\xC3\xA4",
        "\xC0\xAF overlong",
        "\xED\xA0\x80 sur",
        "\xF0\x9F\x98\x80 smile",
        "\x80\x80\x80"
        "abcdefgh",
        "日本語 text after it",
        "ÿ\xF5\xFF",
    };
    // None of the texts holds a TAB or line break, so all three ways of writing must equal the
    // plain codec result.
    for (const std::string& text : texts) {
        std::string codec;
        base::appendUtf8AsCp1252(text, codec);
        std::string cell;
        storage::appendCell(cell, text);
        EXPECT_EQ(cell, codec) << text;
        storage::TextSink sink(nullptr);
        const std::string_view cells[] = {text, "plain"};
        sink.line(cells, 2);
        EXPECT_EQ(sink.take(), codec + "\tplain\r\n") << text;
        // Reuses the sink: this passes only if the take() before it left the buffer empty.
        sink.joinedLine(text + "\tplain");
        EXPECT_EQ(sink.take(), codec + "\tplain\r\n") << text;
    }
}

TEST(AppendCell, EncodesAndKeepsTheLineStructure) {
    std::string out;
    // CR LF counts as one break, so it gives one " | ", as do the lone CR and the lone LF.
    storage::appendCell(out, "Maß × 2\ta\r\nb\rc\nd");
    EXPECT_EQ(out, "Ma\xDF \xD7 2 a | b | c | d");
    out.clear();
    // With true as the third argument the TAB is kept.
    storage::appendCell(out, "a\tb", true);
    EXPECT_EQ(out, "a\tb");
    out.clear();
    // A blank cell becomes "-". The second call trims the outer spaces, keeps the inner one and
    // adds no separator, hence "-x y".
    storage::appendTrimmedCell(out, "  ");
    storage::appendTrimmedCell(out, " x y ");
    EXPECT_EQ(out, "-x y");
}

} // namespace
