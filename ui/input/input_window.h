#pragma once

#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <tuple>

#include "engine/classical/plate_state.h"
#include "io/materials.h"
#include "io/plate_file.h"
#include "io/recent_files.h"
#include "io/unit_choice.h"
#include "model/input_selection.h"
#include "model/input_model.h"
#include "model/unit_switch.h"
#include "ui/input/load_combination_dialog.h"
#include "ui/input/supports_dialog.h"
#include "ui/shell/desktop.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMimeData;
class QRadioButton;

namespace Ui {
class frmInputData;
}

namespace orbex {

// frmInputData, the main window: the plate description, its sketch, Calculate, and the plate file it
// shows. Every control carries its layout name as object name (findChild<QLineEdit*>("txtOD")).
class InputWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without a list of its own the window keeps the recent files, and the choice of units, for as long as
    // it lives.
    InputWindow(PlateState& plate, Desktop& desktop, QWidget* parent = nullptr);
    // recent: the program's list, kept in its settings.
    InputWindow(PlateState& plate, Desktop& desktop, RecentFiles& recent, QWidget* parent = nullptr);
    // units: the program's choice of units, kept in its settings, which the window starts in.
    InputWindow(PlateState& plate, Desktop& desktop, RecentFiles& recent, UnitChoice& units, QWidget* parent = nullptr);
    ~InputWindow() override;

    QRadioButton* optionButton(Option o) const { return options_[static_cast<int>(o)]; }

    // The box texts as the input model reads them, and back.
    InputTexts Texts() const;
    void SetTexts(const InputTexts& texts);

    // Opens the plate file at path once unsaved changes are saved or given up; a file that cannot be
    // read is reported and changes nothing. False when nothing was opened.
    bool OpenFile(const QString& path);
    // The plate file the window shows (absolute), or empty for a plate not yet saved.
    const QString& filePath() const { return filePath_; }
    bool modified() const { return modified_; }
    // The system the boxes and every window opened from them are in.
    UnitSystem units() const { return unitSwitch_.units(); }
    // Units > Inch-pound or SI: converts the boxes to the same plate in units and remembers the choice.
    void ChooseUnits(UnitSystem units);
    // A change the plate file would keep: a box typed in, a selection.
    void MarkModified();

    // The materials of the Material menu: the built-in ones until the program hands its table over.
    void SetMaterials(MaterialTable table);
    const MaterialTable& materials() const { return materials_; }
    // Fills E and nu from the material, and the strength and density of the design check.
    void ChooseMaterial(const Material& material);
    // The material chosen for the plate: its id, and its name as the menu shows it (empty: none).
    const std::string& materialId() const { return materialId_; }
    QString MaterialName() const;
    // A thickness the design window found: into the thickness box, as a change to the plate.
    void UseThickness(float t);
    // Loads > Load Combination...: every load of the plate, load 1 the load panel's (or a temperature
    // difference in its place), and the α box; setting them is a change to the plate.
    void OpenLoadCombination();
    LoadList Loads() const;
    void SetLoads(const LoadList& list);
    // Plate Type > Large Deflection...: the dialog, and what it chose (nullopt: off), a change to the plate.
    void OpenLargeDeflection();
    void SetLargeDeflection(const std::optional<InPlaneSetting>& setting);
    // Plate Type > Supports...: the springs and the foundation, and setting them, a change to the plate.
    void OpenSupports();
    const SupportTexts& Supports() const { return supports_; }
    void SetSupports(const SupportTexts& supports);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputWindow(PlateState& plate, Desktop& desktop, RecentFiles* recent, UnitChoice* units, QWidget* parent);
    void BuildControls();
    void WireOptions();
    void WireCommands();
    void WireFile();
    void StartUp();

