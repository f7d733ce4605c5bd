#pragma once
// Every option of orbex-cli, once: its name, value, help text (which --help prints and the man page is made
// from), what it sets, whether a batch line and a sweep may carry it and its plate-file key. Options are
// kebab-case (--safety-factor), plate-file keys snake_case (safety_factor); a batch line takes either spelling
// of an option's name, and refuses a line that gives both.

#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_request.h"
#include "model/design_keys.h"
#include "model/input_model.h"

namespace orbex::cli {

// The part of the request an option sets, which is how the command line and a batch line read it.
enum class OptionGroup : std::uint8_t {
    Info,           // --help, --version, --list-materials: printed at once
    Selection,      // the plate type, the edges, the load
    Units,          // --units
    Box,            // a box of the input window
    ReadOut,        // --at, --xy, --check
    Output,         // --csv, --save, --report
    Design,         // the design check's inputs (DesignOptions)
    Loads,          // --add-load
    LargeAndModes,  // large deflection, the modes and their masses (LargeAndModesOptions)
    Support,        // a spring's or the foundation's box
    Shear,          // --shear-deformation
    Many,           // --summary, --batch, --sweep, --jobs, checked together (cli/many_plates)
};

struct CliOption {
    const char* name;       // --name
    const char* valueName;  // nullptr for a switch
    QString help;
    OptionGroup group;
    std::string InputTexts::*box = nullptr;                         // Box, Support: the box it types into
    std::optional<QString> DesignOptions::*design = nullptr;        // Design
    std::optional<QString> LargeAndModesOptions::*large = nullptr;  // LargeAndModes
    const DesignKey* designKey = nullptr;                           // the design key it sets, by designOption
    const DesignKeyOption* designOption = nullptr;
    bool batch = false;             // a batch line may carry it, as name or BatchSpelling(name)
    bool sweep = false;             // --sweep NAME=... may vary it
    const char* fileKey = nullptr;  // its key in a plate file ("design" keys inside that object); nullptr: none
    bool once = false;              // given twice is a usage error
    const char* defaultValue = nullptr;
};

// In the order --help lists them.
const std::vector<CliOption>& Options();
// The option a batch line's key names, in either spelling; nullptr for none a line may carry.
const CliOption* BatchOption(const QString& key);
// The snake_case spelling of an option's name: "safety_factor" for safety-factor.
QString BatchSpelling(const char* name);
// The keys a flat batch line takes, for the message about one it does not know.
QString BatchKeysInWords();

// The table's options, FILE and the program's description.
void AddOptions(QCommandLineParser& parser);

}  // namespace orbex::cli
