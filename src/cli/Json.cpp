/*
 * Builds JSON text by appending to one string, with commas placed by a single flag instead of a
 * nesting stack. A finished value or closing bracket sets needComma_; the next element writes the
 * comma through separate(), which clears the flag, and a key or an opening bracket leaves it
 * clear. Callers must balance the brackets and follow each key with one value.
 */
#include "cli/Json.h"

#include "base/NumberText.h"

#include <cmath>

namespace ponderix::cli {

std::string jsonEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and land in the control
        // character branch; the unsigned copy lets them pass through unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out.push_back(hex[u >> 4]);
                out.push_back(hex[u & 15]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
    return out;
}

void JsonWriter::separate() {
    if (needComma_) out_ += ", ";
    needComma_ = false;
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
}

void JsonWriter::endObject() {
    out_ += '}';
    needComma_ = true;
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
}

void JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
}

void JsonWriter::key(std::string_view name) {
    separate();
    out_ += jsonEscape(name);
    out_ += ": ";
}

void JsonWriter::value(double number) {
    separate();
    out_ += std::isfinite(number) ? base::formatRoundTrip(number) : "null";
    needComma_ = true;
}

void JsonWriter::value(int number) {
    separate();
    out_ += std::to_string(number);
    needComma_ = true;
}

void JsonWriter::boolean(bool truth) {
    separate();
    out_ += truth ? "true" : "false";
    needComma_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    out_ += jsonEscape(text);
    needComma_ = true;
}

void JsonWriter::null() {
    separate();
    out_ += "null";
    needComma_ = true;
}

} // namespace ponderix::cli
