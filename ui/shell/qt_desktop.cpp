/*
 * Puts the program's messages, questions, file and print dialogs, help and about box on screen
 * through Qt widgets. A dialog takes the active modal widget, the active window or main_ as its
 * parent, so main_ is the fallback when no window of the program is active. File paths pass
 * through folders_, which proposes where a dialog starts and is told the path it ended with.
 * Result and display windows are opened by callbacks that SetOpeners must install first. The busy_
 * flag is shared state: several dialogs lift the wait cursor while they run and put it back
 * afterwards.
 */
#include "ui/shell/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

#include "ui/shell/about_box.h"
#include "ui/shell/help_viewer.h"

namespace orbex {
namespace {

const QString kPlateFilter = QStringLiteral("Orbex plates (*.orbex);;All files (*)");

}  // namespace

// places_, folders_ and the help viewer share the one settings pointer, so the settings must
// outlive this object.
QtDesktop::QtDesktop(QSettings* settings)
    : places_(settings), folders_(settings), help_(std::make_unique<HelpViewer>(*this, settings)) {}
// Defaulted here, where HelpViewer is a complete type, because the unique_ptr has to delete it.
QtDesktop::~QtDesktop() = default;

// Until this is called, OpenResults and OpenDisplay do nothing.
void QtDesktop::SetOpeners(ResultsOpener results, DisplayOpener display) {
    results_ = std::move(results);
    display_ = std::move(display);
}

void QtDesktop::ShowMessage(MessageLevel level, const QString& text) {
    const QMessageBox::Icon icon = level == MessageLevel::Error     ? QMessageBox::Critical
                                   : level == MessageLevel::Warning ? QMessageBox::Warning
                                                                    : QMessageBox::NoIcon;
    QWidget* parent =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    if (!parent) parent = main_;
    // The hourglass must not cover the box the user has to answer.
    const bool wasBusy = busy_;
    if (wasBusy) SetBusy(false);
    QMessageBox box(icon, QString::fromLatin1(kMessageTitle), text, QMessageBox::Ok, parent);
    box.exec();
    if (wasBusy) SetBusy(true);
}

void QtDesktop::SetBusy(bool busy) {
    // Qt stacks override cursors, and each one set needs its own restore. Ignoring a repeated
    // state keeps at most one on the stack from here: after SetBusy(true) twice, a single
    // SetBusy(false) brings the normal cursor back.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// On behalf of the window the user works in, so that the help opens beside it.
void QtDesktop::Help(HelpCommand command) {
    QWidget* opener =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    help_->Request(command, QString::fromLatin1(kHelpFile), opener ? opener : main_.data());
}

void QtDesktop::ShowAbout() {
    // Closing the box deletes it, so about_ has to read as null afterwards for the next call to
    // build a new one. While the box is open, the same one is brought to the front.
    if (!about_) {
        about_ = new AboutBox();
        about_->setAttribute(Qt::WA_DeleteOnClose);
        // The shortcut is a child of the box and the connection's context, so both end with it.
        auto* help = new QShortcut(QKeySequence::HelpContents, about_);
        QObject::connect(help, &QShortcut::activated, about_, [this] { Help(HelpCommand::Contents); });
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void QtDesktop::OpenResults(PlateState& s, const RadialResults& results, UnitSystem units) {
    if (results_) results_(s, results, units, main_);
}

void QtDesktop::OpenDisplay(PlateState& s, const MeshResults& results, UnitSystem units) {
    if (display_) display_(s, results, units, main_);
}

void QtDesktop::FollowWindowState(Qt::WindowStates state) {
    if (!main_) return;
    // Minimized is tested first because the flags can be combined: a maximized window that is
    // minimized carries both, and main_ must then minimize. Maximized alone leaves main_ as it is.
    if (state & Qt::WindowMinimized)
        main_->showMinimized();
    else if (!(state & Qt::WindowMaximized))
        main_->showNormal();
}

SaveChoice QtDesktop::AskSaveChanges(const QString& name) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kMessageTitle),
                    QStringLiteral("Do you want to save the changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, main_);
    box.setInformativeText(QStringLiteral("Your changes will be lost if you don't save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Escape counts as Cancel, and the return below maps every answer but Save and Discard to
    // Cancel, so dismissing the box never discards changes.
    box.setEscapeButton(QMessageBox::Cancel);
    const bool wasBusy = busy_;
    if (wasBusy) SetBusy(false);
    const int answer = box.exec();
    if (wasBusy) SetBusy(true);
    return answer == QMessageBox::Save      ? SaveChoice::Save
           : answer == QMessageBox::Discard ? SaveChoice::Discard
                                            : SaveChoice::Cancel;
}

QString QtDesktop::AskOpenPath(const QString& folder) {
    const QString path = QFileDialog::getOpenFileName(main_, QStringLiteral("Open Plate"),
                                                      folders_.StartFolder(FolderKind::Plate, folder), kPlateFilter);
    // A cancelled dialog gives an empty path, which reaches Remember too and tells the caller that
    // nothing was chosen.
    folders_.Remember(FolderKind::Plate, path);
    return path;
}

QString QtDesktop::AskSavePath(const QString& suggested) {
    const QString start = folders_.StartPath(FolderKind::Plate, suggested);
    QFileDialog dialog(main_, QStringLiteral("Save Plate As"), start, kPlateFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "lid" comes back as "lid.orbex".
    dialog.setDefaultSuffix(QStringLiteral("orbex"));
    dialog.selectFile(start);
    const QString path = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    folders_.Remember(FolderKind::Plate, path);
    return path;
}

namespace {

// The dialog over the window the user is working in: a result window, above the input window.
QWidget* DialogParent(QWidget* fallback) {
    // A modal widget goes first, since it blocks input to the windows beneath it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return fallback;
}

}  // namespace

QString QtDesktop::AskExportPath(ExportKind kind, const QString& suggested) {
    struct Type {
        const char* filter;
        const char* suffix;
    };
    const FolderKind folder = [kind] {
        switch (kind) {
            case ExportKind::Pdf: return FolderKind::Pdf;
            case ExportKind::Csv: return FolderKind::Csv;
            case ExportKind::Picture: break;
        }
        return FolderKind::Picture;
    }();
    const QString start = folders_.StartPath(folder, suggested);
    const auto [caption, types] = [kind]() -> std::pair<QString, QList<Type>> {
        switch (kind) {
            case ExportKind::Pdf: return {QStringLiteral("Export PDF"), {{"PDF documents (*.pdf)", "pdf"}}};
            case ExportKind::Csv: return {QStringLiteral("Export CSV"), {{"CSV tables (*.csv)", "csv"}}};
            case ExportKind::Picture:
                return {QStringLiteral("Save Graph"), {{"PNG images (*.png)", "png"}, {"SVG drawings (*.svg)", "svg"}}};
        }
        // Each ExportKind needs its case above: an empty type list would leave suffixOf without a
        // first entry to fall back on.
        return {};
    }();
    QStringList filters;
    for (const Type& t : types) filters << QString::fromLatin1(t.filter);
    QFileDialog dialog(DialogParent(main_), caption, start, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets the one of the type chosen.
    const QString suggestedSuffix = QFileInfo(start).suffix().toLower();
    // The suggested name picks the type: "graph.svg" selects the SVG filter, so the default suffix
    // set below becomes "svg". With an unlisted suffix the dialog keeps its own selection.
    for (const Type& t : types)
        if (suggestedSuffix == QLatin1String(t.suffix)) dialog.selectNameFilter(QString::fromLatin1(t.filter));
    const auto suffixOf = [types](const QString& filter) {
        for (const Type& t : types)
            if (filter == QLatin1String(t.filter)) return QString::fromLatin1(t.suffix);
        return QString::fromLatin1(types.first().suffix);
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    // Keeps the default suffix in step when the user switches type in the open dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    dialog.selectFile(start);
    const bool wasBusy = busy_;
    if (wasBusy) SetBusy(false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (wasBusy) SetBusy(true);
    // value(0) gives an empty string rather than failing when the list is empty.
    const QString path = accepted ? dialog.selectedFiles().value(0) : QString();
    folders_.Remember(folder, path);
    return path;
}

bool QtDesktop::AskPrint(QPrinter& printer) {
    QPrintDialog dialog(&printer, DialogParent(main_));
    // Printing to a file proposes the report's name in the print folder; the field is the dialog's own.
    if (printer.outputFileName().isEmpty())
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            const QFileInfo plate(Document().path);
            // Only the last suffix is replaced: "lid.v2.orbex" proposes "lid.v2.pdf" in the
            // plate's folder. A plate without a path proposes a bare "Untitled.pdf".
            const QString name = (plate.filePath().isEmpty() ? QStringLiteral("Untitled") : plate.completeBaseName()) +
                                 QStringLiteral(".pdf");
            file->setText(
                folders_.StartPath(FolderKind::Print, plate.filePath().isEmpty() ? name : plate.dir().filePath(name)));
        }
    const bool wasBusy = busy_;
    if (wasBusy) SetBusy(false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (wasBusy) SetBusy(true);
    // Only an accepted print to PDF has a file whose folder is worth keeping; printing on paper or
    // cancelling leaves the remembered print folder alone.
    if (accepted && printer.outputFormat() == QPrinter::PdfFormat)
        folders_.Remember(FolderKind::Print, printer.outputFileName());
    return accepted;
}

void QtDesktop::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace orbex
