// The materials: the built-in table against handbook ranges, the user's file adding and overriding
// entries (also in SI units), and every kind of broken user file, which leaves the built-in table whole.
#include "io/materials.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <string>

// GoogleTest finds PrintTo through the namespace of the printed type, so for QString it has to
// stand in the global namespace, outside orbex. It makes a failed comparison show the two texts in
// readable form.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace orbex {
namespace {

// Each material class with the ranges handbooks give (psi, lb/in^3); a slip of a digit or a unit falls
// outside. Every class the program promises must be there.
struct ClassRange {
    // Matched against the start of an id. The trailing hyphen keeps a class to ids of the form
    // class-grade, while the two plastics without one also match the bare word.
    const char* idStart;
    // Both ends of a range count as inside it. E and strength are in psi, density is in lb/in^3
    // and nu has no unit.
    double Elow, Ehigh, nuLow, nuHigh, densityLow, densityHigh, strengthLow, strengthHigh;
    double alphaLow, alphaHigh;  // 1/°F near room temperature
};
// The ranges are narrow enough that a figure left in SI units misses them: a steel's 200000 MPa
// entered as psi is far below 28.5e6. A class newly added to the built-in table needs a row here,
// or the test's second pass over the table fails.
constexpr ClassRange kClasses[] = {
    {"steel-", 28.5e6, 30.5e6, 0.26, 0.31, 0.28, 0.29, 30e3, 110e3, 6e-6, 7.5e-6},
    {"stainless-", 27e6, 29.5e6, 0.27, 0.31, 0.28, 0.295, 25e3, 80e3, 7e-6, 10e-6},
    {"aluminium-", 9.8e6, 10.8e6, 0.32, 0.34, 0.094, 0.103, 10e3, 75e3, 12.5e-6, 13.5e-6},
    {"titanium-", 14.5e6, 17e6, 0.3, 0.36, 0.158, 0.165, 35e3, 130e3, 4.5e-6, 5.5e-6},
    {"copper-", 16e6, 18e6, 0.3, 0.36, 0.31, 0.33, 5e3, 50e3, 9e-6, 10e-6},
    {"brass-", 14e6, 17e6, 0.3, 0.38, 0.3, 0.31, 10e3, 70e3, 10e-6, 12e-6},
    {"bronze-", 14e6, 17e6, 0.3, 0.36, 0.26, 0.3, 20e3, 70e3, 8.5e-6, 10e-6},
    {"iron-", 12e6, 25e6, 0.24, 0.3, 0.25, 0.265, 20e3, 60e3, 5.5e-6, 7.5e-6},
    {"glass-", 9.5e6, 11e6, 0.2, 0.25, 0.088, 0.093, 5e3, 2e4, 4.5e-6, 5.5e-6},
    {"acrylic", 0.35e6, 0.5e6, 0.33, 0.4, 0.041, 0.045, 7e3, 12e3, 35e-6, 50e-6},
    {"polycarbonate", 0.3e6, 0.4e6, 0.33, 0.4, 0.042, 0.045, 7e3, 11e3, 35e-6, 40e-6},
};

// Checks in both directions: each class must have at least one entry with figures inside its
// ranges, and each entry must belong to a class, so that none escapes the ranges.
TEST(BuiltInMaterials, EveryClassWithHandbookFigures) {
    const std::vector<Material>& table = BuiltInMaterials();
    for (const ClassRange& c : kClasses) {
        int found = 0;
        for (const Material& m : table) {
            // With position 0, rfind can match only at the very start, which makes this a test for
            // a prefix.
            if (m.id.rfind(c.idStart, 0) != 0) continue;
            ++found;
            // EXPECT rather than ASSERT, so that one run reports every figure out of range, each
            // with the id it belongs to.
            EXPECT_TRUE(m.E >= c.Elow && m.E <= c.Ehigh) << m.id << " E " << m.E;
            EXPECT_TRUE(m.nu >= c.nuLow && m.nu <= c.nuHigh) << m.id << " nu " << m.nu;
            EXPECT_TRUE(m.density >= c.densityLow && m.density <= c.densityHigh) << m.id << " density " << m.density;
            EXPECT_TRUE(m.strength >= c.strengthLow && m.strength <= c.strengthHigh) << m.id << " " << m.strength;
            EXPECT_TRUE(m.alpha >= c.alphaLow && m.alpha <= c.alphaHigh) << m.id << " alpha " << m.alpha;
            EXPECT_FALSE(m.name.empty() || m.group.empty() || m.source.empty()) << m.id;
        }
        // Without this count a class missing from the table would pass, since the loop above would
        // have nothing to check.
        EXPECT_GT(found, 0) << c.idStart;
    }
    // The ids that plate files and scripts name, and one class of each entry.
    for (const char* id : {"steel-a36", "aluminium-6061-t6", "stainless-304", "titanium-grade-5", "polycarbonate"})
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [id](const Material& m) { return m.id == id; })) << id;
    for (const Material& m : table)
        EXPECT_TRUE(std::any_of(std::begin(kClasses), std::end(kClasses),
                                [&m](const ClassRange& c) { return m.id.rfind(c.idStart, 0) == 0; }))
            << m.id << " belongs to no class this test knows";
    // FindMaterial searches a MaterialTable, so the built-in list is wrapped in one with an empty
    // error text.
    const MaterialTable builtIn{table, {}};
    const Material* a36 = FindMaterial(builtIn, "steel-a36");
    // Has to stop the test on null, because the next lines read through the pointer.
    ASSERT_TRUE(a36);
    EXPECT_EQ(a36->strength, 36000);  // the standard's minimum
    EXPECT_EQ(StrengthName(*a36), "yield strength");
}

