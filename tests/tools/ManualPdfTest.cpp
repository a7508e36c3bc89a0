// The help documents of the build and the tool that makes them: both manuals are PDFs with pages, in the
// language of their folder; the table of contents gives the pages on which the headings really are; a
// manual with a picture that cannot be read is refused and leaves no document. Page counts and texts are
// read back with poppler's pdfinfo and pdftotext (installed by scripts/setup).

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(PONDERIX_BINARY_DIR) / "data";
const fs::path kTool = fs::path(PONDERIX_BINARY_DIR) / "tools" / "manualpdf" / "ponderix_manualpdf";

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Runs a command; its standard output, and its exit status in `status`.
std::string run(const std::string& command, int* status = nullptr) {
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int result = pclose(pipe);
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return output;
}

bool havePoppler() {
    int status = -1;
    run("pdfinfo -v", &status);
    return status == 0;
}

int pageCount(const fs::path& pdf) {
    std::istringstream info(run("pdfinfo " + quoted(pdf)));
    for (std::string line; std::getline(info, line);)
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return 0;
}

std::string pageText(const fs::path& pdf, int page) {
    const std::string p = std::to_string(page);
    return run("pdftotext -layout -f " + p + " -l " + p + " " + quoted(pdf) + " -");
}

std::string head(const fs::path& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

TEST(ManualPdfTest, BothManualsAreBuiltIntoTheirLanguageFolders) {
    struct Case {
        const char* code;
        const char* chapter; // a chapter heading in the language, with a letter beyond ASCII where one is
        const char* footer;
    };
    for (const Case c :
         {Case{"ger", "Die Stückliste", "Seite 1 von "}, Case{"eng", "The parts list", "Page 1 of "}}) {
        SCOPED_TRACE(c.code);
        const fs::path pdf = kData / c.code / ("ktr_" + std::string(c.code) + ".pdf");
        ASSERT_TRUE(fs::is_regular_file(pdf));
        EXPECT_EQ(head(pdf, 5), "%PDF-");
        if (!havePoppler()) GTEST_SKIP() << "pdfinfo is not installed";
        // a manual of every window: many pages, every one A4
        EXPECT_GE(pageCount(pdf), 20);
        EXPECT_NE(run("pdfinfo " + quoted(pdf)).find("(A4)"), std::string::npos);
        const std::string all = run("pdftotext " + quoted(pdf) + " -");
        EXPECT_NE(all.find(c.chapter), std::string::npos);
        EXPECT_NE(pageText(pdf, 1).find(c.footer), std::string::npos);
    }
}

class ManualTool : public ::testing::Test {
protected:
    ponderix::test::TempDir dir;
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    int make(const fs::path& markdown, const fs::path& pdf) {
        int status = -1;
        run("QT_QPA_PLATFORM=offscreen " + quoted(kTool) + " " + quoted(markdown) + " " + quoted(pdf),
            &status);
        return status;
    }
};

// The page numbers of the contents are checked against the pages on which the text extraction finds the
// headings.
TEST_F(ManualTool, ContentsGiveThePagesOfTheHeadings) {
    if (!havePoppler()) GTEST_SKIP() << "pdfinfo is not installed";
    fs::create_directories(dir / "images");
    fs::copy_file(fs::path(PONDERIX_SOURCE_DIR) / "docs" / "manual" / "images" / "eng" / "tolerance.png",
                  dir / "images" / "tolerance.png");
    std::string long_text;
    for (int k = 0; k < 120; ++k)
        long_text += "Line " + std::to_string(k) + " of a long chapter.\n\n";
    const fs::path md = write(
        "manual.md", "<!-- footer: Handbuch · Seite {page} von {pages} -->\n# Handbuch\n\n"
                     "<!-- contents: Inhalt -->\n\n<!-- pagebreak -->\n## Erster Schritt\n\n" +
                         long_text + "## Größen und Maße\n\n![Bild](images/tolerance.png)\n\n*Bild 1*\n");
    const fs::path pdf = dir / "manual.pdf";
    ASSERT_EQ(make(md, pdf), 0);
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 3);
    const auto pageWith = [&](const std::string& text) {
        for (int p = 2; p <= pages; ++p)
            if (pageText(pdf, p).find(text) != std::string::npos) return p;
        return 0;
    };
    const std::string contents = pageText(pdf, 1);
    EXPECT_NE(contents.find("Inhalt"), std::string::npos);
    for (const std::string heading : {"Erster Schritt", "Größen und Maße"}) {
        const int page = pageWith(heading);
        ASSERT_GT(page, 1) << heading;
        const auto at = contents.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        std::string line = contents.substr(at, contents.find('\n', at) - at);
        line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_EQ(line.substr(line.find_last_not_of("0123456789") + 1), std::to_string(page)) << line;
    }
    EXPECT_EQ(pageWith("Erster Schritt"), 2) << "a page break before the first chapter";
    EXPECT_NE(pageText(pdf, pages).find("Seite " + std::to_string(pages) + " von " + std::to_string(pages)),
              std::string::npos);
}

TEST_F(ManualTool, AMissingPictureIsRefusedAndLeavesNoDocument) {
    const fs::path md = write("manual.md", "# Handbuch\n\n![Bild](images/missing.png)\n");
    const fs::path pdf = dir / "manual.pdf";
    EXPECT_EQ(make(md, pdf), 1);
    EXPECT_FALSE(fs::exists(pdf));
    // a document made before stays as it was
    std::ofstream(pdf) << "earlier";
    EXPECT_EQ(make(md, pdf), 1);
    EXPECT_EQ(head(pdf, 100), "earlier");
}

} // namespace
