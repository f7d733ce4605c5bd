/*
 * Holds the one table that describes the command-line options and derives from it what the parser,
 * the batch reader and the messages need. Small builders fill in the fields that options of one
 * kind share, and the table is made once, on first use. The same entries are then registered with
 * Qt's parser, searched for the keys of a batch line and listed in the message that names those
 * keys. An entry added to the table therefore reaches the parser and the key search with no
 * further code, while the message also depends on the entry's group.
 */
#include "cli/cli_options.h"

#include <QStringList>

#include <algorithm>
#include <string_view>

#include "model/plate_words.h"
#include "model/units.h"

namespace orbex::cli {

namespace {

using enum OptionGroup;

// A box of the input window under its option's name: a batch line's key, and for the plate's own boxes a sweep's.
CliOption BoxOption(const char* name, const char* help, std::string InputTexts::*box) {
    // box is a pointer to the InputTexts member that receives the text, so the entry itself ties
    // the option to its box. The name doubles as the plate-file key, so renaming an option here
    // also renames that key. Designated initialisers must stand in the order in which CliOption
    // declares its members; those left out keep their defaults.
    return {.name = name,
            .valueName = "text",
            .help = QString::fromUtf8(help),
            .group = Box,
            .box = box,
            .batch = true,
            .sweep = true,
            .fileKey = name,
            .once = true};
}

// An option of a design key: its name and its plate-file key are the key's.
CliOption DesignOption(DesignKeyId id, std::size_t which, const char* valueName, const char* help,
                       std::optional<QString> DesignOptions::*design) {
    // A design key can be given through more than one option, and which picks the one meant:
    // DeflectionValue has 0 for a length and 1 for the diameter divided by N. The entry keeps the
    // addresses of the key and of its option, so KeyOf must refer to something that lives as long
    // as the table.
    const DesignKey& key = KeyOf(id);
    // Options of one key share its fileKey, and designOption tells them apart. A key that has no
    // place in a plate file gets a null fileKey.
    return {.name = key.options[which].name,
            .valueName = valueName,
            .help = QString::fromUtf8(help),
            .group = Design,
            .design = design,
            .designKey = &key,
            .designOption = &key.options[which],
            .batch = true,
            .fileKey = key.file ? key.key : nullptr,
            .once = true};
}

// The file key is passed separately because it is not always the option's name: --large-deflection
// is large_deflection in a plate file, while modes is the same in both.
CliOption LargeOption(const char* name, const char* valueName, const char* help,
                      std::optional<QString> LargeAndModesOptions::*large, const char* fileKey) {
    return {.name = name,
            .valueName = valueName,
            .help = QString::fromUtf8(help),
            .group = LargeAndModes,
            .large = large,
            .batch = true,
            .fileKey = fileKey,
            .once = true};
}

// The density is a design key whose option goes with the modes': they use the one density.
CliOption DensityOption(const char* valueName, const char* help) {
    // Built as a LargeOption and not as a DesignOption, so the text goes to LargeAndModesOptions
    // and the group is LargeAndModes. That group also decides where BatchKeysInWords lists it and
    // that it is spelled there with underscores.
    CliOption o = LargeOption(OptionOf(DesignKeyId::Density), valueName, help, &LargeAndModesOptions::density,
                              KeyOf(DesignKeyId::Density).key);
    // These two links make the entry a design key as well, as DesignOption would. Without them,
    // code that finds design options by designKey would pass over the density.
    o.designKey = &KeyOf(DesignKeyId::Density);
    o.designOption = &o.designKey->options[0];
    return o;
}

// Name, box and plate-file key all come from the one row of kSupportWords, so they cannot drift
// apart here. The box is an InputTexts member as in BoxOption, but the group is Support, which
// keeps these options out of the list of plain boxes in the batch message.
CliOption SupportOption(const SupportWord& support, const char* help, const char* valueName) {
    return {.name = support.option,
            .valueName = valueName,
            .help = QString::fromUtf8(help),
            .group = Support,
            .box = support.text,
            .batch = true,
            .sweep = true,
            .fileKey = support.key,
            .once = true};
}

// The null valueName is what makes this a flag: AddOptions then gives the Qt option no value name,
// and the parser takes no value for it. batch keeps its default, so --shear-deformation, which is
// also a batch key, is written out in the table and does not use this.
CliOption Switch(const char* name, const char* help, OptionGroup group) {
    return {.name = name, .valueName = nullptr, .help = QString::fromUtf8(help), .group = group};
}

// Declared ahead so that Options() can call it while the long table stays at the end of the file.
// Both unnamed namespaces are the same one, so this and the later definition are one function.
std::vector<CliOption> MakeOptions();

}  // namespace

const std::vector<CliOption>& Options() {
    // Made on the first call, which C++ guards against several threads arriving at once. The
    // vector is const and never grows, so pointers to its entries, such as those BatchOption
    // returns, stay valid until the program ends.
    static const std::vector<CliOption> options = MakeOptions();
    return options;
}

// For example large-deflection becomes large_deflection; a name without a dash comes back
// unchanged.
QString BatchSpelling(const char* name) {
    return QString::fromLatin1(name).replace(QLatin1Char('-'), QLatin1Char('_'));
}

namespace {

// key == name, or (snake) key == BatchSpelling(name), without making the spelling: every key of every line asks.
bool SpelledAs(const QString& key, std::string_view name, bool snake) {
    // Swapping a dash for an underscore keeps the length, so one test serves both spellings, and
    // it also keeps the index into key within range below.
    if (key.size() != static_cast<qsizetype>(name.size())) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The swap applies to every dash of the name or to none, so a name with two dashes would
        // not match a key that mixes the spellings. Letter case counts: E is the modulus, and e
        // matches nothing here.
        const char c = snake && name[i] == '-' ? '_' : name[i];
        if (key[static_cast<qsizetype>(i)] != QLatin1Char(c)) return false;
    }
    return true;
}

}  // namespace

