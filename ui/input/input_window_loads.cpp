// The input window's dialogs of what acts on the plate and holds it: Loads > Load Combination..., Plate Type >
// Large Deflection... and Supports..., and the lines under the load panel that say what they hold.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/input/input_window.h"
#include "ui/input/large_deflection_dialog.h"
#include "ui/input/supports_dialog.h"
#include "ui_input_window.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

QString FromModel(const std::string& text) { return QString::fromStdString(text); }
std::string ToModel(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

void InputWindow::OpenLoadCombination() {
    LoadCombinationDialog dialog(Loads(), plate_, units(), materialAlpha_, MaterialName(), this);
    connect(&dialog, &LoadCombinationDialog::HelpRequested, this, [this] { desktop_.Help(HelpCommand::Contents); });
    if (dialog.exec() == QDialog::Accepted) SetLoads(dialog.list());
}

LoadList InputWindow::Loads() const {
    LoadList list{{LoadTexts{plate_.LoadType, ToModel(ui_->txtro), ToModel(ui_->txtLoad), ToModel(ui_->txtpVal)}},
                  alphaText_};
    list.loads.insert(list.loads.end(), furtherLoads_.begin(), furtherLoads_.end());
    return list;
}

// Load 1 goes into the load panel: a temperature difference switches it off, another load back on.
void InputWindow::SetLoads(const LoadList& list) {
    if (list.loads.empty() || list == Loads()) return;
    const LoadTexts& first = list.loads.front();
    if (first.kind != plate_.LoadType) {
        ChangeSelection([&] { selection_.SelectLoad(first.kind); });
        ui_->txtro->setText(FromModel(first.ro));
        ui_->txtLoad->setText(FromModel(first.value));
        ui_->txtpVal->setText(FromModel(first.p));
    } else if (first.kind == THERMAL) {
        ui_->txtLoad->setText(FromModel(first.value));
    }
    furtherLoads_.assign(list.loads.begin() + 1, list.loads.end());
    alphaText_ = list.alpha;
    ShowLoadPanel();
    MarkModified();
}

void InputWindow::LeaveTemperatureFirst() {
    if (plate_.LoadType != THERMAL) return;
    furtherLoads_.insert(furtherLoads_.begin(), LoadTexts{THERMAL, {}, ToModel(ui_->txtLoad), {}});
    ui_->txtLoad->clear();
}

// The boxes of a temperature difference that is load 1 take nothing: the dialog's first row holds it.
void InputWindow::ShowLoadPanel() {
    if (!lblFurtherLoads_) return;
    const bool thermal = plate_.LoadType == THERMAL;
    // No option button is the temperature difference's: an exclusive group lets go of its check only so.
    for (int i = static_cast<int>(Option::LineLoad); thermal && i < kOptionCount; ++i) {
        QRadioButton* option = options_[i];
        if (!option->isChecked()) continue;
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(ui_->lblro), static_cast<QWidget*>(ui_->txtro),
                       static_cast<QWidget*>(ui_->lblroUnit), static_cast<QWidget*>(ui_->txtLoad)})
        w->setEnabled(!thermal);
    lblThermalFirst_->setVisible(thermal);
    const std::size_t n = furtherLoads_.size();
    lblFurtherLoads_->setVisible(n > 0);
    // Wrapped, if at all, before the menu's name, never inside it.
    lblFurtherLoads_->setText(n == 0   ? QString()
                              : n == 1 ? QStringLiteral("+ 1 further load (Loads\u00a0menu)")
                                       : QStringLiteral("+ %1 further loads (Loads\u00a0menu)").arg(n));
    lblFurtherLoads_->setAccessibleName(lblFurtherLoads_->text().replace(QChar(0xa0), QLatin1Char(' ')));
}

void InputWindow::OpenLargeDeflection() {
    LargeDeflectionDialog dialog(plate_.largeDeflection, plate_.PlateType == ANNULAR, this);
    connect(&dialog, &LargeDeflectionDialog::HelpRequested, this, [this] { desktop_.Help(HelpCommand::Contents); });
    if (dialog.exec() == QDialog::Accepted) SetLargeDeflection(dialog.setting());
}

void InputWindow::SetLargeDeflection(const std::optional<InPlaneSetting>& setting) {
    if (setting == plate_.largeDeflection) return;
    plate_.largeDeflection = setting;
    MarkModified();
}

void InputWindow::OpenSupports() {
    SupportsDialog dialog(supports_, plate_, units(), desktop_, this);
    connect(&dialog, &SupportsDialog::HelpRequested, this, [this] { desktop_.Help(HelpCommand::Contents); });
    if (dialog.exec() == QDialog::Accepted) SetSupports(dialog.texts());
}

void InputWindow::SetSupports(const SupportTexts& supports) {
    if (supports == supports_) return;
    ChangeSelection([&] { TakeSupports(supports); });
    MarkModified();
}

void InputWindow::TakeSupports(const SupportTexts& supports) {
    supports_ = supports;
    if (const bool founded = !SupportOff(supports.foundation); founded != selection_.foundation()) {
        selection_.SetFoundation(founded);
        ShowSelection();
    }
    const QString note = SupportsNote(supports_);
    lblSupports_->setVisible(!note.isEmpty());
    lblSupports_->setText(note);
    lblSupports_->setToolTip(SupportsDescription(supports_, units()));
    lblSupports_->setAccessibleName(lblSupports_->toolTip());
    ui_->Picture1->update();
}

// Left of Calculate, where nothing else is: the further loads' line has the room beside Close.
void InputWindow::BuildSupportsLine() {
    lblSupports_ = new QLabel(ui_->pnlCalc);
    lblSupports_->setObjectName(QStringLiteral("lblSupports"));
    const int left = 5, right = ui_->cmdCalc->geometry().left() - 6;
    lblSupports_->setGeometry(left, 4, right - left, ui_->pnlCalc->height() - 8);
    lblSupports_->setWordWrap(true);
    lblSupports_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblSupports_->setVisible(false);
}

}  // namespace orbex
