// Any bytes, read as a language file (also over the texts of a previous read), must neither crash nor read
// out of bounds, and reading the same bytes twice must leave the same texts.
#include "app/LanguageTexts.h"
#include "base/Message.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A fingerprint of what the lookups return for a spread of indices and messages.
std::string lookups(const ponderix::app::LanguageTexts& texts) {
    using namespace ponderix::app;
    std::string all = texts.MainCaption() + '\x01' + texts.ReadOnlySuffix() + '\x01' + texts.InfoCaption();
    for (int t = 0; t < kTextTableCount; ++t)
        for (const int index : {-1, 0, 1, 7})
            all += texts.text(static_cast<TextTable>(t), index) + '\x01';
    for (const LanguageEntry& language : texts.txtLanguages())
        all += language.name + '\x02' + language.code + '\x01';
    all += std::to_string(texts.materialClassCount());
    for (const int number : {0, 101, 914})
        all += ponderix::base::Message(number).line(0).line(1).lineBreak().line(2).text("x").body(&texts) +
               texts.msgTitle(number);
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix::app;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    LanguageTexts texts;
    texts.parse(bytes);
    const std::string once = lookups(texts);
    texts.parse(bytes);
    if (lookups(texts) != once) std::abort();

    // A second language read over the first: the second half of the input as a file of its own.
    texts.parse(bytes.substr(size / 2));
    (void)texts.msgLine(1, 101);
    return 0;
}
