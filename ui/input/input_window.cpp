#include "ui/input/input_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QShortcut>

#include "engine/number_format.h"
#include "ui/input/plate_sketch.h"
#include "ui/input/program_icon.h"
#include "ui_input_window.h"
#include "ui/shell/fonts.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

const QColor kBackground(192, 192, 192);

QString FromModel(const std::string& text) { return QString::fromStdString(text); }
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
    const InputTexts& texts_;
    std::function<void(const InputTexts&)> show_;
};

}  // namespace

InputWindow::InputWindow(PlateState& plate, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent),
      plate_(plate),
      desktop_(desktop),
      ui_(std::make_unique<Ui::frmInputData>()),
      selection_(plate) {
    BuildControls();
    WireOptions();
    WireCommands();
    StartUp();
}

InputWindow::~InputWindow() = default;

void InputWindow::BuildControls() {
    ui_->setupUi(this);
    setWindowIcon(ProgramIcon());
    setFont(DefaultUiFont());
    // Menus keep the regular face of the desktop's menus.
    const QFont menuFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25);
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->menubar), static_cast<QWidget*>(ui_->PlateType), static_cast<QWidget*>(ui_->Help)})
        w->setFont(menuFont);
    ui_->lblv->setFont(UiFont(QStringLiteral("Symbol"), 8.25, true));

    QPalette grey = palette();
    grey.setColor(QPalette::Window, kBackground);
    // Greyed-out captions must stay legible on the grey background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        grey.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);

    // The client area holds the panels (7455 x 5415 twips) below the menu bar, and never changes.
    ui_->centralwidget->setFixedSize(ui_->pnlLoadType->width(), ui_->pnlCalc->geometry().bottom() + 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();  // the fixed size is needed before the window centres itself

    ui_->Picture1->setFocusPolicy(Qt::StrongFocus);
    // The sketch shows the load acting the way the load box's number says, as it is typed.
    ui_->Picture1->SetDraw([this](DrawingSurface& box) {
        PlateState shown = plate_;
        LoadValue(shown) = AsStored(ReadNumber(ToModel(ui_->txtLoad)));
        DrawSketch(box, shown);
    });

    options_ = {ui_->optISimple,       ui_->optIFixed,       ui_->optIGuided,         ui_->optIFree,
                ui_->optOSimple,       ui_->optOFixed,       ui_->optOGuided,         ui_->optOFree,
                ui_->optLineLoad,      ui_->optConstUniform, ui_->optLinearUniform,   ui_->optParabolicUniform,
                ui_->optMom,           ui_->optSlope,        ui_->optVertDeformation, ui_->optCentralPress,
                ui_->optEccentricPress};
}

void InputWindow::WireOptions() {
    for (int i = 0; i < kOptionCount; ++i) {
        const Option o = static_cast<Option>(i);
        // clicked also comes from the keyboard (arrows, space) and from a click on the selected option.
        connect(options_[i], &QRadioButton::clicked, this, [this, o] {
            selection_.Select(o);
            ShowSelection();
        });
    }
    selection_.redraw = [this] { ui_->Picture1->update(); };

    auto* plateTypes = new QActionGroup(this);
    plateTypes->addAction(ui_->Annular);
    plateTypes->addAction(ui_->Solid);
    connect(ui_->Annular, &QAction::triggered, this, [this] {
        selection_.ChooseAnnular();
        ShowSelection();
    });
    connect(ui_->Solid, &QAction::triggered, this, [this] {
        selection_.ChooseSolid();
        ShowSelection();
    });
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

    connect(ui_->Hlpcontents, &QAction::triggered, this, [this] { desktop_.Help(HelpCommand::Contents); });
    connect(ui_->SearchHelp, &QAction::triggered, this, [this] { desktop_.Help(HelpCommand::PartialKey); });
    connect(ui_->abt, &QAction::triggered, this, [this] { desktop_.ShowAbout(); });
}

void InputWindow::StartUp() {
    selection_.StartUp();
    ShowSelection();
    ui_->txtE->setText(QStringLiteral("30.0e+06"));
    ui_->txtv->setText(QStringLiteral("0.3"));
    CenterForm(*this);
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
}

void InputWindow::Calculate() {
    desktop_.SetBusy(true);
    InputTexts texts = Texts();
    WindowMessages sink(desktop_, texts, [this](const InputTexts& t) { SetTexts(t); });
    const CalcResult result = orbex::Calculate(plate_, texts, sink);
    SetTexts(texts);
    switch (result.outcome) {
        case CalcOutcome::Rejected: break;
        case CalcOutcome::OpenResults: desktop_.OpenResults(plate_, *result.radial); break;
        case CalcOutcome::OpenDisplay: desktop_.OpenDisplay(plate_, *result.mesh); break;
    }
    // The result window restores the pointer itself; this covers a window that returned early.
    desktop_.SetBusy(false);
}

void InputWindow::closeEvent(QCloseEvent* event) {
    desktop_.Help(HelpCommand::Quit);
    event->accept();
}

}  // namespace orbex
