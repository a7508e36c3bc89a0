#pragma once
// For the window tests and benchmarks: the main window with its intro at start scripted instead of shown
// for five seconds. The script closes the intro at once and records what the start had done by then, so
// that a test can check the intro's place in the start-up order.

#include "app/IntroView.h"
#include "app/forms/frm_KTR_Main.h"
#include "base/MainCategory.h"
#include "support/Screenshots.h"
#include "widgets/KeyedBars.h"

#include <QMenu>

#include <filesystem>
#include <vector>

namespace ponderix::test {

// What the start-up had done when the intro showed.
struct IntroShown {
    bool materialsRead = false; // the material table (before the intro)
    bool familiesRead = false;  // the family files (after it)
    bool textsApplied = false;  // the menus' captions (after it)
};

class MainWindow : public forms::frm_KTR_Main {
public:
    MainWindow(const base::Platform& platform, const std::filesystem::path& programFolder, base::Asker* asker)
        : frm_KTR_Main(platform, programFolder, asker) {
        setIntro([this](app::IntroView& view) {
            IntroShown seen;
            seen.materialsRead = !workspace().materials.empty();
            seen.familiesRead = !workspace().data.families(base::kStandardProfiles).empty();
            const QMenu* file = menus() ? menus()->menu("mnuFile") : nullptr;
            seen.textsApplied = file && !file->title().isEmpty();
            intros.push_back(seen);
            view.press();
        });
    }
    std::vector<IntroShown> intros; // one per intro shown

    // After prepare: the texts in the language of the pictures, when scripts/screenshots asks for one.
    void useScreenshotLanguage() {
        const QByteArray language = screenshotLanguage();
        if (language.isEmpty()) return;
        workspace().settings.language = language.toStdString();
        languageChanged();
    }
};

} // namespace ponderix::test
