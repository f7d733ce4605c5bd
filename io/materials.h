#pragma once
// Plate materials: the built-in table (data/materials.json, compiled into the program) and the user's own
// file, materials.json in the per-user configuration folder, which adds materials or overrides them by
// id. The layout of both is in docs/materials.md. A user file that cannot be read changes nothing: the
// built-in table stays whole, and the message says what is wrong.

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/material.h"

namespace orbex {

inline constexpr const char* kMaterialsFormat = "orbex-materials";
inline constexpr int kMaterialsVersion = 1;
inline constexpr const char* kMaterialsFileName = "materials.json";

// In the program's units: psi for E and the strength, lb/in^3 for the density, 1/°F for alpha.
struct Material {
    std::string id;     // stable, lower case: "steel-a36"
    std::string name;   // as the menu shows it
    std::string group;  // the menu's section; may be empty
    double E = 0, nu = 0, strength = 0, density = 0;
    std::string strengthKind;  // "yield", "proof" (0.2 % proof) or "tensile" (a brittle material)
    std::string source;        // where the figures come from
    double alpha = 0;          // the coefficient of thermal expansion; 0 when the file gives none
};

// Its figures, for ApplyMaterial.
inline MaterialFigures FiguresOf(const Material& m) { return {m.E, m.nu, m.strength, m.density, m.alpha}; }

// "yield strength", "0.2 % proof strength", "tensile strength".
std::string StrengthName(const Material& m);

// The materials of one file, or the message that says what is wrong, beginning "Cannot read SOURCE: ".
struct MaterialsRead {
    std::optional<std::vector<Material>> materials;
    QString error;
};
MaterialsRead ParseMaterials(QByteArrayView json, const QString& source);

// The built-in table, in the order of its file.
const std::vector<Material>& BuiltInMaterials();
// QStandardPaths::AppConfigLocation / materials.json (the application and organisation names set).
QString UserMaterialsPath();

struct MaterialTable {
    std::vector<Material> materials;  // the built-in ones, a user entry in the place of the one it overrides,
                                      // then the user's new ones in the order of the file
    QString userFileError;            // empty when the user file was read or there is none
};
// The built-in table with the user file at path, if there is one.
MaterialTable LoadMaterials(const QString& userPath);

// nullptr when no material has the id.
const Material* FindMaterial(const MaterialTable& table, std::string_view id);

}  // namespace orbex
