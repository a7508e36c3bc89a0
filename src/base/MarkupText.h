#pragma once
// Text placed into HTML or XML: the five characters with a meaning there written as references.

#include <string>
#include <string_view>

namespace ponderix::base {

// Appends `text` with "&", "<", ">", '"' and "'" written as "&amp;", "&lt;", "&gt;", "&quot;", "&#39;".
inline void appendMarkupEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

inline std::string markupEscaped(std::string_view text) {
    std::string out;
    appendMarkupEscaped(out, text);
    return out;
}

} // namespace ponderix::base
