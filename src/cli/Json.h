#pragma once
// A minimal JSON writer for the command line program's output.

#include <string>
#include <string_view>

namespace ponderix::cli {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void value(double number); // shortest text that reads back to the same double; non-finite as null
    void value(int number);
    void value(std::string_view text);
    void null(); // a value that is absent
    // true or false (not an overload of value: a string literal would convert to bool before string_view)
    void boolean(bool truth);

    const std::string& str() const { return out_; }

private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};

std::string jsonEscape(std::string_view text);

} // namespace ponderix::cli
