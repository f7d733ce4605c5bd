#pragma once
// Plate files (.orbex): the input window's selection and box texts as one JSON object, laid out in
// docs/plate-file.md. Reading checks the whole object before anything uses it; writing replaces the
// file whole or not at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"

namespace orbex {

inline constexpr const char* kPlateFileFormat = "orbex-plate";
// The newest version this program reads. It writes 1 for an inch-pound plate, which any version reads as
// it always did, and 2 for an SI plate, whose box texts a version that knows no units would misread; 3 and
// 4 for the same with large deflection on or with further loads, which a version without them would solve
// by the linear theory or by the first load alone, silently giving the wrong deflection and thickness; 5 and 6
// for the same with a rotational spring or an elastic foundation, which a reader of 4 would leave out.
inline constexpr int kPlateFileVersion = 6;
inline constexpr const char* kPlateFileSuffix = "orbex";
// No plate file comes near this; anything larger is refused before it is read.
inline constexpr qint64 kMaxPlateFileBytes = 4 * 1024 * 1024;
// The most a box of the input window holds (a line edit's limit).
inline constexpr qsizetype kMaxBoxTextLength = 32767;

struct PlateFile {
    PlateCode plate = ANNULAR;
    EdgeCode inner = FREE, outer = SIMPLE;
    LoadCode load = LINELOAD;
    UnitSystem units = UnitSystem::InchPound;  // of the box texts
    // Exactly as the boxes hold them, with alpha ("" when the file has none), the further loads ("loads") and the
    // supports ("k_inner", "k_outer", "foundation"; "" when off)
    InputTexts boxes;
    // The design check's inputs, in units, and the id of the material chosen for them (empty: none).
    DesignInputs design;
    std::string material;
    // Large deflection with its in-plane conditions (nullopt: the linear theory alone); the number of modes
    // asked for (0: none); the mass per area the plate carries besides its own, in units (a weight per area,
    // lb/in^2, in inch-pound; kg/m^2 in SI).
    std::optional<InPlaneSetting> largeDeflection;
    int modes = 0;
    double addedMass = 0;
    // The object as read: keys this version does not know go back out unchanged when the plate is written.
    QJsonObject kept;
};

// The selection, design inputs, large deflection, modes and added mass of s and the box texts in units (the
// further loads and alpha among them), with kept's unknown keys. A temperature difference without a typed
// alpha keeps the alpha s holds (a material's) as the box's text, since a file names its material only as a
// label.
PlateFile DescribePlate(const PlateState& s, const InputTexts& boxes, const QJsonObject& kept = {},
                        UnitSystem units = UnitSystem::InchPound, const std::string& material = {});

// A plate file holds "format" and "version"; a batch line may leave them out.
enum class PlateJson { File, BatchLine };

// A plate, or the message that says what is wrong, beginning "Cannot read SOURCE: ".
struct PlateRead {
    std::optional<PlateFile> plate;
    QString error;
};

// source names what is read in the messages: the file's name, or a file and line of a batch.
PlateRead PlateFromObject(const QJsonObject& object, const QString& source, PlateJson kind);
PlateRead PlateFromJson(QByteArrayView json, const QString& source, PlateJson kind);
// The messages name the file as given in path.
PlateRead ReadPlateFile(const QString& path);

// The further loads of a "loads" list, appended to loads; what is wrong, naming the entry and the load
// ("\"loads\" entry 1 (load 2, \"uniform\"): \"value\" is missing"), when it does not read. Box texts are
// text in quotes; numberText, when given, also takes a number (a batch line's flat keys) and writes it.
std::optional<QString> LoadsFromJson(const QJsonValue& value, std::vector<LoadTexts>& loads,
                                     std::string (*numberText)(double) = nullptr);

// The JSON text of the file: the known keys in the documented order, then the kept unknown ones.
QByteArray PlateToJson(const PlateFile& plate);
// nullopt when saved; otherwise the message, beginning "Cannot save PATH: ", and the old file is as it was.
std::optional<QString> SavePlateFile(const QString& path, const PlateFile& plate);

}  // namespace orbex
