// orbex-cli --report: the result windows' report, drawn without a window.
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/cli_run.h"
#include "engine/check/independent_check.h"
#include "ui/design/design_report.h"
#include "ui/display/opening_view.h"
#include "ui/modes/modes_report.h"
#include "ui/report/large_report.h"
#include "ui/report/plate_report.h"

namespace orbex::cli {

bool ReportAvailable() { return true; }

std::optional<int> HandOver(const Parsed&) { return std::nullopt; }

namespace {

// Qt's drawing wants a runtime folder of the user's own (XDG_RUNTIME_DIR, mode 0700) and warns on stderr,
// twice, where there is none: under cron, or as root. Without a usable one the run makes a private folder,
// removed at exit, so that a script sees nothing on stderr but the run's own messages.
std::string privateRuntime;

void RemovePrivateRuntime() {
    std::error_code ignored;
    std::filesystem::remove_all(privateRuntime, ignored);
}

bool UsableRuntimeFolder(const char* path) {
    if (!path || !*path) return false;
    struct stat st {};
    if (::stat(path, &st) != 0) return true;  // Qt makes it, with the mode it needs
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
}

void EnsureRuntimeFolder() {
    if (UsableRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"))) return;
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) temp = "/tmp";  // TMPDIR names no folder
    std::string folder = (temp / "orbex-cli-runtime.XXXXXX").string();
    if (!::mkdtemp(folder.data())) return;  // Qt's default then, and its warning
    privateRuntime = folder;
    std::atexit(RemovePrivateRuntime);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    // Single-dash words are options too, and a value may follow an '='.
    bool report = false;
    for (int i = 1; i < argc; ++i)
        for (const char* name : {"--report", "-report"})
            if (std::strncmp(argv[i], name, std::strlen(name)) == 0 &&
                (argv[i][std::strlen(name)] == '\0' || argv[i][std::strlen(name)] == '='))
                report = true;
    if (!report) return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureRuntimeFolder();
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<QString> WriteReport(const Solution& solution, const QString& path, const QString& plateFile,
                                   const QString& materialsFile) {
    // The messages in the order the windows show them; the command line logged them so.
    ReportSource source;
    source.units = solution.units;
    source.plateFile = QFileInfo(plateFile).fileName();
    source.messages = solution.log.entries;
    source.check = solution.calc.check;
    const PlateState& s = solution.plate;
    // The material by the name the Material menu gives it; its id when the table no longer has it.
    QString material;
    if (solution.designGiven && !solution.material.empty()) {
        const MaterialTable materials = LoadMaterials(materialsFile);
        const Material* m = FindMaterial(materials, solution.material);
        material = QString::fromStdString(m ? m->name : solution.material);
    }
    if (solution.calc.radial) {
        std::vector<double> radii;
        for (const ResultPoint& p : solution.calc.at) radii.push_back(p.r);
        AddLargeDeflectionReport(source, s, *solution.calc.radial, radii);
    }
    AddStressReport(source, s,
                    DesignSource{solution.calc.radial ? &*solution.calc.radial : nullptr,
                                 solution.calc.mesh ? &*solution.calc.mesh : nullptr, solution.units},
                    material);
    // The modes asked for, as the window's report lists them for a plate file that asks for them.
    if (solution.calc.modes) {
        PlateState withModes = s;
        withModes.vibration = {static_cast<int>(solution.calc.modes->modes.size()), solution.addedMass};
        AddModesReport(source, withModes, false);
    }
    if (solution.calc.radial) {
        // The results window always checks; so does its report, and warns when the check asks for it.
        if (!source.check) {
            source.check = CheckIndependently(s, *solution.calc.radial, solution.calc.at);
            if (CheckWarningDue(*source.check))
                source.messages.push_back(
                    {MessageLevel::Warning, CheckWarning(*source.check, UnitLabel(Dimension::Length, solution.units))});
        }
        return WriteReportPdf(path, RadialReport(s, *solution.calc.radial, source, solution.calc.at));
    }
    if (solution.calc.mesh)
        return WriteReportPdf(
            path, MeshReport(s, *solution.calc.mesh, OpeningMeshView(*solution.calc.mesh, solution.units), source));
    return std::nullopt;
}

}  // namespace orbex::cli
