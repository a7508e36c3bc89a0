// The registration of the .trz file type with the desktop: where its files go, what they hold, how
// mimeapps.list is merged, and that removing the registration leaves the home as it was.

#include "app/DesktopIntegration.h"

#include "storage/SafeFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace fs = std::filesystem;

namespace ponderix::app {
namespace {

TEST(DesktopIntegrationTest, FilesLieBelowHomeOrTheAbsoluteXdgFolders) {
    // The three values are the home, the XDG data folder and the XDG configuration folder. An
    // empty one counts as not set and gives way to the default below the home.
    const DesktopFiles plain = desktopFiles({"/home/anna", "", ""});
    EXPECT_EQ(plain.mimePackage, fs::path("/home/anna/.local/share/mime/packages/ponderix-trz.xml"));
    EXPECT_EQ(plain.desktopEntry, fs::path("/home/anna/.local/share/applications/ponderix.desktop"));
    EXPECT_EQ(
        plain.mimeIcon,
        fs::path("/home/anna/.local/share/icons/hicolor/scalable/mimetypes/application-x-ponderix-trz.svg"));
    EXPECT_EQ(plain.mimeApps, fs::path("/home/anna/.config/mimeapps.list"));
    EXPECT_EQ(plain.mimeFolder(), fs::path("/home/anna/.local/share/mime"));

    const DesktopFiles xdg = desktopFiles({"/home/anna", "/data/anna", "/conf/anna"});
    EXPECT_EQ(xdg.desktopEntry, fs::path("/data/anna/applications/ponderix.desktop"));
    // mimeapps.list follows the configuration folder, while the desktop entry above follows the
    // data folder; the two can be moved independently.
    EXPECT_EQ(xdg.mimeApps, fs::path("/conf/anna/mimeapps.list"));

    // relative XDG values do not count; without a home there is nowhere to register
    const DesktopFiles relative = desktopFiles({"/home/anna", "share", "conf"});
    // "conf" and "share" would depend on the working directory, so both fall back to the home as
    // if they were empty.
    EXPECT_EQ(relative.mimeApps, fs::path("/home/anna/.config/mimeapps.list"));
    EXPECT_EQ(relative.dataHome, fs::path("/home/anna/.local/share"));
    // An invalid set is a regular result that the caller has to ask for with valid(). A relative
    // home is refused in the same way as an empty one.
    EXPECT_FALSE(desktopFiles({"", "", ""}).valid());
    EXPECT_FALSE(desktopFiles({"relative/home", "", ""}).valid());
}

TEST(DesktopIntegrationTest, MimePackageAndDesktopEntryContents) {
    // The description goes into XML text, so the characters <, & and > must come out as entities
    // or the package would not be well-formed.
    EXPECT_EQ(mimePackageText("Ponderix PartsList <&>"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-ponderix-trz\">\n"
              "    <comment>Ponderix PartsList &lt;&amp;&gt;</comment>\n"
              "    <icon name=\"application-x-ponderix-trz\"/>\n"
              "    <glob pattern=\"*.trz\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    const std::string entry =
        desktopEntryText("/opt/ponderix/bin/ponderix", "/opt/ponderix/gfx/icons/app.svg");
    // The searched texts include the line breaks, so a key is only found as a whole line and not
    // as part of a longer one. The first also fixes that the group header opens the entry,
    // directly followed by the type.
    EXPECT_NE(entry.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    // %f is the field code for a single file; the desktop puts the path of the opened file in its
    // place.
    EXPECT_NE(entry.find("\nExec=/opt/ponderix/bin/ponderix %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=/opt/ponderix/gfx/icons/app.svg\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-ponderix-trz;\n"), std::string::npos);

    // the program path as one Exec argument: quoted when it holds reserved characters, with the quoting
    // escapes, then the string escape of backslashes; a percent sign is doubled
    const std::map<std::string, std::string> arguments = {
        {"/usr/bin/ponderix", "/usr/bin/ponderix"},
        {"/home/a b/ponderix", "\"/home/a b/ponderix\""},
        {"/home/x$y/p\"q", "\"/home/x\\\\$y/p\\\\\"q\""},
        {"/home/back\\slash", "\"/home/back\\\\\\\\slash\""},
        {"/opt/100%/ponderix", "/opt/100%%/ponderix"},
    };
    // The escapes add up in two steps. A dollar sign first gets one backslash from the quoting,
    // which the string escape then doubles, so two stand before it. A backslash in the path
    // becomes two and then four. A percent sign is doubled but needs no quotes.
    for (const auto& [argument, expected] : arguments)
        EXPECT_EQ(desktopExecArgument(argument), expected) << argument;
}

TEST(DesktopIntegrationTest, MimeAppsMergeKeepsOtherEntries) {
    const std::string existing = "[Added Associations]\n"
                                 "text/plain=gedit.desktop;\n"
                                 "\n"
                                 "[Default Applications]\n"
                                 "application/pdf=evince.desktop\n"
                                 "application/x-ponderix-trz=old.desktop\n"
                                 "# a comment\n";
    // The old default for the type is replaced, not doubled, and the new line stands directly
    // below the section header. The other entries and the comment keep their order.
    const std::string added = mergedMimeApps(existing, true);
    EXPECT_EQ(added, "[Added Associations]\n"
                     "text/plain=gedit.desktop;\n"
                     "\n"
                     "[Default Applications]\n"
                     "application/x-ponderix-trz=ponderix.desktop\n"
                     "application/pdf=evince.desktop\n"
                     "# a comment\n");
    EXPECT_EQ(mergedMimeApps(added, true), added) << "registering twice changes nothing";
    // Removing does not bring back old.desktop: the merge keeps no record of the default it
    // replaced.
    EXPECT_EQ(mergedMimeApps(added, false), "[Added Associations]\n"
                                            "text/plain=gedit.desktop;\n"
                                            "\n"
                                            "[Default Applications]\n"
                                            "application/pdf=evince.desktop\n"
                                            "# a comment\n");

    // no default section yet: one is appended after a blank line; a key of the same name in another
    // section is not ours to touch
    EXPECT_EQ(mergedMimeApps("[Added Associations]\napplication/x-ponderix-trz=other.desktop;", true),
              "[Added Associations]\napplication/x-ponderix-trz=other.desktop;\n\n"
              "[Default Applications]\napplication/x-ponderix-trz=ponderix.desktop\n");
    // An empty file gets no blank line in front of the section.
    EXPECT_EQ(mergedMimeApps("", true),
              "[Default Applications]\napplication/x-ponderix-trz=ponderix.desktop\n");
    // When the removed entry was the only one, the section header goes too. The empty text is what
    // lets the removal leave no file behind, as the registration test checks.
    EXPECT_EQ(mergedMimeApps(mergedMimeApps("", true), false), "");
}

// Every regular file below `root` with its content.
std::map<fs::path, std::string> snapshot(const fs::path& root) {
    // The keys are relative to root and the contents are kept as well, so two snapshots are equal
    // only if the same files hold the same bytes. Folders are not recorded: empty ones left after
    // a removal do not count as a difference.
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root)] = test::TempDir::read(entry.path());
    return files;
}

TEST(DesktopIntegrationTest, RegistrationWritesBelowHomeAndIsUndoneByRemovingIt) {
    test::TempDir dir;
    const fs::path home = dir / "home";
    const fs::path install = dir / "install";
    fs::create_directories(home / ".config");
    fs::create_directories(install);
    // A default for another type, which has to survive both the registration and its removal.
    const std::string userLines = "[Default Applications]\ntext/html=firefox.desktop\n";
    ASSERT_TRUE(storage::writeFileReplacing(home / ".config" / "mimeapps.list", userLines));
    ASSERT_TRUE(storage::writeFileReplacing(home / "notes.txt", "mine"));
    ASSERT_TRUE(storage::writeFileReplacing(install / "app.svg", "<svg/>"));
    // Taken after all preparations, so that what differs later comes from the registration alone.
    const auto before = snapshot(dir.path());

    // The XDG values are left empty to keep every path inside the temporary home.
    const DesktopFiles files = desktopFiles({home.string(), "", ""});
    const FileTypeRegistration registration{install / "ponderix", install / "app.svg", "Ponderix PartsList"};
    std::string error;
    ASSERT_TRUE(registerFileType(files, registration, error)) << error;
    auto after = snapshot(dir.path());
    for (const auto& [path, content] : after) {
        // Files that existed before are skipped, among them mimeapps.list, which lies outside the
        // data home and is changed in place.
        if (before.count(path)) continue;
        EXPECT_TRUE(path.string().starts_with("home/.local/share/")) << path << " lies outside the data home";
    }
    // mimeapps.list does not add to the count because it was there already.
    EXPECT_EQ(after.size(), before.size() + 3); // package, icon, desktop entry
    EXPECT_EQ(test::TempDir::read(files.mimeIcon), "<svg/>");
    EXPECT_NE(test::TempDir::read(files.desktopEntry).find("Exec=" + (install / "ponderix").string() + " %f"),
              std::string::npos);
    // The new default goes in front of the user's line, directly below the header.
    EXPECT_EQ(
        test::TempDir::read(files.mimeApps),
        "[Default Applications]\napplication/x-ponderix-trz=ponderix.desktop\ntext/html=firefox.desktop\n");

    ASSERT_TRUE(unregisterFileType(files, error)) << error;
    // This also compares the text of mimeapps.list, so the user's line must be back exactly as
    // written at the start.
    EXPECT_EQ(snapshot(dir.path()), before);

    // without a mimeapps.list before, none is left behind
    fs::remove(home / ".config" / "mimeapps.list");
    // The same set of paths serves a second registration, which now has to create mimeapps.list
    // itself.
    ASSERT_TRUE(registerFileType(files, registration, error)) << error;
    // Checked before the removal, since the last expectation would also hold if the file had never
    // been written.
    ASSERT_TRUE(fs::exists(files.mimeApps));
    ASSERT_TRUE(unregisterFileType(files, error)) << error;
    EXPECT_FALSE(fs::exists(files.mimeApps));
}

TEST(DesktopIntegrationTest, RegistrationFailsWithAReason) {
    test::TempDir dir;
    std::string error;
    const FileTypeRegistration missingIcon{dir / "ponderix", dir / "missing.svg", "Ponderix PartsList"};
    // The home does not exist yet, so the check below shows that the icon is examined before any
    // folder is made.
    EXPECT_FALSE(registerFileType(desktopFiles({(dir / "home").string(), "", ""}), missingIcon, error));
    EXPECT_NE(error.find("missing.svg"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "home")) << "nothing is written when the icon is missing";

    // the data home is a file: the folders cannot be made
    ASSERT_TRUE(storage::writeFileReplacing(dir / "app.svg", "<svg/>"));
    ASSERT_TRUE(storage::writeFileReplacing(dir / "blocked", "x"));
    const FileTypeRegistration registration{dir / "ponderix", dir / "app.svg", "Ponderix PartsList"};
    // Cleared because the first failure left its reason here, which would satisfy the check for a
    // non-empty text.
    error.clear();
    // The second value is the data folder. It is absolute and therefore used, but as a regular
    // file it cannot hold the folders for the package and the icon.
    EXPECT_FALSE(registerFileType(desktopFiles({(dir / "home").string(), (dir / "blocked").string(), ""}),
                                  registration, error));
    EXPECT_FALSE(error.empty());
    // Without a home the set of paths is not valid, and registering fails even though the icon
    // exists.
    EXPECT_FALSE(registerFileType(desktopFiles({"", "", ""}), registration, error));
}

} // namespace
} // namespace ponderix::app