// GoogleTest builds a new fixture for each test, so each has an empty temporary folder of its own,
// removed with the fixture. Nothing exists at path until a test puts something there: a file
// through Write, a folder or a pipe.
class UserFile : public ::testing::Test {
protected:
    // Puts the bytes down exactly as given. The QFile closes on return, which flushes it before
    // LoadMaterials opens the same path. A failed ASSERT leaves only this function: the test is
    // marked as failed but goes on.
    void Write(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Must stay declared before path, whose initializer uses it; members are initialized in order
    // of declaration.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("materials.json"));
};

// The first entry reuses a built-in id and the second brings a new one, so the table grows by one,
// not two.
TEST_F(UserFile, AddsAndOverridesByIdInEitherUnits) {
    Write(R"({"format": "orbex-materials", "version": 1, "units": "si", "materials": [
        {"id": "steel-a36", "name": "A36 as certified", "E": 200000, "nu": 0.3, "strength": 290, "density": 7850,
         "alpha": 1.2e-5},
        {"id": "s355", "name": "S355 steel", "group": "Mine", "E": 210000, "nu": 0.3, "strength": 355,
         "density": 7850, "strength_kind": "proof"}
    ]})");
    const MaterialTable table = LoadMaterials(path);
    EXPECT_TRUE(table.userFileError.isEmpty()) << table.userFileError.toStdString();
    ASSERT_EQ(table.materials.size(), BuiltInMaterials().size() + 1);
    EXPECT_EQ(table.materials.front().id, "steel-a36");  // in the place of the one it overrides
    EXPECT_EQ(table.materials.front().name, "A36 as certified");
    // 1 MPa = 145.0377 psi; 1 kg/m^3 = 3.6127e-5 lb/in^3.
    EXPECT_NEAR(table.materials.front().E, 29.00755e6, 10);
    // 290 MPa x 145.0377 = 42060.9 psi.
    EXPECT_NEAR(table.materials.front().strength, 42061, 1);
    // 7850 x 3.61273e-5 = 0.283599. The tolerance is tight enough to notice a factor rounded to
    // 3.6127e-5, which gives 0.283597.
    EXPECT_NEAR(table.materials.front().density, 0.283599, 1e-6);
    // One kelvin spans 1.8 °F, so the figure per degree gets smaller: 1.2e-5 / 1.8 = 6.67e-6. The
    // tolerance is about a dozen rounding steps of a double at this size, so an alpha that had
    // passed through a float would miss it.
    EXPECT_NEAR(table.materials.front().alpha, 1.2e-5 / 1.8, 1e-20);  // 1/K in 1/°F
    // A new id goes after the built-in entries, while an override keeps its place.
    EXPECT_EQ(table.materials.back().id, "s355");
    EXPECT_EQ(table.materials.back().alpha, 0);  // left out: not known, and the file still loads
    EXPECT_EQ(StrengthName(table.materials.back()), "0.2 % proof strength");
    ASSERT_TRUE(FindMaterial(table, "aluminium-6061-t6"));  // the rest of the table is still there
    // Ids are compared with their case: the entry is "s355", and "S355" is only how its name
    // begins.
    EXPECT_FALSE(FindMaterial(table, "S355"));
}

TEST_F(UserFile, MissingIsNoFault) {
    const MaterialTable table = LoadMaterials(dir.filePath(QStringLiteral("none.json")));
    EXPECT_TRUE(table.userFileError.isEmpty());
    EXPECT_EQ(table.materials.size(), BuiltInMaterials().size());
}

// One broken file and the exact complaint expected for it; name becomes the last part of the
// test's name, so it may hold only letters, digits and underscores.
struct BrokenCase {
    const char* name;
    QByteArray bytes;
    const char* says;  // after "Cannot read PATH: "
};
// Prints a case by its name in test listings and failures instead of dumping the bytes of the
// struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one UserFile already has.
class BrokenUserFile : public UserFile, public ::testing::WithParamInterface<BrokenCase> {};

