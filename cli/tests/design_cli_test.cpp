// orbex-cli's stresses, reactions and design check as a script sees them: a textbook plate, the design
// inputs from options and materials, the thickness needed put back through --t, the materials list and a
// user materials file that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <string>

#include "cli/cli_run.h"

namespace orbex::cli {
namespace {

using ::testing::HasSubstr;

CliResult Cli(const QStringList& args, const QString& materials = QString()) {
    return RunCli(QStringList{"orbex-cli"} + args, materials);
}

QJsonObject Json(const CliResult& r) { return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object(); }

double At(const QJsonObject& o, std::initializer_list<const char*> path) {
    QJsonValue v = o;
    for (const char* key : path) v = v[QLatin1String(key)];
    return v.toDouble(std::nan(""));
}

const QStringList kStartPlate{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"};

// A solid plate under a uniform pressure over the whole of it, simply supported, worked by hand: the
// centre stress 3 (3 + nu) q a^2 / (8 t^2) is the largest von Mises stress too (equal biaxial), the
// edge carries q a / 2 per inch and pi q a^2 in all.
TEST(DesignCli, TextbookPlateStressesAndReactions) {
    const CliResult r =
        Cli({"--plate", "solid", "--load", "uniform", "--a", "10", "--t", "0.4", "--ro", "0", "--value", "5"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject json = Json(r);
    const double nu = 0.3f, t = 0.4f, q = 5, a = 10, pi = 3.14159265358979323846;
    const double centre = 3 * (3 + nu) * q * a * a / (8 * t * t);
    EXPECT_NEAR(At(json, {"stress", "svm", "peak"}), centre, 1e-9 * centre);
    EXPECT_NEAR(At(json, {"stress", "sr", "peak"}), centre, 1e-9 * centre);
    EXPECT_EQ(json["stress"]["sr"]["tension_face"].toString(), QStringLiteral("lower"));
    EXPECT_NEAR(At(json, {"stress", "tau", "peak"}), -0.75 * q * a / t, 1e-9 * q * a / t);
    EXPECT_NEAR(At(json, {"stress", "tau", "r"}), a, 0);
    EXPECT_NEAR(At(json, {"reactions", "outer", "Q"}), q * a / 2, 1e-12 * q * a);
    EXPECT_NEAR(At(json, {"reactions", "applied"}), pi * q * a * a, 1e-9);
    EXPECT_NEAR(At(json, {"reactions", "balance"}), 0, 1e-9 * pi * q * a * a);
    EXPECT_FALSE(json["reactions"].toObject().contains("inner"));  // a solid plate has no inner edge
    EXPECT_FALSE(json.contains("design"));                         // no strength given
}

// A free edge keeps its object, marked as free; a supported edge carries the load: the line load w at ro
// reaches the simple outer edge of a plate free inside whole, 2 pi ro w = 2 pi a Q, and the reverse.
TEST(DesignCli, ReactionsMarkAFreeEdge) {
    struct Case {
        const char *inner, *outer, *freeEdge, *supported;
    };
    for (const Case& c : {Case{"free", "simple", "inner", "outer"}, Case{"simple", "free", "outer", "inner"}}) {
        const QJsonObject json = Json(Cli(kStartPlate + QStringList{"--inner", c.inner, "--outer", c.outer}));
        const QJsonObject reactions = json["reactions"].toObject();
        const QJsonObject free = reactions[QLatin1String(c.freeEdge)].toObject();
        const QJsonObject held = reactions[QLatin1String(c.supported)].toObject();
        EXPECT_EQ(free["support"].toString(), QStringLiteral("free")) << c.freeEdge;
        EXPECT_EQ(free["total"].toDouble(), 0) << c.freeEdge;
        EXPECT_FALSE(held.contains("support")) << c.supported;
        EXPECT_NEAR(held["total"].toDouble(), 2 * 3.14159265358979 * 7.5 * 10, 1e-9) << c.supported;
    }
}

TEST(DesignCli, InputsComeFromTheOptionsAndTheMaterial) {
    const QJsonObject steel = Json(Cli(kStartPlate + QStringList{"--material", "steel-a36"}));
    EXPECT_EQ(steel["texts"]["txtE"].toString(), QStringLiteral("2.9e+7"));  // the material's, as Calculate shows it
    EXPECT_EQ(steel["texts"]["txtv"].toString(), QStringLiteral("0.3"));
    EXPECT_EQ(At(steel, {"plate", "E"}), 29e6);
    EXPECT_EQ(steel["design"]["material"].toString(), QStringLiteral("steel-a36"));
    EXPECT_EQ(At(steel, {"design", "allowable"}), 36000);
    EXPECT_NEAR(At(steel, {"design", "weight"}), 0.284 * 3.14159265358979 * 75 * 0.5, 1e-9);
    EXPECT_EQ(At(steel, {"design", "deflection_limit"}), 0.25);  // t/2 unless asked otherwise

    // Explicit boxes win over the material's; a yield strength is divided by the safety factor.
    const QJsonObject own = Json(Cli(kStartPlate + QStringList{"--material", "aluminium-6061-t6", "--E", "10.5e6",
                                                               "--safety-factor", "1.4", "--deflection-ratio", "400"}));
    EXPECT_EQ(own["texts"]["txtE"].toString(), QStringLiteral("1.05e+7"));
    EXPECT_EQ(own["texts"]["txtv"].toString(), QStringLiteral("0.33"));
    EXPECT_EQ(At(own, {"design", "allowable"}), 35000 / 1.4);
    EXPECT_EQ(At(own, {"design", "deflection_limit"}), 20.0 / 400);

    const QJsonObject allowable =
        Json(Cli(kStartPlate + QStringList{"--allowable", "12000", "--deflection-limit", "0.01"}));
    EXPECT_EQ(At(allowable, {"design", "allowable"}), 12000);
    EXPECT_EQ(At(allowable, {"design", "safety_factor"}), 1);
    EXPECT_EQ(At(allowable, {"design", "deflection_limit"}), 0.01);
    EXPECT_TRUE(allowable["design"]["weight"].isNull());  // no material, no density
    const double us = At(allowable, {"design", "utilisation_stress"}),
                 ud = At(allowable, {"design", "utilisation_deflection"});
    EXPECT_NEAR(us, At(allowable, {"stress", "svm", "peak"}) / 12000, 1e-15);
    EXPECT_EQ(allowable["design"]["governs"].toString(), QString::fromLatin1(ud > us ? "deflection" : "stress"));
    EXPECT_EQ(allowable["design"]["pass"].toBool(), us <= 1 && ud <= 1);
}

// The thickness needed, typed back into --t, solves to utilisation 1 of the limit that governs it: what
// a script that sizes a plate does.
TEST(DesignCli, ThicknessNeededPutBackPasses) {
    const QStringList plates[] = {
        kStartPlate,
        {"--plate", "solid", "--outer", "fixed", "--load", "central", "--a", "8", "--t", "0.5", "--ro", "0.1",
         "--value", "2000"},
        {"--plate", "solid", "--outer", "simple", "--load", "eccentric", "--a", "10", "--t", "0.5", "--ro", "0.5",
         "--p", "3", "--value", "100"},
    };
    for (const QStringList& plate : plates)
        for (const char* limit : {"0.002", "1"}) {
            const QStringList design = plate + QStringList{"--allowable", "9000", "--deflection-limit", limit};
            const QJsonObject first = Json(Cli(design));
            const double t = At(first, {"design", "t_required"});
            ASSERT_TRUE(std::isfinite(t)) << plate.join(' ').toStdString();
            QStringList again = design;
            again[again.indexOf("--t") + 1] = QString::number(t, 'g', 17);
            const QJsonObject second = Json(Cli(again));
            const QString governs = first["design"]["t_governs"].toString();
            EXPECT_NEAR(At(second, {"design", ("utilisation_" + governs.toStdString()).c_str()}), 1, 1e-6)
                << plate.join(' ').toStdString() << " " << limit;
            EXPECT_TRUE(second["design"]["pass"].toBool()) << plate.join(' ').toStdString() << " " << limit;
            EXPECT_EQ(At(second, {"design", "t_required"}), t);
        }
}

TEST(DesignCli, MaterialsAreListedWithTheUsersOwn) {
    const CliResult json = Cli({"--list-materials"});
    ASSERT_EQ(json.exitCode, kSolved) << json.err;
    const QJsonArray list = Json(json)["materials"].toArray();
    ASSERT_EQ(list.size(), static_cast<qsizetype>(BuiltInMaterials().size()));
    EXPECT_EQ(list[0]["id"].toString(), QStringLiteral("steel-a36"));
    for (const char* key : {"id", "name", "E", "nu", "strength", "density", "alpha"})
        EXPECT_TRUE(list[0].toObject().contains(QLatin1String(key))) << key;
    EXPECT_EQ(list[0]["alpha"].toDouble(), 6.5e-6);

    // alpha is the last column, after the ones a script already reads.
    const CliResult csv = Cli({"--list-materials", "--csv"});
    EXPECT_THAT(csv.out,
                ::testing::StartsWith("id,name,E,nu,strength,density,alpha\nsteel-a36,Structural steel ASTM A36,"));
    EXPECT_THAT(csv.out,
                HasSubstr("\nstainless-304,\"Stainless steel 304, annealed\",2.8e+07,0.29,30000,0.289,9.6e-06\n"));
    // In SI per kelvin: a kelvin is 1.8 degrees Fahrenheit.
    const QJsonArray si = Json(Cli({"--list-materials", "--units", "si"}))["materials"].toArray();
    EXPECT_NEAR(si[0]["alpha"].toDouble(), 1.17e-5, 1e-15);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("materials.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "orbex-materials", "version": 1, "units": "in-lb", "materials": [
        {"id": "mine", "name": "My plate steel", "E": 29.5e6, "nu": 0.29, "strength": 50000, "density": 0.283}]})");
    file.close();
    const QJsonArray withMine = Json(Cli({"--list-materials"}, path))["materials"].toArray();
    EXPECT_EQ(withMine.last()["id"].toString(), QStringLiteral("mine"));
    EXPECT_TRUE(withMine.last()["alpha"].isNull());  // a file without alpha still loads
    EXPECT_THAT(Cli({"--list-materials", "--csv"}, path).out, ::testing::EndsWith(",50000,0.283,\n"));
    const QJsonObject plate = Json(Cli(kStartPlate + QStringList{"--material", "mine"}, path));
    EXPECT_EQ(At(plate, {"design", "strength"}), 50000);
    EXPECT_EQ(plate["texts"]["txtv"].toString(), QStringLiteral("0.29"));
}

// A user file that cannot be read: the run says so and goes on with the built-in materials.
TEST(DesignCli, ABrokenMaterialsFileIsAWarningAndNothingMore) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("materials.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"orbex-materials\", \"version\": 1, \"units\": \"in-lb\", \"materials\": [");
    file.close();
    const QString why = "Cannot read " + path + ": it is not valid JSON (unterminated array at line 1)";

    const CliResult list = Cli({"--list-materials"}, path);
    EXPECT_EQ(list.exitCode, kSolved);
    EXPECT_EQ(list.err, "warning: " + why.toStdString() + "\n");
    EXPECT_EQ(Json(list)["materials"].toArray().size(), static_cast<qsizetype>(BuiltInMaterials().size()));

    const CliResult plate = Cli(kStartPlate + QStringList{"--material", "steel-a36"}, path);
    ASSERT_EQ(plate.exitCode, kSolved) << plate.err;
    const QJsonObject json = Json(plate);
    EXPECT_EQ(json["messages"].toArray().first().toObject(), (QJsonObject{{"level", "warning"}, {"text", why}}));
    EXPECT_EQ(At(json, {"design", "strength"}), 36000);

    // Without --material the file is not read at all.
    EXPECT_TRUE(Json(Cli(kStartPlate, path))["messages"].toArray().isEmpty());
}

// The same plate and design inputs described in SI: the same check, a thickness 25.4 times as many mm as
// it was inches, the weight in kg, the material's figures in MPa and kg/m^3.
TEST(DesignCli, SIUnitsDescribeTheSameDesign) {
    const QJsonObject inchPound = Json(Cli(
        kStartPlate + QStringList{"--material", "steel-a36", "--safety-factor", "1.5", "--deflection-limit", "0.01"}));
    const QJsonObject si =
        Json(Cli({"--units", "si", "--a", "254", "--b", "127", "--t", "12.7", "--ro", "190.5", "--value", "1.7512684",
                  "--material", "steel-a36", "--safety-factor", "1.5", "--deflection-limit", "0.254"}));
    ASSERT_TRUE(si.contains("design")) << QJsonDocument(si).toJson().toStdString();
    constexpr double kMPaPerPsi = 0.00689475729316836, kMmPerIn = 25.4, kKgPerLb = 0.45359237;
    const auto near = [](double x, double y, double tolerance) { return std::fabs(x - y) <= tolerance * std::fabs(y); };
    EXPECT_TRUE(near(At(si, {"design", "allowable"}), 24000 * kMPaPerPsi, 1e-12));
    EXPECT_TRUE(near(At(si, {"plate", "E"}), 29e6 * kMPaPerPsi, 1e-7));
    EXPECT_TRUE(near(At(si, {"design", "weight"}), At(inchPound, {"design", "weight"}) * kKgPerLb, 1e-6));
    for (const char* key : {"utilisation_stress", "utilisation_deflection"})
        EXPECT_TRUE(near(At(si, {"design", key}), At(inchPound, {"design", key}), 1e-6)) << key;
    for (const char* key : {"t_stress", "t_deflection", "t_required"})
        EXPECT_TRUE(near(At(si, {"design", key}), At(inchPound, {"design", key}) * kMmPerIn, 1e-6)) << key;
    EXPECT_EQ(si["design"]["t_governs"], inchPound["design"]["t_governs"]);
    // A plate file keeps the design in its own units; read in other ones, the design is converted with the boxes.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("si.orbex"));
    Cli({"--units",
         "si",
         "--a",
         "254",
         "--b",
         "127",
         "--t",
         "12.7",
         "--ro",
         "190.5",
         "--value",
         "1.7512684",
         "--material",
         "steel-a36",
         "--safety-factor",
         "1.5",
         "--deflection-limit",
         "0.254",
         "--save",
         file});
    const QJsonObject back = Json(Cli({file, "--units", "in-lb"}));
    EXPECT_TRUE(near(At(back, {"design", "allowable"}), 24000, 1e-9));
    EXPECT_TRUE(near(At(back, {"design", "deflection_limit"}), 0.01, 1e-9));
    EXPECT_TRUE(near(At(back, {"design", "t_required"}), At(inchPound, {"design", "t_required"}), 1e-6));
    // The materials in the units asked for.
    const QJsonObject list = Json(Cli({"--list-materials", "--units", "si"}));
    EXPECT_EQ(list["units"].toString(), QStringLiteral("si"));
    EXPECT_TRUE(near(list["materials"][0]["density"].toDouble(), 0.284 * 27679.9047102, 1e-9));
    EXPECT_THAT(Cli({"--units", "si", "--a", "254", "--b", "127", "--t", "12.7", "--ro", "190.5", "--value", "1",
                     "--allowable", "-3"})
                    .err,
                HasSubstr("--allowable needs a stress > 0 in MPa, not '-3'"));
}

// --save keeps the design inputs in the plate file, which then solves to the same check on its own.
TEST(DesignCli, SaveKeepsTheDesignInputs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plate.orbex"));
    const QStringList design =
        kStartPlate + QStringList{"--material", "stainless-316", "--safety-factor", "1.5", "--deflection-ratio", "500"};
    const CliResult saved = Cli(design + QStringList{"--save", path});
    ASSERT_EQ(saved.exitCode, kSolved) << saved.err;
    const CliResult again = Cli({path});
    ASSERT_EQ(again.exitCode, kSolved) << again.err;
    EXPECT_EQ(Json(again)["design"], Json(saved)["design"]);
    EXPECT_EQ(Json(again)["texts"], Json(saved)["texts"]);
    // An option beside the file overrides its design input.
    EXPECT_EQ(At(Json(Cli({path, "--safety-factor", "3"})), {"design", "allowable"}), 10000);
}

}  // namespace
}  // namespace orbex::cli
