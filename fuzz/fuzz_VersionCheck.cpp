// Any bytes as the version address file "vcheck.txt" of the user's settings folder and as the page the
// version server answered: no crash, no read out of bounds; the address is one line without surrounding
// blanks, the request carries the program version at its end, and the answer gives the message the check
// promises (always one when the user asked, 912 alone when the check ran at start) whose text can be put
// together from the language texts.
#include "FuzzSupport.h"
#include "app/Folders.h"
#include "app/LanguageTexts.h"
#include "app/ProgramVersion.h"
#include "app/VersionCheck.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

const ponderix::app::LanguageTexts& texts() {
    static const ponderix::app::LanguageTexts loaded = [] {
        ponderix::app::LanguageTexts t;
        if (!t.read(ponderix::fuzz::installedData() / "eng" / "ktr.txt")) std::abort();
        return t;
    }();
    return loaded;
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    app::Folders folders;
    folders.programFolder = fuzz::installedData();
    folders.userFolder = fuzz::scratch().path();
    std::filesystem::create_directories(folders.settingsFolder());
    fuzz::scratch().write(folders.settingsFolder() / app::kVersionAddressFileName, bytes);
    const std::string address = app::readVersionAddress(folders);
    FUZZ_CHECK(address.find('\n') == std::string::npos);
    FUZZ_CHECK(address.empty() || (!blank(address.front()) && !blank(address.back())));
    const std::string request = app::versionRequestAddress(address, app::kProgramVersion);
    FUZZ_CHECK(request.starts_with(address));
    FUZZ_CHECK(request.ends_with("v=" + std::string(app::kProgramVersion)));

    const std::optional<std::string> page{std::string(bytes)};
    const auto manual = app::versionAnswerMessage(page, app::kProgramVersion, true);
    const auto automatic = app::versionAnswerMessage(page, app::kProgramVersion, false);
    FUZZ_CHECK(manual.has_value());
    const int number = manual->number();
    FUZZ_CHECK(number == 911 || number == 912 || number == 913);
    FUZZ_CHECK(automatic.has_value() == (number == 912));
    (void)manual->body(&texts());
    (void)texts().msgTitle(number);
    return 0;
}
