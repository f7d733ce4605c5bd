#pragma once
// What the tests of --batch and --sweep share: whole runs, files of lines, and the recorded plates.

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace orbex::cli::testing {

inline CliResult Cli(const QStringList& args) { return RunCli(QStringList{"orbex-cli"} + args); }

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// The lines of text, without their newlines; text must end with one.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline QJsonObject ParseObject(const std::string& json) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

inline std::string Compact(const QJsonObject& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

// The plates of the golden outputs (cli/tests/golden/cases.txt): each one's options without its read-outs
// (--at, --xy).
struct RecordedPlate {
    std::string name;
    QStringList options;
};
inline std::vector<RecordedPlate> RecordedPlates() {
    std::vector<RecordedPlate> plates;
    std::istringstream lines(Slurp(std::string(ORBEX_GOLDEN_DIR) + "/cases.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        RecordedPlate plate;
        if (!(words >> plate.name)) continue;
        for (std::string w; words >> std::quoted(w);) {
            if (w == "--at" || w == "--xy") {
                words >> std::quoted(w);
                continue;
            }
            plate.options << QString::fromStdString(w);
        }
        plates.push_back(plate);
    }
    return plates;
}

}  // namespace orbex::cli::testing
