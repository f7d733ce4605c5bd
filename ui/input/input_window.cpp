#include "ui/input/input_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

#include "engine/number_format.h"
#include "model/material.h"
#include "model/plate_words.h"
#include "ui/input/large_deflection_dialog.h"
#include "ui/input/plate_sketch.h"
#include "ui/input/program_icon.h"
#include "ui_input_window.h"
#include "ui/shell/colours.h"
#include "ui/shell/fonts.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

const QString kPlace = QStringLiteral("input");

QString FromModel(const std::string& text) { return QString::fromStdString(text); }
// QString's std::string conversions use UTF-8 in both directions, so a non-ASCII character typed
// in a box survives the trip to the model and back.
std::string ToModel(const QLineEdit* box) { return box->text().toStdString(); }

// Shows each message with the boxes already rewritten, as the texts stand at that moment.
class WindowMessages final : public MessageSink {
public:
    WindowMessages(Desktop& desktop, const InputTexts& texts, std::function<void(const InputTexts&)> show)
        : desktop_(desktop), texts_(texts), show_(std::move(show)) {}
    void Show(MessageLevel level, const std::string& text) override {
        show_(texts_);
        desktop_.ShowMessage(level, FromModel(text));
    }

private:
    Desktop& desktop_;
    // A reference, not a copy: the calculation rewrites this same object while it runs, and show_
    // must receive what it holds by then. The texts must outlive the sink.
    const InputTexts& texts_;
    std::function<void(const InputTexts&)> show_;
};

}  // namespace

InputWindow::InputWindow(PlateState& plate, Desktop& desktop, QWidget* parent)
    : InputWindow(plate, desktop, nullptr, nullptr, parent) {}

InputWindow::InputWindow(PlateState& plate, Desktop& desktop, RecentFiles& recent, QWidget* parent)
    : InputWindow(plate, desktop, &recent, nullptr, parent) {}

InputWindow::InputWindow(PlateState& plate, Desktop& desktop, RecentFiles& recent, UnitChoice& units, QWidget* parent)
    : InputWindow(plate, desktop, &recent, &units, parent) {}

// The public constructors end up here, with null for whatever the caller does not share; the
// window then owns a private RecentFiles or UnitChoice. Members initialise in declaration order,
// so ownRecent_ must be declared before recent_, and ownUnits_ before unitChoice_, or the
// references would bind through pointers not yet set.
InputWindow::InputWindow(PlateState& plate, Desktop& desktop, RecentFiles* recent, UnitChoice* units, QWidget* parent)
    : QMainWindow(parent),
      plate_(plate),
      desktop_(desktop),
      ownRecent_(recent ? nullptr : std::make_unique<RecentFiles>()),
      recent_(recent ? *recent : *ownRecent_),
      ownUnits_(units ? nullptr : std::make_unique<UnitChoice>()),
      unitChoice_(units ? *units : *ownUnits_),
      ui_(std::make_unique<Ui::frmInputData>()),
      selection_(plate),
      materials_{BuiltInMaterials(), {}} {
    // The order matters. BuildControls creates the widgets and fills options_ and boxes_, which
    // the Wire methods loop over, and StartUp shows its first state through all of them.
    BuildControls();
    WireOptions();
    WireCommands();
    WireFile();
    StartUp();
}

// Defined here, where ui_input_window.h makes Ui::frmInputData a complete type, as unique_ptr
// needs in order to delete ui_.
InputWindow::~InputWindow() = default;

