#pragma once
// The language codes of the language folders ("ger", "eng": three letters, ISO 639-2 bibliographic)
// as the two-letter codes (ISO 639-1) by which other software names its translations, so that texts the
// program does not write itself (standard buttons of message boxes, file and print dialogs, context
// menus) follow the language the user chose.

#include <string>
#include <string_view>

namespace ponderix::app {

// "ger" → "de", "eng" → "en", …; a code not in the table (or empty) gives "".
std::string twoLetterLanguageCode(std::string_view languageCode);

} // namespace ponderix::app