// The entry is put into the list unchecked, so a case can pass something that is no object, such
// as 42, or two entries with a comma between them.
QByteArray WithEntry(const QByteArray& entry) {
    return R"({"format": "orbex-materials", "version": 1, "units": "in-lb", "materials": [)" + entry + "]}";
}
// A complete entry with one piece of its text swapped. Every occurrence of from is replaced, so it
// must be chosen to occur once; the header is added afterwards and stays untouched.
QByteArray Entry(const QByteArray& from, const QByteArray& to) {
    return WithEntry(
        QByteArray(R"({"id": "mine", "name": "Mine", "E": 29e6, "nu": 0.3, "strength": 36000, "density": 0.284})")
            .replace(from, to));
}

// The whole message is compared, path included. A file is taken as a whole or not at all: in the
// case "twice" the first entry is good by itself, yet it must not reach the table either.
TEST_P(BrokenUserFile, SaysWhatIsWrongAndKeepsTheBuiltInTable) {
    Write(GetParam().bytes);
    const MaterialTable table = LoadMaterials(path);
    EXPECT_EQ(table.userFileError, "Cannot read " + path + ": " + QString::fromUtf8(GetParam().says));
    // Stops on a difference in size, since the loop indexes both lists with the same i.
    ASSERT_EQ(table.materials.size(), BuiltInMaterials().size());
    for (std::size_t i = 0; i < table.materials.size(); ++i)
        EXPECT_EQ(table.materials[i].name, BuiltInMaterials()[i].name);
}
INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenUserFile,
    ::testing::Values(
        BrokenCase{"empty", "", "it is not valid JSON (illegal value at line 1)"},
        BrokenCase{"truncated", WithEntry("{\"id\": \"x\"").left(70),
                   "it is not valid JSON (unterminated string at line 1)"},
        BrokenCase{"a_list", "[]", "it is not a materials file (an object in braces { })"},
        BrokenCase{"other_format", R"({"format": "orbex-plate"})", "\"format\" must be \"orbex-materials\""},
        BrokenCase{"newer", R"({"format": "orbex-materials", "version": 2})",
                   "it was written for a newer version of Orbex (materials file version 2)"},
        BrokenCase{"no_units", R"({"format": "orbex-materials", "version": 1, "materials": []})",
                   "\"units\" must be \"in-lb\" (psi, lb/in^3) or \"si\" (MPa, kg/m^3)"},
        BrokenCase{"no_list", R"({"format": "orbex-materials", "version": 1, "units": "si"})",
                   "\"materials\" must be a list of materials in brackets [ ]"},
        BrokenCase{"not_an_object", WithEntry("42"), "material 1 is not an object in braces { }"},
        BrokenCase{"upper_case_id", Entry("\"mine\"", "\"Mine\""),
                   "material 1 \"Mine\": \"id\" must be text of lower-case letters, digits and -"},
        BrokenCase{"twice", WithEntry(R"({"id": "x", "name": "X", "E": 1, "nu": 0.3, "strength": 1, "density": 1},
                                          {"id": "x", "name": "Y", "E": 1, "nu": 0.3, "strength": 1, "density": 1})"),
                   "material 2 \"x\" is listed twice"},
        BrokenCase{"no_name", Entry("\"name\": \"Mine\",", ""), "material 1 \"mine\": \"name\" must be text"},
        BrokenCase{"negative_E", Entry("29e6", "-29e6"), "material 1 \"mine\": \"E\" must be a number > 0"},
        BrokenCase{"nu_one", Entry("0.3", "1"), "material 1 \"mine\": \"nu\" must be a number between 0 and 1"},
        BrokenCase{"strength_text", Entry("36000", "\"36 ksi\""),
                   "material 1 \"mine\": \"strength\" must be a number > 0"},
        BrokenCase{"no_density", Entry(", \"density\": 0.284", ""),
                   "material 1 \"mine\": \"density\" must be a number > 0"},
        // Figures a box or the design check could not hold, in psi or in MPa: they would reach the plate as
        // 0 or infinity ("Invalid Young's Modulus" with E shown as 0).
        BrokenCase{"E_beyond_a_float", Entry("29e6", "1e308"),
                   "material 1 \"mine\": \"E\" must be a number from 1.7e-36 to 3.4e+38 psi, which the program holds "
                   "in either units"},
        BrokenCase{"E_below_a_float", Entry("29e6", "1e-300"),
                   "material 1 \"mine\": \"E\" must be a number from 1.7e-36 to 3.4e+38 psi, which the program holds "
                   "in either units"},
        BrokenCase{"E_beyond_a_float_in_mpa",
                   WithEntry(R"({"id": "big", "name": "Big", "E": 1e37, "nu": 0.3, "strength": 1, "density": 1})")
                       .replace("in-lb", "si"),
                   "material 1 \"big\": \"E\" must be a number from 1.2e-38 to 2.3e+36 MPa, which the program holds "
                   "in either units"},
        BrokenCase{"nu_that_stores_as_0", Entry("0.3", "1e-300"),
                   "material 1 \"mine\": \"nu\" must be a number between 0 and 1, as a box holds it"},
        BrokenCase{"nu_that_stores_as_1", Entry("0.3", "0.99999999"),
                   "material 1 \"mine\": \"nu\" must be a number between 0 and 1, as a box holds it"},
        BrokenCase{"strength_below_a_double_in_mpa", Entry("36000", "1e-307"),
                   "material 1 \"mine\": \"strength\" must be a number from 3.2e-306 to 1.8e+308 psi, which the "
                   "program holds in either units"},
        BrokenCase{"density_beyond_a_double_in_kg_per_m3", Entry("0.284", "1e305"),
                   "material 1 \"mine\": \"density\" must be a number from 2.2e-308 to 6.5e+303 lb/in^3, which the "
                   "program holds in either units"},
        BrokenCase{"alpha_text", Entry("0.284", "0.284, \"alpha\": \"6.5e-6/F\""),
                   "material 1 \"mine\": \"alpha\" must be a number > 0"},
        BrokenCase{"alpha_negative", Entry("0.284", "0.284, \"alpha\": -1e-6"),
                   "material 1 \"mine\": \"alpha\" must be a number > 0"},
        BrokenCase{"alpha_below_a_float", Entry("0.284", "0.284, \"alpha\": 1e-40"),
                   "material 1 \"mine\": \"alpha\" must be a number from 1.2e-38 to 1.9e+38 1/°F, which the "
                   "program holds in either units"},
        BrokenCase{"kind", Entry("\"density\"", "\"strength_kind\": \"ultimate\", \"density\""),
                   "material 1 \"mine\": \"strength_kind\" must be \"yield\", \"proof\" or \"tensile\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a missing file, something at the path that cannot be read as a file is reported.
TEST_F(UserFile, AFolderInItsPlaceIsNamed) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("materials.json")));
    const MaterialTable table = LoadMaterials(path);
    EXPECT_EQ(table.userFileError, "Cannot read " + path + ": it is a folder, not a materials file");
    EXPECT_EQ(table.materials.size(), BuiltInMaterials().size());
}

