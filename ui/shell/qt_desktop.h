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
    using ResultsOpener = std::function<void(PlateState&, const RadialResults&, UnitSystem, Desktop&, QWidget* parent)>;
    using DisplayOpener = std::function<void(PlateState&, const MeshResults&, UnitSystem, Desktop&, QWidget* parent)>;
    // Opens the design window without waiting for it; it lives as long as its parent does. follow mirrors
    // the results window's cursor in it.
    struct DesignWindow {
        QWidget* window = nullptr;
        std::function<void(float r)> follow;
    };
    using DesignOpener = std::function<DesignWindow(PlateState&, const DesignSource&, Desktop&, QWidget* parent)>;
    using ModesOpener = std::function<QWidget*(PlateState&, const ModesSource&, Desktop&, QWidget* parent)>;
    using DocumentSource = std::function<PlateDocument()>;

    // The settings, if any, keep the places of the windows, the help window's size and the folders of the
    // file dialogs between runs; they must outlive this.
    explicit QtDesktop(QSettings* settings = nullptr);
    ~QtDesktop() override;

    // The input window: parent of the result windows and the one that follows their state.
    void SetMainWindow(QWidget* window) { main_ = window; }
    void SetOpeners(ResultsOpener results, DisplayOpener display);
    void SetDesignOpener(DesignOpener design) { design_ = std::move(design); }
    // Opens the Natural Frequencies window without waiting for it; it lives as long as its parent does.
    void SetModesOpener(ModesOpener modes) { modes_ = std::move(modes); }
    // Where a thickness the design window found goes: the input window's box.
    void SetThicknessReceiver(std::function<void(float)> receiver) { thickness_ = std::move(receiver); }
    // Where Document() reads the plate file the input window shows.
    void SetDocumentSource(DocumentSource source) { document_ = std::move(source); }

    void ShowMessage(MessageLevel level, const QString& text) override;
    void SetBusy(bool busy) override;
    void Help(HelpCommand command) override;
    void ShowAbout() override;
    void OpenResults(PlateState& s, const RadialResults& results, UnitSystem units) override;
    void OpenDisplay(PlateState& s, const MeshResults& results, UnitSystem units) override;
    void FollowWindowState(Qt::WindowStates state) override;
    void OpenDesign(PlateState& s, const DesignSource& source) override;
    void OpenModes(PlateState& s, const ModesSource& source) override;
    void FollowCursor(float r) override;
    void UseThickness(float t) override;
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
    DesignOpener design_;
    QPointer<QWidget> designWindow_;
    ModesOpener modes_;
    QPointer<QWidget> modesWindow_;
    std::function<void(float)> followCursor_;
    std::function<void(float)> thickness_;
    DocumentSource document_;
    WindowPlaces places_;
    FileFolders folders_;
    std::unique_ptr<HelpViewer> help_;
    QPointer<AboutBox> about_;
    bool busy_ = false;
};

}  // namespace orbex