void InputWindow::BuildControls() {
    ui_->setupUi(this);
    setWindowIcon(ProgramIcon());
    setFont(DefaultUiFont());
    // Menus keep the regular face of the desktop's menus.
    const QFont menuFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25);
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->menubar), static_cast<QWidget*>(ui_->File), static_cast<QWidget*>(ui_->PlateType),
          static_cast<QWidget*>(ui_->Units), static_cast<QWidget*>(ui_->Material), static_cast<QWidget*>(ui_->Help)})
        w->setFont(menuFont);
    ui_->lblv->setFont(UiFont(QStringLiteral("Symbol"), 8.25, true));
    // &Loads, after &Material: the loads beside the load panel's, and a line in the window that says they are there.
    auto* loads = new QMenu(QStringLiteral("&Loads"), ui_->menubar);
    loads->setObjectName(QStringLiteral("Loads"));
    loads->setFont(menuFont);
    ui_->menubar->insertMenu(ui_->Help->menuAction(), loads);
    QAction* combination = loads->addAction(QStringLiteral("Load &Combination..."));
    combination->setObjectName(QStringLiteral("LoadCombination"));
    combination->setStatusTip(QStringLiteral("Further loads on the plate, acting with the load panel's"));
    connect(combination, &QAction::triggered, this, &InputWindow::OpenLoadCombination);
    lblFurtherLoads_ = new QLabel(ui_->pnlCalc);
    lblFurtherLoads_->setObjectName(QStringLiteral("lblFurtherLoads"));
    // Beside Close, under the load panel.
    const int besideClose = ui_->cmdCancel->geometry().right() + 12;
    lblFurtherLoads_->setGeometry(besideClose, 4, ui_->pnlCalc->width() - besideClose - 5, ui_->pnlCalc->height() - 8);
    lblFurtherLoads_->setWordWrap(true);
    lblFurtherLoads_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblThermalFirst_ = new QLabel(QStringLiteral("Load 1, in the Loads menu"), ui_->pnlLoadData);
    lblThermalFirst_->setObjectName(QStringLiteral("lblThermalFirst"));
    lblThermalFirst_->setGeometry(ui_->lblLoad->x(), ui_->lblp->y(), ui_->pnlLoadData->width() - 2 * ui_->lblLoad->x(),
                                  ui_->lblp->height());
    lblThermalFirst_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    lblThermalFirst_->setToolTip(
        QStringLiteral("A temperature difference is load 1: Loads > Load Combination... edits it. "
                       "ΔT is the lower face's temperature less the upper face's."));

    BuildSupportsLine();
    UsePanelColour(*this);

    // The client area holds the panels (7455 x 5415 twips) below the menu bar, and never changes.
    ui_->centralwidget->setFixedSize(ui_->pnlLoadType->width(), ui_->pnlCalc->geometry().bottom() + 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();  // the fixed size is needed before the window centres itself

    // The sketch takes no keys: a Tab stop on it would be one the user cannot see.
    ui_->Picture1->setFocusPolicy(Qt::NoFocus);
    ui_->Picture1->setAccessibleName(QStringLiteral("Plate sketch"));
    // The sketch shows the load acting the way the load box's number says, as it is typed.
    ui_->Picture1->SetDraw([this](DrawingSurface& box) {
        PlateState shown = plate_;
        LoadValue(shown) = AsStored(ReadNumber(ToModel(ui_->txtLoad)));
        ShowSupports(shown, supports_);
        DrawSketch(box, shown);
    });

    options_ = {ui_->optISimple,       ui_->optIFixed,       ui_->optIGuided,         ui_->optIFree,
                ui_->optOSimple,       ui_->optOFixed,       ui_->optOGuided,         ui_->optOFree,
                ui_->optLineLoad,      ui_->optConstUniform, ui_->optLinearUniform,   ui_->optParabolicUniform,
                ui_->optMom,           ui_->optSlope,        ui_->optVertDeformation, ui_->optCentralPress,
                ui_->optEccentricPress};
    boxes_ = {ui_->txtOD, ui_->txtID, ui_->txtThick, ui_->txtE, ui_->txtv, ui_->txtro, ui_->txtLoad, ui_->txtpVal};
    // Each box's label is its buddy; the name a screen reader says adds what the symbol stands for.
    const std::pair<QLabel*, QLineEdit*> buddies[] = {
        {ui_->lblOD, ui_->txtOD}, {ui_->lblID, ui_->txtID}, {ui_->lblThick, ui_->txtThick}, {ui_->lblE, ui_->txtE},
        {ui_->lblv, ui_->txtv},   {ui_->lblro, ui_->txtro}, {ui_->lblLoad, ui_->txtLoad},   {ui_->lblp, ui_->txtpVal}};
    for (const auto& [label, box] : buddies) label->setBuddy(box);
    eBox_ = ui_->txtE->geometry();
    eLabel_ = ui_->lblE->geometry();
    vBox_ = ui_->txtv->geometry();
    vLabel_ = ui_->lblv->geometry();
    caption_ = windowTitle();
}

