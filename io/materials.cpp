#include "io/materials.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "engine/classical/plate_state.h"
#include "io/json_words.h"
#include "io/regular_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbex {
namespace {

// The file holds a few dozen materials; anything much larger is not one.
constexpr qint64 kMaxMaterialsBytes = 4 * 1024 * 1024;

// SI files give E and the strength in MPa and the density in kg/m^3.
constexpr double kPsiPerMPa = 145.03773773020923;
constexpr double kPoundsPerCubicInchPerKgPerCubicMetre = 3.6127292000084196e-5;
// and alpha in 1/K: a kelvin is 9/5 of a degree Fahrenheit, so 1/K is 5/9 of 1/°F.
constexpr double kPerFahrenheitPerPerKelvin = 5.0 / 9.0;

// A material's figures go where the plate's own would: E and nu into the boxes, which store floats, the
// strength and the density into the design check, which works in doubles; in inch-pound units or in SI,
// whichever the plate is in. A figure either system could not hold would reach the plate as 0 or infinity.
enum class Held { Float, Double };
struct Range {
    double lo, hi;  // in-lb units
};
Range RangeInBoth(double perSi, Held held) {
    const double lo = held == Held::Float ? std::numeric_limits<float>::min() : std::numeric_limits<double>::min();
    const double hi = held == Held::Float ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    return {std::max(lo, lo * perSi), std::min(hi, hi * perSi)};
}
// v in in-lb units, perSi of them to one SI unit; for nu (perSi 1) the float strictly between 0 and 1.
bool HoldsInBoth(double v, double perSi, Held held) {
    if (perSi == 1 && held == Held::Float) {
        const float stored = AsStored(v);
        return stored > 0 && stored < 1;
    }
    const Range range = RangeInBoth(perSi, held);
    return v >= range.lo && v <= range.hi;
}

// The comparisons accept ASCII only: "steel-a36" passes, while "Steel_A36" fails at its first
// letter. An empty id needs its own test because the loop would let it through.
bool IsId(const QString& id) {
    if (id.isEmpty()) return false;
    for (const QChar c : id)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')) return false;
    return true;
}

}  // namespace

std::string StrengthName(const Material& m) {
    if (m.strengthKind == "proof") return "0.2 % proof strength";
    if (m.strengthKind == "tensile") return "tensile strength";
    return "yield strength";
}