// Null for an unknown key and also for an option that is no batch key, such as jobs or csv, so a
// caller cannot tell the two apart. Only names are compared, not fileKey: add-load and add_load
// are found, while loads, the plate-file key of the same entry, gives null. Were two entries to
// share a name, the first would win.
const CliOption* BatchOption(const QString& key) {
    for (const CliOption& o : Options())
        if (o.batch && (SpelledAs(key, o.name, false) || SpelledAs(key, o.name, true))) return &o;
    return nullptr;
}

// The lists are drawn from the table, but the groups are named by hand in the calls below. A batch
// option in a new group would be accepted by BatchOption and yet be missing from this message
// until its group is added here.
QString BatchKeysInWords() {
    // "a, b and c": the keys of some groups, each in the spelling the message has always given it.
    const auto list = [](std::initializer_list<OptionGroup> groups, bool snake) {
        QStringList keys;
        // Keys come out in table order, whatever the order of groups. Loads is left out because
        // the sentence itself names loads and add-load.
        for (const CliOption& o : Options())
            if (o.batch && o.group != Loads && std::find(groups.begin(), groups.end(), o.group) != groups.end())
                keys << (snake ? BatchSpelling(o.name) : QString::fromLatin1(o.name));
        // Takes the last key off so that it can follow the word and. The list must not be empty,
        // so each call has to name at least one group with a batch option. Selection, Units and
        // Box give: plate, inner, outer, load, units, a, b, t, E, nu, ro, value, p and alpha.
        const QString last = keys.takeLast();
        return keys.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    };
    // The four texts go into one call of arg, which fills %1 to %4 in a single pass, so a percent
    // sign in a list would not be taken for a place marker.
    return QStringLiteral(
               "a line holds a plate file's object, or the keys %1, loads or add-load, of the design %2, %3, %4, and "
               "an id")
        .arg(list({Selection, Units, Box}, false), list({Design}, false), list({LargeAndModes}, true),
             list({Support, Shear}, true));
}

// Has to run before the parser is given the arguments, since Qt reports options it has not been
// told of as unknown.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Solves one circular plate as the Calculate button of the input window does and prints the results as "
        "JSON (or CSV). Box texts are read exactly as the window reads what is typed into its boxes.\n"
        "Every option takes one dash or two: -a 10, --a 10 and --nu=0.3 are all accepted.\n"
        "extremes.<q>.max and min are the largest and smallest values over the whole plate, r_max and r_min "
        "where they occur; extremes.<q>.scale is the larger magnitude of the 100 samples, the scale of the "
        "window's graphs. For the central pressure 'exact' adds the samples and extremes of the exact "
        "thin-plate solution (the real ro) beside the classical small-circle lines.\n"
        "--batch and --sweep solve many plates in one run.");
    // By default Qt reads a single dash as a run of one-letter options, so -nu would be taken as
    // -n and -u. This mode makes it the one option nu.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addPositionalArgument("FILE", "A plate file (.orbex) to solve; options given beside it override its fields.",
                                 "[FILE]");
    // Qt's help prints the options in the order they are added, so the order of the table is the
    // order the user reads. addOption refuses a name already in use, so names must differ
    // throughout the table.
    for (const CliOption& o : Options()) {
        QStringList names{QLatin1String(o.name)};
        // Gives help its short form -h. It is registered as an ordinary option and not through
        // addHelpOption, so Qt's parser does not print the help by itself when it meets it.
        if (QLatin1String(o.name) == QLatin1String("help")) names.prepend(QStringLiteral("h"));
        QCommandLineOption option(names, o.help);
        if (o.valueName) option.setValueName(QLatin1String(o.valueName));
        // With a default, value() returns it even when the option was not typed, and only isSet()
        // tells the difference. That matters where options override a plate file's fields: --plate
        // reads as annular either way. --units has no default here because its own depends on the
        // plate file.
        if (o.defaultValue) option.setDefaultValue(QLatin1String(o.defaultValue));
        parser.addOption(option);
    }
}