void InputWindow::WireOptions() {
    for (int i = 0; i < kOptionCount; ++i) {
        const Option o = static_cast<Option>(i);
        // clicked also comes from the keyboard (arrows, space) and from a click on the selected option.
        connect(options_[i], &QRadioButton::clicked, this, [this, o] {
            if (GroupOf(o) == OptionGroup::Load) LeaveTemperatureFirst();
            ChangeSelection([&] { selection_.Select(o); });
        });
    }
    selection_.redraw = [this] { ui_->Picture1->update(); };

    auto* plateTypes = new QActionGroup(this);
    plateTypes->addAction(ui_->Annular);
    plateTypes->addAction(ui_->Solid);
    connect(ui_->Annular, &QAction::triggered, this, [this] { ChangeSelection([&] { selection_.ChooseAnnular(); }); });
    connect(ui_->Solid, &QAction::triggered, this, [this] { ChangeSelection([&] { selection_.ChooseSolid(); }); });
    ui_->PlateType->addSeparator();
    QAction* large = ui_->PlateType->addAction(QStringLiteral("&Large Deflection..."));
    large->setObjectName(QStringLiteral("LargeDeflection"));
    large->setStatusTip(
        QStringLiteral("Solve the plate by large-deflection theory too, for deflections beyond "
                       "half the thickness"));
    connect(large, &QAction::triggered, this, &InputWindow::OpenLargeDeflection);
    QAction* supports = ui_->PlateType->addAction(QStringLiteral("S&upports..."));
    supports->setObjectName(QStringLiteral("Supports"));
    supports->setStatusTip(QStringLiteral("Rotational springs on simply supported edges, an elastic foundation"));
    connect(supports, &QAction::triggered, this, &InputWindow::OpenSupports);

    auto* unitSystems = new QActionGroup(this);
    unitSystems->addAction(ui_->InchPound);
    unitSystems->addAction(ui_->SI);
    connect(ui_->InchPound, &QAction::triggered, this, [this] { ChooseUnits(UnitSystem::InchPound); });
    connect(ui_->SI, &QAction::triggered, this, [this] { ChooseUnits(UnitSystem::SI); });
}

void InputWindow::WireCommands() {
    connect(ui_->cmdCalc, &QPushButton::clicked, this, &InputWindow::Calculate);
    for (QLineEdit* box :
         {ui_->txtOD, ui_->txtID, ui_->txtThick, ui_->txtE, ui_->txtv, ui_->txtro, ui_->txtLoad, ui_->txtpVal})
        connect(box, &QLineEdit::returnPressed, ui_->cmdCalc, &QPushButton::click);
    connect(ui_->txtLoad, &QLineEdit::textChanged, ui_->Picture1, qOverload<>(&QWidget::update));
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ui_->cmdCancel, &QPushButton::click);

    // E or nu typed over a material's no longer describe it: the check mark goes, the design inputs stay.
    for (QLineEdit* box : {ui_->txtE, ui_->txtv})
        connect(box, &QLineEdit::textEdited, this, [this] {
            materialId_.clear();
            ShowMaterialCheck();
        });
    ui_->Hlpcontents->setShortcut(QKeySequence::HelpContents);
    connect(ui_->Hlpcontents, &QAction::triggered, this, [this] { desktop_.Help(HelpCommand::Contents); });
    connect(ui_->SearchHelp, &QAction::triggered, this, [this] { desktop_.Help(HelpCommand::PartialKey); });
    connect(ui_->abt, &QAction::triggered, this, [this] { desktop_.ShowAbout(); });
}