namespace {

// The file's head checked (its format, version and units) and its list of materials; or what is wrong.
struct Head {
    QJsonArray entries;
    bool si = false;
    QString error;
};
Head ReadHead(QByteArrayView json) {
    const auto fail = [](const QString& what) { return Head{{}, false, what}; };
    QJsonParseError parsed{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        const QByteArray before = json.toByteArray().left(parsed.offset);
        return fail(QStringLiteral("it is not valid JSON (%1 at line %2)")
                        .arg(parsed.errorString())
                        .arg(before.count('\n') + 1));
    }
    if (!doc.isObject()) return fail(QStringLiteral("it is not a materials file (an object in braces { })"));
    const QJsonObject file = doc.object();
    if (file.value(QStringLiteral("format")).toString() != QLatin1String(kMaterialsFormat))
        return fail(QStringLiteral("\"format\" must be \"%1\"").arg(QLatin1String(kMaterialsFormat)));
    const QJsonValue version = file.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        return fail(QStringLiteral("\"version\" must be a whole number, 1 or more"));
    if (version.toDouble() > kMaterialsVersion)
        return fail(QStringLiteral("it was written for a newer version of Orbex (materials file version %1)")
                        .arg(version.toDouble()));
    const QString units = file.value(QStringLiteral("units")).toString();
    if (units != QLatin1String("in-lb") && units != QLatin1String("si"))
        return fail(QStringLiteral("\"units\" must be \"in-lb\" (psi, lb/in^3) or \"si\" (MPa, kg/m^3)"));
    const QJsonValue list = file.value(QStringLiteral("materials"));
    if (!list.isArray()) return fail(QStringLiteral("\"materials\" must be a list of materials in brackets [ ]"));
    return {list.toArray(), units == QLatin1String("si"), {}};
}

// A figure of a material: a number in its range, converted to psi and lb/in^3.
struct Field {
    const char* key;
    double Material::*value;
    double factor;
    bool belowOne;
    const char* rule;
    Held held;
    double perSi;  // in-lb units per SI unit
    const char* unit;
    bool optional = false;
};

// Into m, or what is wrong with it, to follow the material's place in the file.
QString ReadFigure(const Field& f, const QJsonValue& v, Material& m) {
    const double x = v.toDouble();
    if (!v.isDouble() || !std::isfinite(x) || x <= 0 || (f.belowOne && x >= 1))
        return QStringLiteral(": \"%1\" must be %2").arg(QLatin1String(f.key), QLatin1String(f.rule));
    m.*f.value = x * f.factor;
    if (f.belowOne) {
        if (!HoldsInBoth(m.*f.value, 1, f.held))
            return QStringLiteral(": \"%1\" must be %2, as a box holds it")
                .arg(QLatin1String(f.key), QLatin1String(f.rule));
    } else if (!HoldsInBoth(m.*f.value, f.perSi, f.held)) {
        const Range range = RangeInBoth(f.perSi, f.held);
        return QStringLiteral(": \"%1\" must be a number from %2 to %3 %4, which the program holds in either units")
            .arg(QLatin1String(f.key))
            .arg(range.lo / f.factor, 0, 'g', 2)
            .arg(range.hi / f.factor, 0, 'g', 2)
            .arg(QString::fromUtf8(f.unit));
    }
    return {};
}

QString ReadFigures(const QJsonObject& entry, bool si, Material& m) {
    const Field fields[] = {
        {"E", &Material::E, si ? kPsiPerMPa : 1, false, "a number > 0", Held::Float, kPsiPerMPa, si ? "MPa" : "psi"},
        {"nu", &Material::nu, 1, true, "a number between 0 and 1", Held::Float, 1, ""},
        {"strength", &Material::strength, si ? kPsiPerMPa : 1, false, "a number > 0", Held::Double, kPsiPerMPa,
         si ? "MPa" : "psi"},
        {"density", &Material::density, si ? kPoundsPerCubicInchPerKgPerCubicMetre : 1, false, "a number > 0",
         Held::Double, kPoundsPerCubicInchPerKgPerCubicMetre, si ? "kg/m^3" : "lb/in^3"},
        // The plate stores alpha as a float, in either system.
        {"alpha", &Material::alpha, si ? kPerFahrenheitPerPerKelvin : 1, false, "a number > 0", Held::Float,
         kPerFahrenheitPerPerKelvin, si ? "1/K" : "1/\u00b0F", true},
    };
    for (const Field& f : fields) {
        const QJsonValue v = entry.value(QLatin1String(f.key));
        // alpha alone may be left out: files written before it still load.
        if (f.optional && v.isUndefined()) continue;
        if (QString error = ReadFigure(f, v, m); !error.isEmpty()) return error;
    }
    return {};
}

// One entry, after those before it; or what is wrong with it, to follow its place in the file.
QString ReadMaterial(const QJsonObject& entry, bool si, const std::vector<Material>& before, Material& m) {
    const QString id = entry.value(QStringLiteral("id")).toString();
    if (!IsId(id)) return QStringLiteral(": \"id\" must be text of lower-case letters, digits and -");
    for (const Material& other : before)
        if (other.id == id.toStdString()) return QStringLiteral(" is listed twice");
    const QString name = entry.value(QStringLiteral("name")).toString().trimmed();
    if (name.isEmpty()) return QStringLiteral(": \"name\" must be text");
    m.id = id.toStdString();
    m.name = name.toStdString();
    m.group = entry.value(QStringLiteral("group")).toString().toStdString();
    m.source = entry.value(QStringLiteral("source")).toString().toStdString();
    m.strengthKind = entry.value(QStringLiteral("strength_kind")).toString(QStringLiteral("yield")).toStdString();
    if (m.strengthKind != "yield" && m.strengthKind != "proof" && m.strengthKind != "tensile")
        return QStringLiteral(": \"strength_kind\" must be \"yield\", \"proof\" or \"tensile\"");
    return ReadFigures(entry, si, m);
}

}  // namespace

