#pragma once
// The wizard's sub-dialogs answered as a user would: each is a function a test sets; one not set is
// cancelled. The functions work on the real core editors, so what they type goes through the editors'
// rules as typed text would.

#include "app/WizardSession.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ponderix::test {

struct ScriptedWizardDialogs : app::WizardDialogs {
    std::function<std::optional<storage::MaterialRecord>()> material;
    std::function<std::optional<storage::InfoColumn>(wizard::InfoColumnEditor&)> infoColumn;
    std::function<bool(wizard::SizeEditor&)> size;
    std::function<bool(wizard::CombinationEditor&)> combination;
    std::function<std::optional<std::string>(const app::PictureDialogSpec&)> picture;
    std::function<bool(const app::PastePreviewView&)> paste;
    std::vector<std::string> opened; // the dialogs in the order they were opened

    std::optional<storage::MaterialRecord> chooseMaterial() override {
        opened.emplace_back("material");
        return material ? material() : std::nullopt;
    }
    std::optional<storage::InfoColumn> editInfoColumn(wizard::InfoColumnEditor& editor) override {
        opened.emplace_back("infoColumn");
        return infoColumn ? infoColumn(editor) : std::nullopt;
    }
    bool editSize(wizard::SizeEditor& editor) override {
        opened.emplace_back("size");
        return size ? size(editor) : false;
    }
    bool editCombination(wizard::CombinationEditor& editor) override {
        opened.emplace_back("combination");
        return combination ? combination(editor) : false;
    }
    std::optional<std::string> choosePicture(const app::PictureDialogSpec& spec) override {
        opened.emplace_back("picture");
        return picture ? picture(spec) : std::nullopt;
    }
    bool confirmPaste(const app::PastePreviewView& preview) override {
        opened.emplace_back("paste");
        return paste ? paste(preview) : false;
    }

    // Typing into the information column editor: the type of `code`, then name, symbol and unit.
    static storage::InfoColumn defineColumn(wizard::InfoColumnEditor& editor, int code,
                                            const wizard::InfoColumnTexts& typed) {
        const auto& types = editor.state().types;
        for (std::size_t i = 0; i < types.size(); ++i)
            if (types[i].code == code) editor.typeChosen(static_cast<int>(i), typed);
        return editor.apply(typed);
    }
};

} // namespace ponderix::test