void InputWindow::WireFile() {
    connect(ui_->FileNew, &QAction::triggered, this, &InputWindow::NewPlate);
    connect(ui_->FileOpen, &QAction::triggered, this, &InputWindow::OpenPlate);
    connect(ui_->FileSave, &QAction::triggered, this, &InputWindow::Save);
    connect(ui_->FileSaveAs, &QAction::triggered, this, &InputWindow::SaveAs);
    connect(ui_->FileQuit, &QAction::triggered, this, [this] {
        // Quit ends the program, About box and all, once the plate may go.
        if (close()) QApplication::closeAllWindows();
    });
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        recentActions_[i] = new QAction(this);
        recentActions_[i]->setObjectName(QStringLiteral("FileRecent%1").arg(i + 1));
        connect(recentActions_[i], &QAction::triggered, this,
                [this, i] { OpenFile(recentActions_[i]->data().toString()); });
    }
    ui_->File->insertActions(ui_->FileQuit, {recentActions_.begin(), recentActions_.end()});
    recentSeparator_ = ui_->File->insertSeparator(ui_->FileQuit);
    // Another running Orbex may have added files since.
    connect(ui_->File, &QMenu::aboutToShow, this, &InputWindow::ShowRecentFiles);
    ShowRecentFiles();

    // Typing is a change; Calculate's rewrite of the boxes is not (setText sends no textEdited). What is
    // typed is what a save writes.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        connect(boxes_[i], &QLineEdit::textEdited, this, &InputWindow::MarkModified);
        connect(boxes_[i], &QLineEdit::textEdited, this, [this, i] { rewritten_[i].active = false; });
        boxes_[i]->installEventFilter(this);
    }
    setAcceptDrops(true);
}

void InputWindow::StartUp() {
    ShowMaterials();
    selection_.StartUp();
    TakeUnits(unitChoice_.Get());
    ShowSelection();
    SetTexts(StartTexts(units()));
    ShowCaption();
    if (!desktop_.RestorePlace(*this, kPlace)) CenterForm(*this);
    // Typing starts in the first box.
    ui_->txtOD->setFocus(Qt::OtherFocusReason);
}

// Sets the window's units without converting anything, for when new texts are about to replace the
// old. ChooseUnits is the way to switch and keep the same plate.
void InputWindow::TakeUnits(UnitSystem units) {
    unitSwitch_.Reset(units);
    selection_.SetUnits(units);
    ShowUnits();
}

void InputWindow::ShowUnits() {
    const UnitSystem u = units();
    ui_->InchPound->setChecked(u == UnitSystem::InchPound);
    ui_->SI->setChecked(u == UnitSystem::SI);
    const QString length = FromModel(UnitLabel(Dimension::Length, u));
    for (QLabel* unit : {ui_->lblODUnit, ui_->lblIDUnit, ui_->lblThickUnit, ui_->lblroUnit, ui_->lblpUnits})
        unit->setText(length);
    ui_->lblEUnits->setText(FromModel(UnitLabel(Dimension::Pressure, u)));
    // The materials' figures follow the units of the boxes.
    if (materialActions_)
        for (QAction* action : materialActions_->actions())
            if (const Material* m = FindMaterial(materials_, action->objectName().mid(9).toStdString()))
                action->setToolTip(MaterialTip(*m));
    ui_->lblLoadUnit->setText(FromModel(selection_.loadCaption().unit));

    // A modulus in MPa takes more digits than one in psi (2.0684272e+5 against 30.0e+06): in SI the E box
    // grows to the left, into the room beside the radii's units, and the nu row keeps in line with it.
    int grow = 0;
    if (u == UnitSystem::SI) {
        const int margins = 2 * (ui_->txtE->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, ui_->txtE) + 2);
        const int needed = ui_->txtE->fontMetrics().horizontalAdvance(FromModel(StartTextOfE(u))) + margins + 1;
        grow = std::max(0, needed - eBox_.width());
    }
    ui_->txtE->setGeometry(eBox_.adjusted(-grow, 0, 0, 0));
    ui_->lblE->setGeometry(eLabel_.translated(-grow, 0));
    ui_->txtv->setGeometry(vBox_.translated(-grow, 0));
    ui_->lblv->setGeometry(vLabel_.translated(-grow, 0));
    ShowAccessibleNames();
}