    // The selection model decides; the controls show what it holds.
    void ShowSelection();
    // The unit labels and the Units menu, for the system the boxes are in.
    void ShowUnits();
    void ShowAccessibleNames();  // of the boxes, from their labels and units
    void SetInputEnabled(bool enabled);
    // The boxes now hold a plate in units, as typed there.
    void TakeUnits(UnitSystem units);
    // Runs a selection change and marks the plate modified when the selection is not what it was.
    template <class Change>
    void ChangeSelection(Change change);
    void Calculate();

    void NewPlate();
    void OpenPlate();
    // Reads the file whole and shows it, or reports why not and changes nothing.
    bool Load(const QString& path);
    bool Save();
    bool SaveAs();
    bool SaveTo(const QString& path);
    // True when there are no unsaved changes, or they were saved or given up.
    bool MayDiscardChanges();
    void Show(const PlateFile& file, const QString& path);
    void ShowCaption();
    void ShowRecentFiles();
    void ShowMaterials();                          // the menu from the table
    void ShowMaterialCheck();                      // the check mark on the chosen material
    QString MaterialTip(const Material& m) const;  // its figures in the boxes' units
    QString DocumentName() const;
    QString StartFolder() const;
    // The one local file of a drag, or empty.
    static QString DroppedFile(const QMimeData* mime);

    PlateState& plate_;
    Desktop& desktop_;
    std::unique_ptr<RecentFiles> ownRecent_;
    RecentFiles& recent_;
    std::unique_ptr<UnitChoice> ownUnits_;
    UnitChoice& unitChoice_;
    UnitSwitch unitSwitch_;
    std::unique_ptr<Ui::frmInputData> ui_;
    InputSelection selection_;
    std::array<QRadioButton*, kOptionCount> options_{};
    std::array<QLineEdit*, 8> boxes_{};
    std::array<QAction*, RecentFiles::kCount> recentActions_{};
    QAction* recentSeparator_ = nullptr;
    MaterialTable materials_;
    std::string materialId_;  // the chosen material, kept with the plate file
    QActionGroup* materialActions_ = nullptr;

    QRect eBox_, eLabel_, vBox_, vLabel_;  // where the form puts txtE, lblE, txtv and lblv
    QString caption_;                      // the window's own caption, which the file name goes before
    QString filePath_;                     // the plate file shown, or empty
    QJsonObject kept_;                     // the file as read, for the keys this version does not know
    bool modified_ = false;
    // Calculate rewrites the boxes for display; a save writes them as typed. Per box (in the order of
    // boxes_), the text Calculate showed and the one it replaced, until the box is typed in.
    struct Rewritten {
        std::string typed, shown;
        bool active = false;
    };
    std::array<Rewritten, 8> rewritten_{};
    // The boxes as the user typed them: where a box still shows Calculate's rewrite, the text before it.
    InputTexts TypedTexts() const;
    QPointer<QWidget> focusBeforeResults_;

    // The loads beyond the load panel's and the α text, which the Load Combination dialog edits; the panel
    // says they are there, and is off while a temperature difference is load 1.
    void ShowLoadPanel();
    void LeaveTemperatureFirst();  // a load option chosen: the temperature difference becomes load 2
    std::vector<LoadTexts> furtherLoads_;
    std::string alphaText_;
    float materialAlpha_ = 0;  // the chosen material's, in the boxes' units: what an empty alpha box stands for
    QLabel *lblFurtherLoads_ = nullptr, *lblThermalFirst_ = nullptr;

    // The support boxes, which the Supports dialog edits; a line beside Calculate says they are there, and a
    // foundation widens the edge pairs the options offer.
    void BuildSupportsLine();
    void TakeSupports(const SupportTexts& supports);
    SupportTexts supports_;
    QLabel* lblSupports_ = nullptr;
};

template <class Change>
void InputWindow::ChangeSelection(Change change) {
    const auto codes = [this] {
        return std::tuple(plate_.PlateType, plate_.InnerEdge, plate_.OuterEdge, plate_.LoadType);
    };
    const auto before = codes();
    change();
    ShowSelection();
    if (codes() != before) MarkModified();
}

}  // namespace orbex
