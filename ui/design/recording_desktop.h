#pragma once
// A desktop that records instead of showing anything, so window tests never block: every seam of
// ui/shell/desktop.h and the companions' opener.

#include <QList>
#include <QPair>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <optional>

#include "ui/design/companions.h"
#include "ui/shell/desktop.h"

namespace orbex {

class RecordingDesktop final : public Desktop, public Companions {
public:
    enum class Window { Results, Display, Design, Modes };
    struct Opened {
        Window window;
        PlateState state;  // what the window would see as it opens
        UnitSystem units;
    };

    void ShowMessage(MessageLevel level, const QString& text) override { messages.append({level, text}); }
    void SetBusy(bool on) override {
        busy = on;
        busyChanges.append(on);
    }
    void Help(HelpCommand command) override { help.append(command); }
    void ShowAbout() override { ++aboutRequests; }
    void OpenResults(PlateState& s, const RadialResults& results, UnitSystem units) override {
        radial = results;
        Open(Window::Results, s, units);
    }
    void OpenDisplay(PlateState& s, const MeshResults& results, UnitSystem units) override {
        mesh = results;
        Open(Window::Display, s, units);
    }
    void FollowWindowState(Qt::WindowStates state) override { followed.append(state); }
    void OpenDesign(PlateState& s, const DesignSource& source) override {
        design = source;
        Open(Window::Design, s, source.units);
    }
    void OpenModes(PlateState& s, const ModesSource& source) override { Open(Window::Modes, s, source.units); }
    void FollowCursor(float r) override { cursors.append(r); }
    void UseThickness(float t) override { thicknesses.append(t); }
    // The scripted answers are used in order; once they run out, the question is cancelled.
    SaveChoice AskSaveChanges(const QString& name) override {
        questions.append(name);
        return saveChoices.isEmpty() ? SaveChoice::Cancel : saveChoices.takeFirst();
    }
    QString AskOpenPath(const QString& folder) override {
        openDialogs.append(folder);
        return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    }
    QString AskSavePath(const QString& suggested) override {
        saveDialogs.append(suggested);
        return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    }

    QString AskExportPath(ExportKind kind, const QString& suggested) override {
        exportDialogs.append({kind, suggested});
        return exportPaths.isEmpty() ? QString() : exportPaths.takeFirst();
    }
    // Prints into the PDF file printTo as a printer would, on the paper chosen in printPaper if any;
    // cancels when printTo is empty.
    bool AskPrint(QPrinter& printer) override {
        ++printDialogs;
        printPageSize = printer.pageLayout().pageSize();
        if (printTo.isEmpty()) return false;
        if (printPaper) printer.setPageSize(QPageSize(*printPaper));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    PlateDocument Document() const override { return document; }

    QList<QString> Texts() const {
        QList<QString> out;
        for (const auto& m : messages) out.append(m.second);
        return out;
    }

    QList<QPair<MessageLevel, QString>> messages;
    bool busy = false;
    QList<bool> busyChanges;
    QList<HelpCommand> help;
    int aboutRequests = 0;
    QList<Opened> opened;
    // What the last window to open was handed.
    RadialResults radial;
    MeshResults mesh;
    QList<Qt::WindowStates> followed;
    DesignSource design;       // what the last design window was opened on
    QList<float> cursors;      // the results window's cursor, each time it moved
    QList<float> thicknesses;  // the thicknesses the design window sent on
    // Answers for the plate-file questions and dialogs, and what they were asked with.
    QList<SaveChoice> saveChoices;
    QStringList openPaths, savePaths;
    QStringList questions, openDialogs, saveDialogs;
    // Answers for the export dialogs, and what they were asked with; the clipboard and the plate file.
    QStringList exportPaths;
    QList<QPair<ExportKind, QString>> exportDialogs;
    QString printTo;
    std::optional<QPageSize::PageSizeId> printPaper;
    int printDialogs = 0;
    QPageSize printPageSize;
    QString clipboard;
    PlateDocument document;
    // Optional: runs when a window would open, e.g. to build the real window in a test.
    std::function<void(Window, PlateState&)> onOpen;

private:
    void Open(Window w, PlateState& s, UnitSystem units) {
        opened.append({w, s, units});
        if (onOpen) onOpen(w, s);
    }
};

}  // namespace orbex