// "a, outer radius, in": the symbol, what it stands for and the unit, as the window shows them.
void InputWindow::ShowAccessibleNames() {
    const auto name = [](const QLabel* label, const QString& meaning, const QLabel* unit) {
        QString symbol = label->text();
        symbol.remove(QStringLiteral(" =")).remove(QLatin1Char('='));
        QString text = symbol.trimmed() + QStringLiteral(", ") + meaning;
        if (unit && !unit->text().isEmpty()) text += QStringLiteral(", ") + unit->text();
        return text;
    };
    ui_->txtOD->setAccessibleName(name(ui_->lblOD, QStringLiteral("outer radius"), ui_->lblODUnit));
    ui_->txtID->setAccessibleName(name(ui_->lblID, QStringLiteral("inner radius"), ui_->lblIDUnit));
    ui_->txtThick->setAccessibleName(QStringLiteral("t, thickness, ") + ui_->lblThickUnit->text());
    ui_->txtE->setAccessibleName(name(ui_->lblE, QStringLiteral("Young's modulus"), ui_->lblEUnits));
    ui_->txtv->setAccessibleName(name(ui_->lblv, QStringLiteral("Poisson's ratio"), nullptr));
    ui_->txtro->setAccessibleName(name(ui_->lblro, QStringLiteral("load radius"), ui_->lblroUnit));
    ui_->txtpVal->setAccessibleName(
        name(ui_->lblp, QStringLiteral("distance of the load from the centre"), ui_->lblpUnits));
    QString load = QStringLiteral("load");
    for (int i = static_cast<int>(Option::LineLoad); i < kOptionCount; ++i)
        if (options_[i]->isChecked()) load = options_[i]->text().toLower();
    ui_->txtLoad->setAccessibleName(name(ui_->lblLoad, load, ui_->lblLoadUnit));
}

// The same plate in the other units: the texts change, the plate does not, so the file is not modified.
void InputWindow::ChooseUnits(UnitSystem units) {
    if (units == this->units()) {
        ShowUnits();  // the menu keeps its check where it was
        return;
    }
    const InputTexts before = Texts();
    InputTexts texts = before;
    plate_.design = ConvertDesign(plate_.design, this->units(), units);
    materialAlpha_ = AsStored(Convert(materialAlpha_, Dimension::PerTemperature, this->units(), units));
    plate_.vibration.addedMass = Convert(plate_.vibration.addedMass, Dimension::AddedMass, this->units(), units);
    unitSwitch_.Switch(texts, plate_.LoadType, units);
    selection_.SetUnits(units);
    SetTexts(texts);
    // A converted number can be longer than its box: its leading digits are the ones to see.
    for (std::size_t i = 0; i < kBoxWords.size(); ++i)  // in the order of boxes_
        if (texts.*kBoxWords[i].text != before.*kBoxWords[i].text) boxes_[i]->setCursorPosition(0);
    ShowUnits();
    unitChoice_.Set(units);
}

void InputWindow::ShowSelection() {
    for (int i = 0; i < kOptionCount; ++i) {
        const OptionState& state = selection_.option(static_cast<Option>(i));
        QRadioButton* button = options_[i];
        if (state.selected) button->setChecked(true);
        button->setEnabled(state.enabled);
        button->setVisible(state.visible);
    }
    {
        ui_->Annular->setChecked(selection_.annularChecked());
        ui_->Solid->setChecked(selection_.solidChecked());
    }
    const bool inner = selection_.innerInputsVisible();
    for (QWidget* w : {static_cast<QWidget*>(ui_->pnlInner), static_cast<QWidget*>(ui_->lblID),
                       static_cast<QWidget*>(ui_->lblIDUnit), static_cast<QWidget*>(ui_->txtID)})
        w->setVisible(inner);
    const bool eccentric = selection_.eccentricityVisible();
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->lblp), static_cast<QWidget*>(ui_->lblpUnits), static_cast<QWidget*>(ui_->txtpVal)})
        w->setVisible(eccentric);

    const LoadCaption& load = selection_.loadCaption();
    ui_->lblLoad->setText(FromModel(load.caption));
    ui_->lblLoad->setFont(UiFont(FromModel(load.fontName), load.fontSize, true));
    ui_->lblLoadUnit->setText(FromModel(load.unit));
    ShowLoadPanel();
    ShowAccessibleNames();
}