namespace {

// The long texts, each as --help prints it (QCommandLineParser wraps them).
std::vector<CliOption> MakeOptions() {  // one entry per option: a table, not logic
    // The rows are picked by position and paired with the help texts below, so the order inner,
    // outer, foundation in kSupportWords matters. Swapping two rows there would leave each option
    // working but described by the other's help.
    const SupportWord &kInner = kSupportWords[0], &kOuter = kSupportWords[1], &kFoundation = kSupportWords[2];
    // Where an entry has a defaultValue, its help states the same default in words, so the two
    // must be changed together. The defaults of E and nu stand in the help alone, and the parser
    // returns an empty text for them when they are not given. once is left unset for the switches
    // and for the options that may be repeated: at, xy, add-load and sweep.
    std::vector<CliOption> options{
        Switch("help", "Show this help.", Info),
        Switch("version", "Show the version.", Info),
        {.name = "plate",
         .valueName = "type",
         .help = "Plate type: " + HelpWords(PlateWords()) + " (default annular).",
         .group = Selection,
         .batch = true,
         .fileKey = "plate",
         .once = true,
         .defaultValue = "annular"},
        {.name = "inner",
         .valueName = "edge",
         .help = "Inner edge: " + HelpWords(EdgeWords()) + " (default free).",
         .group = Selection,
         .batch = true,
         .fileKey = "inner",
         .once = true,
         .defaultValue = "free"},
        {.name = "outer",
         .valueName = "edge",
         .help = "Outer edge: " + HelpWords(EdgeWords()) + " (default simple).",
         .group = Selection,
         .batch = true,
         .fileKey = "outer",
         .once = true,
         .defaultValue = "simple"},
        {.name = "load",
         .valueName = "type",
         .help = "Load type: " + HelpWords(LoadWords()) + " (default lineload).",
         .group = Selection,
         .batch = true,
         .fileKey = "load",
         .once = true,
         .defaultValue = "lineload"},
        {.name = "units",
         .valueName = "system",
         .help = "Units of the box texts, --at, --xy and every value printed: " + HelpWords(UnitWords()) +
                 " (in, lb, psi or mm, N, MPa; default: the plate file's, else in-lb). "
                 "A plate file in the other system is converted.",
         .group = Units,
         .batch = true,
         .fileKey = "units",
         .once = true},
        BoxOption("a", "outer radius a, in or mm (box txtOD)", &InputTexts::txtOD),
        BoxOption("b", "inner radius b, in or mm (box txtID; annular plates)", &InputTexts::txtID),
        BoxOption("t", "thickness, in or mm (box txtThick)", &InputTexts::txtThick),
        BoxOption("E", "Young's modulus, psi or MPa (box txtE; default 30.0e+06 psi, 2.0684272e+5 MPa)",
                  &InputTexts::txtE),
        BoxOption("nu", "Poisson's ratio (box txtv; default 0.3)", &InputTexts::txtv),
        BoxOption("ro", "load radius, in or mm (box txtro)", &InputTexts::txtro),
        BoxOption("value",
                  "load value w (lb/in or N/mm), q (psi or MPa), Mo (in-lb/in or N.mm/mm), thetao (rad), yo (in or "
                  "mm) or dT (F or K, the lower face less the upper one) of the load type (box txtLoad)",
                  &InputTexts::txtLoad),
        BoxOption("p", "eccentricity of the eccentric pressure, in or mm (box txtpVal)", &InputTexts::txtpVal),
        BoxOption("alpha",
                  "coefficient of thermal expansion, 1/F or 1/K, for a temperature difference (the box beside E and "
                  "nu; default: the material's, see --material)",
                  &InputTexts::txtAlpha),
        {.name = "at",
         .valueName = "R",
         .help = "Read-out at radius R, b <= R <= a, R > 0 (repeatable; not for the eccentric pressure).",
         .group = ReadOut},
        {.name = "xy",
         .valueName = "X,Y",
         .help = "Exact thin-plate values at the point X,Y of the plate, in the length unit, centre at 0,0 and X "
                 "towards the load (repeatable; eccentric pressure only).",
         .group = ReadOut},
        Switch("csv", "Print the 100-sample table (or the 137-point mesh) as CSV instead of JSON.", Output),
        Switch("check",
               "Compare the results with an independent numerical solution of the plate equation and add 'check' "
               "(max_difference of scale, quantity, r) to the JSON; a difference above 1e-5 is also a warning (not "
               "for the eccentric pressure; for the central pressure its exact solution is checked, and 'check' says "
               "\"solution\": \"exact\").",
               ReadOut),
        {.name = "save",
         .valueName = "PATH",
         .help = "Write the plate the options (and FILE) describe to PATH as a plate file, the boxes as typed, then "
                 "solve it as usual.",
         .group = Output,
         .once = true},
        DesignOption(DesignKeyId::Allowable, 0, "S",
                     "Check the design against the allowable stress S (psi, or MPa with --units si): adds 'design' "
                     "(utilisation, pass, the thickness needed, notes).",
                     &DesignOptions::allowable),
        DesignOption(DesignKeyId::Strength, 0, "S",
                     "Check the design against the yield strength S (psi or MPa), divided by --safety-factor.",
                     &DesignOptions::yield),
        DesignOption(DesignKeyId::SafetyFactor, 0, "F",
                     "The factor the yield strength (of --yield or --material) is divided by (default 1).",
                     &DesignOptions::safetyFactor),
        DesignOption(DesignKeyId::DeflectionValue, 0, "Y",
                     "The largest deflection allowed, in or mm (default t/2, the thin-plate limit).",
                     &DesignOptions::deflectionLimit),
        DesignOption(DesignKeyId::DeflectionValue, 1, "N",
                     "The largest deflection allowed as the diameter / N, e.g. 500.", &DesignOptions::deflectionRatio),
        DesignOption(DesignKeyId::Material, 0, "ID",
                     "The plate's material: its E, nu (unless --E or --nu are given), yield strength and density (see "
                     "--list-materials).",
                     &DesignOptions::material),
        Switch("list-materials",
               "List the materials (id, name, E, nu, strength, density) and exit; the user's own come from "
               "materials.json in the per-user configuration folder (~/.config/Orbex/Orbex unless XDG_CONFIG_HOME "
               "moves it).",
               Info),
        {.name = "report",
         .valueName = "PATH",
         .help = "Write the report of the solved plate to PATH as a PDF (A4 or Letter as the locale has it), as "
                 "Export PDF... of the result window does; no display is needed. A rejected plate writes none.",
         .group = Output,
         .once = true},
        {.name = "add-load",
         .valueName = "load",
         .help = "Add a load to the plate's first one, acting on it together with it (repeatable): \"KIND ro=R "
                 "value=V\", KIND one of " +
                 CombinableWords() +
                 ", value in the unit --value has for KIND; the eccentric pressure (one per plate) as \"eccentric "
                 "ro=R value=V p=P\"; a temperature difference as \"thermal dT=D\" (F or K), which needs --alpha or a "
                 "material. The results are those of the sum; the JSON adds 'loads' and 'contributions' and says "
                 "\"schema\": 3.",
         .group = Loads,
         .batch = true,
         .fileKey = "loads"},
        LargeOption("large-deflection", "inplane",
                    "Also solve the plate by large-deflection (von Karman, axisymmetric) theory, its outer edge in its "
                    "plane immovable (u = 0: bolted or welded into something stiff) or movable (Nr = 0: free to "
                    "slide); off switches a plate file's off. Uniform pressures and line loads on plates simply "
                    "supported or fixed outside. Adds 'large' and, when it converges, the design check and "
                    "t_required follow it.",
                    &LargeAndModesOptions::largeDeflection, "large_deflection"),
        LargeOption("inner-inplane", "edge",
                    "With --large-deflection, an annular plate's inner edge in its plane: free (Nr = 0, default) or "
                    "held (u = 0, on a hub).",
                    &LargeAndModesOptions::innerInPlane, "inner_inplane"),
        LargeOption("modes", "N",
                    "Add the N lowest natural frequencies of the plate without its loads (1 to 1000; 12 is the usual "
                    "list): 'modes' by frequency and 'vibration'. A mode with nodal diameters (n > 0) is listed once "
                    "with multiplicity 2, its cos and sin shapes, where a finite-element list shows it twice. Without "
                    "a density and an added mass only lambda^2.",
                    &LargeAndModesOptions::modes, "modes"),
        DensityOption("D",
                      "The plate's density, lb/in^3 or kg/m^3 (over a material's): its weight and the mass of its "
                      "modes."),
        LargeOption("added-mass", "M",
                    "A mass the plate carries per area besides its own, for --modes: lb/in^2 (a weight, as the "
                    "density) or kg/m^2 (default 0).",
                    &LargeAndModesOptions::addedMass, "added_mass"),
        SupportOption(kInner,
                      "A rotational spring on the simply supported inner edge of an annular plate, moment per length "
                      "of edge per radian, in-lb/in/rad or N.mm/mm/rad (0 is the simple edge; a very large K comes to "
                      "the fixed one); off switches a plate file's off. The JSON adds 'supports' (each edge's k and "
                      "fixity, 0 simple to 1 fixed), has no case letter and says \"schema\": 3.",
                      "K"),
        SupportOption(kOuter, "The same on the simply supported outer edge.", "K"),
        SupportOption(
            kFoundation,
            "An elastic (Winkler) foundation under the whole plate, its modulus k_f in psi/in or MPa/mm (a "
            "pressure per length of deflection; bonded: it pulls where the plate lifts); off switches a "
            "plate file's off. Every pair of edges is then offered, with every load but the eccentric "
            "pressure. The JSON adds 'foundation' (modulus, total, lift_off) and reactions.foundation, has no "
            "case letter and says \"schema\": 3.",
            "KF"),
        {.name = "shear-deformation",
         .valueName = nullptr,
         .help = "Add 'shear_deformation': the deflection of largest magnitude with transverse shear (Mindlin, kappa "
                 "= 5/6), y_extreme at r, and change_percent, its change from the classical one (not for the "
                 "eccentric pressure, nor on a foundation: then available false and the reason).",
         .group = Shear,
         .batch = true,
         .fileKey = "shear_deformation"},
        Switch("summary",
               "Leave out samples, at and the mesh's points (the exact solution's too), keeping the extremes with "
               "their places, the edge values and the mesh's largest values.",
               Many),
        {.name = "batch",
         .valueName = "FILE",
         .help = "Solve the plates of FILE (- for standard input), one per line: a plate file's object (format and "
                 "version may be left out) or the options' names as keys, {\"plate\": \"solid\", \"a\": \"10\", "
                 "\"t\": 0.5, ...} (plate, inner, outer, load, units, a, b, t, E, nu, ro, value, p, alpha; box values "
                 "as texts or numbers; the further loads as add-load, a text or a list of texts of --add-load, or as "
                 "loads, a plate file's list; the design, large-deflection and modes options too, large_deflection "
                 "or large-deflection alike; k_inner, k_outer, foundation and shear_deformation, true or false). What "
                 "a line leaves out, the options given beside --batch fill in; a line in other units than --units is "
                 "converted to them. Prints one line per plate in input order: the single call's JSON object, "
                 "compact, with \"line\" (1-based); a line that cannot be solved prints {\"line\": N, \"accepted\": "
                 "false, \"error\": ...} and the batch goes on. A line's \"id\" (text or a number, in either form) is "
                 "echoed on its record, an error record too. A line holds at most 1 MiB.",
         .group = Many,
         .once = true},
        {.name = "sweep",
         .valueName = "NAME=FROM:TO:N",
         .help = "Vary box NAME (a, b, t, E, nu, ro, value, p, alpha, k_inner, k_outer or foundation, or load2.value, "
                 "load2.ro or load2.dT of the first --add-load, load3.value of the next and so on) over N values from "
                 "FROM to TO in equal steps (or in equal ratios: NAME=log:FROM:TO:N) and print a CSV table: the "
                 "values, accepted, message and the summary's extremes, one row per plate (with --modes also hz_1, "
                 "the lowest frequency; with a spring fixity_inner, fixity_outer). Repeat it for a grid; the first "
                 "sweep varies slowest.",
         .group = Many},
        {.name = "jobs",
         .valueName = "N",
         .help = "Plates solved at once by --batch or --sweep (default: one per core); the output keeps the input's "
                 "order.",
         .group = Many,
         .once = true},
    };
    // The entries hold pointers to string literals, class members and the design and support
    // tables, none into this vector, so handing it over to Options() leaves them valid.
    return options;
}

}  // namespace

}  // namespace orbex::cli
