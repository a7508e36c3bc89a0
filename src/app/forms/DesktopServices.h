#pragma once
// The desktop's programs for documents and web addresses: the help document goes to the PDF viewer the
// desktop associates with PDF files, the home page to the desktop's browser (QDesktopServices, which on
// Linux hands them to xdg-open or the desktop's own launcher). The pointer shows busy while the desktop
// starts the program.

#include "app/Help.h"

namespace ponderix::forms {

class DesktopServices : public app::DesktopOpener {
public:
    bool openDocument(const std::filesystem::path& file) override;
    bool openAddress(const std::string& address) override;
};

} // namespace ponderix::forms