InputTexts InputWindow::Texts() const {
    InputTexts t;
    t.txtOD = ToModel(ui_->txtOD);
    t.txtID = ToModel(ui_->txtID);
    t.txtThick = ToModel(ui_->txtThick);
    t.txtE = ToModel(ui_->txtE);
    t.txtv = ToModel(ui_->txtv);
    t.txtro = ToModel(ui_->txtro);
    t.txtLoad = ToModel(ui_->txtLoad);
    t.txtpVal = ToModel(ui_->txtpVal);
    t.txtAlpha = alphaText_;
    t.furtherLoads = furtherLoads_;
    orbex::SetSupports(t, supports_);
    return t;
}

void InputWindow::SetTexts(const InputTexts& t) {
    // Only boxes whose text changed are touched, so the cursor stays where the user left it.
    const auto set = [](QLineEdit* box, const std::string& text) {
        const QString q = FromModel(text);
        if (box->text() != q) box->setText(q);
    };
    set(ui_->txtOD, t.txtOD);
    set(ui_->txtID, t.txtID);
    set(ui_->txtThick, t.txtThick);
    set(ui_->txtE, t.txtE);
    set(ui_->txtv, t.txtv);
    set(ui_->txtro, t.txtro);
    set(ui_->txtLoad, t.txtLoad);
    set(ui_->txtpVal, t.txtpVal);
    alphaText_ = t.txtAlpha;
    furtherLoads_ = t.furtherLoads;
    ShowLoadPanel();
    TakeSupports(SupportsOf(t));
}

void InputWindow::Calculate() {
    desktop_.SetBusy(true);
    InputTexts texts = Texts();
    const InputTexts before = texts;
    WindowMessages sink(desktop_, texts, [this](const InputTexts& t) { SetTexts(t); });
    plate_.alpha = materialAlpha_;  // what an empty alpha box stands for
    const CalcResult result = orbex::Calculate(plate_, texts, sink, units());
    texts.txtAlpha = before.txtAlpha;                            // no box shows it: a save writes it as typed
    if (plate_.LoadType == THERMAL) texts.txtro = before.txtro;  // switched off, so not rewritten either
    SetTexts(texts);
    for (std::size_t i = 0; i < kBoxWords.size(); ++i) {  // in the order of boxes_
        const std::string &was = before.*kBoxWords[i].text, &now = texts.*kBoxWords[i].text;
        Rewritten& r = rewritten_[i];
        if (now == was) continue;
        // A box rewritten again keeps the text first typed.
        if (!(r.active && was == r.shown)) r.typed = was;
        r.shown = now;
        r.active = true;
    }
    const DesignInputs design = plate_.design;
    const VibrationInputs vibration = plate_.vibration;
    switch (result.outcome) {
        case CalcOutcome::Rejected: break;
        case CalcOutcome::OpenResults:
            SetInputEnabled(false);
            desktop_.OpenResults(plate_, *result.radial, units());
            SetInputEnabled(true);
            break;
        case CalcOutcome::OpenDisplay:
            SetInputEnabled(false);
            desktop_.OpenDisplay(plate_, *result.mesh, units());
            SetInputEnabled(true);
            break;
    }
    // The design and the natural-frequencies windows edit inputs the plate file keeps.
    if (plate_.design != design || plate_.vibration != vibration) MarkModified();
    // The result window restores the pointer itself; this covers a window that returned early.
    desktop_.SetBusy(false);
}

InputTexts InputWindow::TypedTexts() const {
    InputTexts t = Texts();
    for (std::size_t i = 0; i < kBoxWords.size(); ++i) {
        std::string& text = t.*kBoxWords[i].text;
        if (rewritten_[i].active && text == rewritten_[i].shown) text = rewritten_[i].typed;
    }
    return t;
}

// A result window is modal over this one: the controls show that they take nothing until it closes, and
// the focus goes back where it was.
void InputWindow::SetInputEnabled(bool enabled) {
    if (!enabled) focusBeforeResults_ = focusWidget();
    ui_->centralwidget->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
    setAcceptDrops(enabled);
    if (enabled && focusBeforeResults_) focusBeforeResults_->setFocus(Qt::OtherFocusReason);
}

// materialId_ stays as it is. If the new table lacks that id, no entry is checked and MaterialName
// returns an empty string.
void InputWindow::SetMaterials(MaterialTable table) {
    materials_ = std::move(table);
    ShowMaterials();
}