MaterialsRead ParseMaterials(QByteArrayView json, const QString& source) {
    const auto fail = [&source](const QString& what) {
        return MaterialsRead{std::nullopt, QStringLiteral("Cannot read %1: %2").arg(source, what)};
    };
    const Head head = ReadHead(json);
    if (!head.error.isEmpty()) return fail(head.error);
    std::vector<Material> materials;
    for (qsizetype i = 0; i < head.entries.size(); ++i) {
        const QJsonObject entry = head.entries[i].toObject();
        const QString id = entry.value(QStringLiteral("id")).toString();
        const QString where = QStringLiteral("material %1").arg(i + 1) + (id.isEmpty() ? QString() : " " + Quote(id));
        if (!head.entries[i].isObject()) return fail(where + QStringLiteral(" is not an object in braces { }"));
        Material m;
        if (const QString error = ReadMaterial(entry, head.si, materials, m); !error.isEmpty())
            return fail(where + error);
        materials.push_back(m);
    }
    return {materials, QString()};
}

const std::vector<Material>& BuiltInMaterials() {
    // A function-local static is initialised once, even with several threads calling, and the
    // returned reference stays valid while the program runs.
    static const std::vector<Material> table = [] {
        QFile file(QStringLiteral(":/data/materials.json"));
        if (!file.open(QIODevice::ReadOnly)) qFatal("the built-in materials table is missing");
        const MaterialsRead read = ParseMaterials(file.readAll(), QStringLiteral("the built-in materials"));
        if (!read.materials) qFatal("%s", qPrintable(read.error));
        return *read.materials;
    }();
    return table;
}

QString UserMaterialsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QLatin1String(kMaterialsFileName));
}

MaterialTable LoadMaterials(const QString& userPath) {
    MaterialTable table{BuiltInMaterials(), {}};
    if (userPath.isEmpty() || !QFileInfo::exists(userPath)) return table;
    const auto failed = [&](const QString& what) {
        table.userFileError = QStringLiteral("Cannot read %1: %2").arg(userPath, what);
        return table;
    };
    // Only a regular file is read, without waiting: a pipe in its place would hold up every run for good.
    const SmallFileRead file = ReadSmallRegularFile(userPath, kMaxMaterialsBytes);
    switch (file.fault) {
        case SmallFileRead::Fault::None: break;
        case SmallFileRead::Fault::Unreadable:
            if (QFileInfo(userPath).isDir()) return failed(QStringLiteral("it is a folder, not a materials file"));
            return failed(file.reason);
        case SmallFileRead::Fault::NotRegular:
            return failed(QStringLiteral("it is not a regular file (a pipe or a device)"));
        case SmallFileRead::Fault::TooLarge: return failed(QStringLiteral("it is larger than 4 MiB"));
    }
    const MaterialsRead read = ParseMaterials(file.bytes, userPath);
    if (!read.materials) {
        table.userFileError = read.error;
        return table;
    }
    for (const Material& m : *read.materials) {
        auto same = std::find_if(table.materials.begin(), table.materials.end(),
                                 [&m](const Material& built) { return built.id == m.id; });
        if (same != table.materials.end())
            *same = m;
        else
            table.materials.push_back(m);
    }
    return table;
}

// The pointer leads into table.materials, so it holds only while the table lives and its vector is
// not changed.
const Material* FindMaterial(const MaterialTable& table, std::string_view id) {
    for (const Material& m : table.materials)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace orbex