// A pipe in the file's place, with nobody writing to it, would hold up the window's start and every
// --material for good: it is refused at once. Read in a child process, so that a read that waits fails the
// test instead of hanging it.
TEST_F(UserFile, APipeInItsPlaceIsRefusedWithoutWaiting) {
    // Opening a named pipe for reading normally blocks until some process opens it for writing,
    // and here none does.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // An unnamed pipe that carries the child's error text back; it must exist before the fork for
    // both processes to share it.
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray error = LoadMaterials(path).userFileError.toUtf8();
        // _exit ends the child at once. A normal return would run the rest of the tests a second
        // time and let the child's copy of dir delete the folder the parent still uses.
        _exit(write(answer[1], error.constData(), static_cast<std::size_t>(error.size())) == error.size() ? 0 : 1);
    }
    // While the parent held the writing end open, its read below could never see the end of the
    // data and would wait forever if the child had written nothing.
    close(answer[1]);
    int status = 0;
    bool done = false;
    // Polls up to 500 times, 10 ms apart, which makes the 5 s of the message. With WNOHANG waitpid
    // returns 0 while the child runs and its pid once it has ended.
    for (int waited = 0; waited < 500 && !done; ++waited) {
        done = waitpid(child, &status, WNOHANG) == child;
        if (!done) usleep(10000);
    }
    // Comes before the ASSERT, which leaves the test: a child still blocked on the pipe would
    // otherwise outlive it. The second waitpid collects the killed process.
    if (!done) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(done) << "reading the materials waited on the pipe for 5 s";
    char text[512] = {};
    // The child has ended by now, so its text is already waiting in the pipe and one read fetches
    // it, up to 511 bytes.
    const ssize_t n = read(answer[0], text, sizeof text - 1);
    close(answer[0]);
    // A failed read gives -1, which fromUtf8 would take as a request to measure the text itself;
    // it is turned into an empty text, which fails the comparison.
    EXPECT_EQ(QString::fromUtf8(text, n > 0 ? n : 0),
              "Cannot read " + path + ": it is not a regular file (a pipe or a device)");
}

}  // namespace
}  // namespace orbex