void InputWindow::ShowMaterials() {
    ui_->Material->clear();
    delete materialActions_;
    materialActions_ = new QActionGroup(this);
    std::string group;
    for (const Material& m : materials_.materials) {
        if (m.group != group && !ui_->Material->isEmpty()) ui_->Material->addSeparator();
        group = m.group;
        QAction* action = ui_->Material->addAction(QString::fromStdString(m.name).replace('&', QStringLiteral("&&")));
        action->setObjectName(QStringLiteral("Material_") + QString::fromStdString(m.id));
        action->setCheckable(true);
        action->setToolTip(
            QStringLiteral("E %1 psi, ν %2, %3 %4 psi, %5 lb/in³")
                .arg(FormatNumber(m.E, BoxPattern(&InputTexts::txtE, plate_.LoadType)).c_str(),
                     FormatStored(AsStored(m.nu), BoxPattern(&InputTexts::txtv, plate_.LoadType)).c_str(),
                     StrengthName(m).c_str())
                .arg(m.strength)
                .arg(m.density));
        action->setStatusTip(action->toolTip());
        materialActions_->addAction(action);
        connect(action, &QAction::triggered, this, [this, id = m.id] {
            if (const Material* chosen = FindMaterial(materials_, id)) ChooseMaterial(*chosen);
        });
    }
    ui_->Material->setToolTipsVisible(true);
    if (!materials_.userFileError.isEmpty()) {
        ui_->Material->addSeparator();
        QAction* problem = ui_->Material->addAction(QStringLiteral("Your materials file could not be read"));
        problem->setObjectName(QStringLiteral("MaterialsFileProblem"));
        problem->setEnabled(false);
        problem->setToolTip(materials_.userFileError);
    }
    ShowMaterialCheck();
}

void InputWindow::ShowMaterialCheck() {
    if (!materialActions_) return;
    // An exclusive group keeps one check; none is checked when no material (or an unknown one) is chosen.
    materialActions_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* action : materialActions_->actions())
        action->setChecked(action->objectName() == QStringLiteral("Material_") + QString::fromStdString(materialId_));
}

QString InputWindow::MaterialTip(const Material& m) const {
    const UnitSystem u = units();
    const auto in = [u](double v, Dimension d) { return Convert(v, d, UnitSystem::InchPound, u); };
    return QStringLiteral("E %1 %2, \u03bd %3, %4 %5 %2, %6 %7")
        .arg(FromModel(FormatSignificant(in(m.E, Dimension::Pressure))), FromModel(UnitLabel(Dimension::Pressure, u)),
             FromModel(FormatStored(AsStored(m.nu), BoxPattern(&InputTexts::txtv, plate_.LoadType))),
             FromModel(StrengthName(m)), FromModel(FormatSignificantWide(in(m.strength, Dimension::Pressure))),
             FromModel(FormatSignificant(in(m.density, Dimension::Density))),
             FromModel(UnitLabel(Dimension::Density, u)));
}

void InputWindow::ChooseMaterial(const Material& material) {
    // In the boxes' units and as Calculate would rewrite them, so that the boxes show what is computed with.
    InputTexts texts;
    materialAlpha_ = ApplyMaterial(FiguresOf(material), units(), texts, plate_.design);
    ui_->txtE->setText(QString::fromStdString(texts.txtE));
    ui_->txtv->setText(QString::fromStdString(texts.txtv));
    materialId_ = material.id;
    ShowMaterialCheck();
    MarkModified();
}

QString InputWindow::MaterialName() const {
    const Material* m = FindMaterial(materials_, materialId_);
    return m ? QString::fromStdString(m->name) : QString();
}

void InputWindow::UseThickness(float t) {
    ui_->txtThick->setText(QString::fromStdString(FormatStored(t, BoxPattern(&InputTexts::txtThick, plate_.LoadType))));
    MarkModified();
}

void InputWindow::closeEvent(QCloseEvent* event) {
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    desktop_.Help(HelpCommand::Quit);
    desktop_.KeepPlace(*this, kPlace);
    event->accept();
}

}  // namespace orbex
