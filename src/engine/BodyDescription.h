#pragma once
// Body descriptions of the formula-based categories (prismatic bodies, solid bodies, extra bodies).
//
// One description file per category, in the language folder ("trans.txt", "solid.txt", "extra.txt"),
// tells the window which types exist, their names, which dimensions are entered (in formula order) and
// how each element of the result vector is labelled and in which unit it is shown.
//
// File grammar (Windows-1252, cells separated by TAB, empty lines ignored):
//   line 1:        category title TAB number of types
//   "[--…"         a section header, followed directly by
//   type line:     type number TAB type name
//   input header:  a first cell ending in "Input" TAB n, then n lines "description TAB symbol TAB unit code"
//   results header: a first cell ending in "Results" TAB m, then m lines of the same shape.
// Lines outside sections are skipped.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::engine {

inline constexpr int kMaxTypes = 40;

struct DescriptionLine {
    std::string description; // may contain line breaks ("\n"; " | " in the file)
    std::string symbol;
    int unitCode = 0;
};

struct TypeDescription {
    std::string typeName;
    std::vector<DescriptionLine> inputs;
    std::vector<DescriptionLine> results;
};

struct BodyDescription {
    std::string categoryTitle;
    int typeCount = 0; // as written on line 1
    std::array<TypeDescription, kMaxTypes> types{};

    const TypeDescription& type(int t) const;
};

// Reads one description file. A missing file is reported with message 109 (with the path) and leaves
// the description without types; the function then returns false.
bool loadBodyDescription(const std::filesystem::path& path, BodyDescription& description, base::Asker& asker);

// Parses the decoded text of a description file (used by loadBodyDescription and by the fuzz target).
BodyDescription parseBodyDescription(const std::string& text);

} // namespace ponderix::engine
