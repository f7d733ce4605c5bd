#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "io/file_folders.h"
#include "ui/shell/desktop.h"
#include "ui/shell/window_places.h"

class QSettings;

namespace orbex {

class AboutBox;
class HelpViewer;

class QtDesktop final : public Desktop {
public:
    using ResultsOpener = std::function<void(PlateState&, const RadialResults&, UnitSystem, QWidget* parent)>;
    using DisplayOpener = std::function<void(PlateState&, const MeshResults&, UnitSystem, QWidget* parent)>;
    using DocumentSource = std::function<PlateDocument()>;

    // The settings, if any, keep the places of the windows, the help window's size and the folders of the
    // file dialogs between runs; they must outlive this.
    explicit QtDesktop(QSettings* settings = nullptr);
    ~QtDesktop() override;

    // The input window: parent of the result windows and the one that follows their state.
    void SetMainWindow(QWidget* window) { main_ = window; }
    void SetOpeners(ResultsOpener results, DisplayOpener display);
    // Where Document() reads the plate file the input window shows.
    void SetDocumentSource(DocumentSource source) { document_ = std::move(source); }

    void ShowMessage(MessageLevel level, const QString& text) override;
    void SetBusy(bool busy) override;
    void Help(HelpCommand command) override;
    void ShowAbout() override;
    void OpenResults(PlateState& s, const RadialResults& results, UnitSystem units) override;
    void OpenDisplay(PlateState& s, const MeshResults& results, UnitSystem units) override;
    void FollowWindowState(Qt::WindowStates state) override;
    bool RestorePlace(QWidget& window, const QString& kind) override { return places_.Restore(window, kind); }
    void KeepPlace(const QWidget& window, const QString& kind) override { places_.Keep(window, kind); }
    SaveChoice AskSaveChanges(const QString& name) override;
    QString AskOpenPath(const QString& folder) override;
    QString AskSavePath(const QString& suggested) override;
    QString AskExportPath(ExportKind kind, const QString& suggested) override;
    bool AskPrint(QPrinter& printer) override;
    void SetClipboardText(const QString& text) override;
    PlateDocument Document() const override { return document_ ? document_() : PlateDocument{}; }

private:
    QPointer<QWidget> main_;
    ResultsOpener results_;
    DisplayOpener display_;
    DocumentSource document_;
    WindowPlaces places_;
    FileFolders folders_;
    std::unique_ptr<HelpViewer> help_;
    QPointer<AboutBox> about_;
    bool busy_ = false;
};

}  // namespace orbex
