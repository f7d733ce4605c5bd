#pragma once
// The plate a preview program is asked to show, given on its command line as box texts:
//   [si] [solid] [a=10] [b=5] [t=0.5] [E=30.0e+06] [nu=0.3] [ro=7.5] [value=10] [p=3]
//   [load=line|uniform|linear|parabolic|moment|slope|deformation|central|eccentric]
//   [inner=simple|fixed|guided|free] [outer=...]
//   [k_inner=K] [k_outer=K: rotational springs on simply supported edges] [foundation=KF: an elastic one]
//   [add=WORD:RO:VALUE: a further load, as a plate file names its kind; repeatable] [alpha=A]
//   [strength=36000] [factor=1.5] [limit=0.05 | ratio=500] [density=0.284]
// Unset boxes hold the example plate; si reads the texts in SI units, the example plate's becoming the same
// plate in them. For the previews of the windows, which link orbex_model.

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/input_model.h"
#include "model/plate_words.h"
#include "model/unit_switch.h"

namespace orbex::testing {

struct PreviewPlate {
    PlateState plate;  // the selection, unsolved
    InputTexts texts;
    UnitSystem units = UnitSystem::InchPound;
    QStringList rest;  // the arguments left for the program, in order
};

// strength=, factor=, limit= or ratio=, density=: false for any other key.
inline bool ReadDesignInput(const QString& key, const QString& value, DesignInputs& design) {
    if (key == QLatin1String("strength"))
        design.strength = value.toDouble();
    else if (key == QLatin1String("factor"))
        design.safetyFactor = value.toDouble();
    else if (key == QLatin1String("limit") || key == QLatin1String("ratio")) {
        design.deflectionLimit =
            key == QLatin1String("limit") ? DeflectionLimit::Absolute : DeflectionLimit::DiameterRatio;
        design.deflectionValue = value.toDouble();
    } else if (key == QLatin1String("density"))
        design.density = value.toDouble();
    else
        return false;
    return true;
}

// Stops the program with status 2 at the name of a load or an edge that is not in the lists above, or of a
// further load a plate file does not know.
inline PreviewPlate ReadPreviewPlate(const QStringList& args) {
    const auto codeOf = [](const QString& name, const QStringList& names) {
        const qsizetype i = names.indexOf(name);
        if (i < 0) {
            std::fprintf(stderr, "unknown value %s\n", qPrintable(name));
            std::exit(2);
        }
        return static_cast<int>(i) + 1;  // the codes count from 1 in the lists' order
    };
    const QStringList edges{"simple", "fixed", "guided", "free"};
    const QStringList loads{"line",  "uniform",     "linear",  "parabolic", "moment",
                            "slope", "deformation", "central", "eccentric"};
    const std::map<QString, std::string InputTexts::*> boxes{{"a", &InputTexts::txtOD},
                                                             {"b", &InputTexts::txtID},
                                                             {"t", &InputTexts::txtThick},
                                                             {"E", &InputTexts::txtE},
                                                             {"nu", &InputTexts::txtv},
                                                             {"ro", &InputTexts::txtro},
                                                             {"value", &InputTexts::txtLoad},
                                                             {"p", &InputTexts::txtpVal},
                                                             {"k_inner", &InputTexts::txtKInner},
                                                             {"k_outer", &InputTexts::txtKOuter},
                                                             {"foundation", &InputTexts::txtFoundation}};

    PreviewPlate out;
    out.plate.PlateType = ANNULAR;
    out.plate.InnerEdge = FREE;
    out.plate.OuterEdge = SIMPLE;
    out.plate.LoadType = LINELOAD;
    const auto furtherOf = [](const QString& word) {
        const std::optional<LoadCode> code = LoadFromWord(word.toStdString());
        if (!code) {
            std::fprintf(stderr, "unknown load %s\n", qPrintable(word));
            std::exit(2);
        }
        return *code;
    };
    std::map<QString, std::string> given;  // by the box's key
    std::vector<LoadTexts> further;
    std::string alpha;
    for (const QString& arg : args) {
        const QString key = arg.section(QLatin1Char('='), 0, 0), value = arg.section(QLatin1Char('='), 1);
        if (arg == QLatin1String("solid"))
            out.plate.PlateType = SOLID;
        else if (arg == QLatin1String("si"))
            out.units = UnitSystem::SI;
        else if (const auto box = boxes.find(key); box != boxes.end() && arg.contains(QLatin1Char('=')))
            given[key] = value.toStdString();
        else if (key == QLatin1String("load"))
            out.plate.LoadType = static_cast<LoadCode>(codeOf(value, loads));
        else if (key == QLatin1String("inner"))
            out.plate.InnerEdge = static_cast<EdgeCode>(codeOf(value, edges));
        else if (key == QLatin1String("outer"))
            out.plate.OuterEdge = static_cast<EdgeCode>(codeOf(value, edges));
        else if (key == QLatin1String("add"))
            further.push_back({furtherOf(value.section(QLatin1Char(':'), 0, 0)),
                               value.section(QLatin1Char(':'), 1, 1).toStdString(),
                               value.section(QLatin1Char(':'), 2, 2).toStdString(),
                               {}});
        else if (key == QLatin1String("alpha"))
            alpha = value.toStdString();
        else if (!ReadDesignInput(key, value, out.plate.design))
            out.rest << arg;
    }
    if (out.plate.PlateType == SOLID) out.plate.InnerEdge = FREE;

    InputTexts example;
    example.txtOD = "10";
    example.txtID = "5";
    example.txtThick = "0.5";
    example.txtro = "7.5";
    example.txtLoad = "10";
    out.texts = ConvertTexts(example, out.plate.LoadType, UnitSystem::InchPound, out.units);
    for (const auto& [key, text] : given) out.texts.*boxes.at(key) = text;
    out.texts.furtherLoads = std::move(further);
    out.texts.txtAlpha = std::move(alpha);
    return out;
}

}  // namespace orbex::testing
