// The printed output of a set of plates, byte for byte: scripts read it, so a change must be on purpose.
// cases.txt holds one plate per line (a name, then the options, "quoted" where one holds blanks); NAME.json,
// NAME.csv and, where the run writes to stderr, NAME.err hold what it printed. ORBEX_UPDATE_GOLDEN=1 rewrites
// them.
#include <gtest/gtest.h>

#include <QStringList>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace orbex::cli {
namespace {

const std::string kDir = ORBEX_GOLDEN_DIR;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GoldenCase {
    std::string name;
    QStringList args;
};

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;
    std::istringstream lines(Slurp(kDir + "/cases.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        GoldenCase c;
        words >> c.name;
        c.args << "orbex-cli";
        for (std::string w; words >> std::quoted(w);) c.args << QString::fromStdString(w);
        if (!c.name.empty()) cases.push_back(c);
    }
    return cases;
}

void Expect(const std::string& file, const std::string& printed) {
    if (std::getenv("ORBEX_UPDATE_GOLDEN")) {
        if (printed.empty()) {
            std::remove(file.c_str());
        } else {
            std::ofstream(file, std::ios::binary) << printed;
        }
        return;
    }
    EXPECT_EQ(printed, Slurp(file)) << file;
}

TEST(GoldenOutput, EveryPlatePrintsAsRecorded) {
    const std::vector<GoldenCase> cases = Cases();
    ASSERT_GE(cases.size(), 15u);
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The built-in materials alone, whatever the user running the tests keeps in his own file.
        const CliResult json = RunCli(c.args, QString());
        Expect(kDir + "/" + c.name + ".json", json.out);
        Expect(kDir + "/" + c.name + ".err", json.err);
        const CliResult csv = RunCli(QStringList(c.args) << "--csv", QString());
        Expect(kDir + "/" + c.name + ".csv", csv.out);
    }
}

}  // namespace
}  // namespace orbex::cli
