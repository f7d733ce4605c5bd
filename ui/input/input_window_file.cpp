// The input window's File menu: the plate file it shows, New, Open..., Save, Save As..., the recent files, the
// caption, and a plate file dropped on the window.
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "ui/input/input_window.h"
#include "ui_input_window.h"

namespace orbex {

void InputWindow::MarkModified() {
    if (modified_) return;
    modified_ = true;
    ShowCaption();
}

QString InputWindow::DocumentName() const {
    return filePath_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(filePath_).fileName();
}

void InputWindow::ShowCaption() {
    if (filePath_.isEmpty() && !modified_)
        setWindowTitle(caption_);
    else
        setWindowTitle(DocumentName() + (modified_ ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") +
                       caption_);
}

void InputWindow::ShowRecentFiles() {
    const QStringList files = recent_.Files();
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        QAction* action = recentActions_[i];
        action->setVisible(i < files.size());
        if (i >= files.size()) continue;
        QString shown = QDir::toNativeSeparators(files[i]);
        if (shown.size() > 60) shown = shown.left(20) + QStringLiteral("...") + shown.right(37);
        action->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1), shown.replace(QLatin1Char('&'), "&&")));
        action->setData(files[i]);
    }
    recentSeparator_->setVisible(!files.isEmpty());
}

// The plate file's folder: the dialogs start there unless one of their kind was used elsewhere since.
QString InputWindow::StartFolder() const {
    return filePath_.isEmpty() ? QString() : QFileInfo(filePath_).absolutePath();
}

bool InputWindow::MayDiscardChanges() {
    if (!modified_) return true;
    switch (desktop_.AskSaveChanges(DocumentName())) {
        case SaveChoice::Save: return Save();
        case SaveChoice::Discard: return true;
        case SaveChoice::Cancel: break;
    }
    return false;
}

void InputWindow::NewPlate() {
    if (!MayDiscardChanges()) return;
    selection_.StartUp();
    TakeUnits(unitChoice_.Get());
    ShowSelection();
    SetTexts(StartTexts(units()));
    plate_.design = {};
    materialAlpha_ = 0;
    plate_.largeDeflection.reset();
    plate_.vibration = {};
    materialId_.clear();
    ShowMaterialCheck();
    filePath_.clear();
    kept_ = {};
    rewritten_ = {};
    modified_ = false;
    ShowCaption();
}

void InputWindow::OpenPlate() {
    if (!MayDiscardChanges()) return;
    const QString path = desktop_.AskOpenPath(StartFolder());
    if (!path.isEmpty()) Load(path);
}

bool InputWindow::OpenFile(const QString& path) { return MayDiscardChanges() && Load(path); }

bool InputWindow::Load(const QString& path) {
    const PlateRead read = ReadPlateFile(path);
    if (!read.plate) {
        if (!QFileInfo::exists(path)) recent_.Remove(path);
        desktop_.ShowMessage(MessageLevel::Error, read.error);
        return false;
    }
    Show(*read.plate, path);
    return true;
}

void InputWindow::Show(const PlateFile& file, const QString& path) {
    // Before the edges: a foundation allows pairs the options otherwise refuse.
    selection_.SetFoundation(!SupportOff(file.boxes.txtFoundation));
    selection_.Restore(file.plate, file.inner, file.outer, file.load);
    // The window switches to the file's units: its texts are shown as typed, never converted.
    TakeUnits(file.units);
    ShowSelection();
    SetTexts(file.boxes);
    plate_.design = file.design;
    const Material* material = FindMaterial(materials_, file.material);
    materialAlpha_ =
        material ? AsStored(Convert(material->alpha, Dimension::PerTemperature, UnitSystem::InchPound, file.units)) : 0;
    plate_.largeDeflection = file.largeDeflection;
    plate_.vibration = {file.modes, file.addedMass};
    materialId_ = file.material;
    ShowMaterialCheck();
    kept_ = file.kept;
    rewritten_ = {};
    filePath_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    recent_.Add(filePath_);
    ShowRecentFiles();
    ShowCaption();
}

bool InputWindow::Save() { return filePath_.isEmpty() ? SaveAs() : SaveTo(filePath_); }

bool InputWindow::SaveAs() {
    const QString suggested =
        filePath_.isEmpty() ? QDir(StartFolder()).filePath(QStringLiteral("plate.orbex")) : filePath_;
    const QString path = desktop_.AskSavePath(suggested);
    return !path.isEmpty() && SaveTo(path);
}

bool InputWindow::SaveTo(const QString& path) {
    plate_.alpha = materialAlpha_;  // a temperature difference without a typed alpha is saved with the material's
    if (const auto error = SavePlateFile(path, DescribePlate(plate_, TypedTexts(), kept_, units(), materialId_))) {
        desktop_.ShowMessage(MessageLevel::Error, *error);
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    recent_.Add(filePath_);
    ShowRecentFiles();
    ShowCaption();
    return true;
}

QString InputWindow::DroppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().constFirst().isLocalFile()) return {};
    return mime->urls().constFirst().toLocalFile();
}

void InputWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void InputWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // After the drop has finished, so that a question or a message does not hold up the dragging program.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
}

// A file dropped on a box opens like one dropped anywhere else; dragged text still goes into the box.
bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (DroppedFile(drop->mimeData()).isEmpty()) return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::Drop)
        dropEvent(drop);
    else
        drop->acceptProposedAction();
    return true;
}

}  // namespace orbex
