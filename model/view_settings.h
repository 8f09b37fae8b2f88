#pragma once
// The settings the view update of the main window maintains: the environment read from the
// registry, the device variant tables, the documentation files and the product name. The
// window's part of the update (editor refresh, help display) is editor::UpdateView.

#include <cstdint>
#include <string>

#include "model/environment.h"
#include "model/variants.h"

namespace model {

// The sections of the printed report the print menu chose last; none at program start.
struct PrintChoice {
    bool PrintNvi = false;
    bool PrintNvo = false;
    bool PrintCp = false;
};

// Everything the view update maintains, and the print menu's choice, which lasts as long;
// process-wide in the plug-in (its process state owns it).
struct ViewSettings {
    Environment environment;
    VariantTables variants;
    DocumentationFiles documentation;
    std::string ProductName;
    PrintChoice print;
};

// The settings' share of one view update:
// - first: when environment.EnvironmentPending, read the environment (readEnvironment);
// - VariantSet 0: fill the program table (any other value leaves it);
// - the language just read, "german" or "english" exactly: set the documentation file names;
//   without a read, or for any other text, they stay as they are;
// - set ProductName.
// Every duty after the environment read is a step whose failure is skipped without a message.
void updateViewSettings(ViewSettings& settings, int16_t VariantSet);

}  // namespace model
