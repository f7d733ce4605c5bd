/*
 * Edits a list of loads in a table, with a box for the coefficient that temperature differences
 * use. rows_ holds the state: the table is filled from it, typed cells and chosen kinds are
 * written straight back, and list() returns it with the text of the box. Commands that add, drop
 * or reorder loads change rows_ first, then rebuild the table with ShowRows and place the
 * selection last. The table's signals are blocked while it is filled, so the buttons and notes are
 * refreshed by explicit calls.
 */
#include "ui/input/load_combination_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"
#include "ui/input/dialog_buttons.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

QString FromModel(const std::string& text) { return QString::fromStdString(text); }
QString Label(Dimension d, UnitSystem units) { return QString::fromUtf8(UnitLabel(d, units)); }

const QString kSignOfDT = QStringLiteral(
    "ΔT: the lower face's temperature less the upper face's (the upper face is the one a positive pressure "
    "presses on); a positive ΔT bends a plate free to curve downwards, as a positive pressure does");

// Keeps the table's chosen row on the row whose box or list the user is in.
class RowFocus final : public QObject {
public:
    RowFocus(QTableWidget* table, int row, QObject* parent) : QObject(parent), table_(table), row_(row) {}
    // Returns false in every case, so the combo box still handles the event itself. Without the
    // filter, entering a list by Tab could leave another row chosen, and Remove would act on that
    // one.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && table_->currentRow() != row_) table_->selectRow(row_);
        return false;
    }

private:
    QTableWidget* table_;
    int row_;
};

}  // namespace

// Makes the widgets first and fills them last: ShowRows ends in ShowButtons and ShowNotes, which
// use the buttons, the note and the α widgets without testing for null.
LoadCombinationDialog::LoadCombinationDialog(const LoadList& list, const PlateState& plate, UnitSystem units,
                                             double materialAlpha, const QString& material, QWidget* parent)
    : QDialog(parent),
      rows_(list.loads),
      plate_(plate),
      units_(units),
      materialAlpha_(materialAlpha),
      material_(material) {
    setObjectName(QStringLiteral("dlgLoadCombination"));
    setWindowTitle(QStringLiteral("Load Combination"));
    setFont(DefaultUiFont());
    auto* layout = new QVBoxLayout(this);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblLoadsNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);

    auto* middle = new QHBoxLayout;
    BuildTable();
    middle->addWidget(table_, 1);
    auto* commands = new QVBoxLayout;
    const auto button = [this, commands](const char* name, const QString& text, void (LoadCombinationDialog::*run)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
        commands->addWidget(b);
        return b;
    };
    add_ = button("cmdAddLoad", QStringLiteral("&Add"), &LoadCombinationDialog::AddLoad);
    remove_ = button("cmdRemoveLoad", QStringLiteral("&Remove"), &LoadCombinationDialog::RemoveLoad);
    up_ = button("cmdMoveUp", QStringLiteral("Move &Up"), &LoadCombinationDialog::MoveUp);
    down_ = button("cmdMoveDown", QStringLiteral("Move &Down"), &LoadCombinationDialog::MoveDown);
    commands->addStretch(1);
    middle->addLayout(commands);
    layout->addLayout(middle, 1);

    auto* alphaRow = new QHBoxLayout;
    alphaLabel_ = new QLabel(QStringLiteral("&α ="), this);
    alpha_ = new QLineEdit(FromModel(list.alpha), this);
    alpha_->setObjectName(QStringLiteral("txtAlpha"));
    alpha_->setFixedWidth(90);
    alphaLabel_->setBuddy(alpha_);
    alphaUnit_ = new QLabel(Label(Dimension::PerTemperature, units), this);
    alphaNote_ = new QLabel(this);
    alphaNote_->setObjectName(QStringLiteral("lblAlphaNote"));
    alphaNote_->setWordWrap(true);
    alpha_->setAccessibleName(QStringLiteral("α, coefficient of thermal expansion, ") + alphaUnit_->text());
    for (QWidget* w :
         {static_cast<QWidget*>(alphaLabel_), static_cast<QWidget*>(alpha_), static_cast<QWidget*>(alphaUnit_)})
        alphaRow->addWidget(w);
    alphaRow->addWidget(alphaNote_, 1);
    layout->addLayout(alphaRow);

    AddDialogButtons(*this, *layout, [this] { emit HelpRequested(); });

    ShowRows();
    SelectRow(rows_.size() > 1 ? 1 : 0);
    resize(660, 360);
}

void LoadCombinationDialog::BuildTable() {
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("tblLoads"));
    table_->setAccessibleName(QStringLiteral("Loads, in the order Calculate numbers them"));
    const QString length = Label(Dimension::Length, units_);
    table_->setHorizontalHeaderLabels({QStringLiteral("Load"), QStringLiteral("ro (%1)").arg(length),
                                       QStringLiteral("Value"), QStringLiteral("Unit"),
                                       QStringLiteral("p (%1)").arg(length)});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(KindColumn, QHeaderView::Stretch);
    for (const auto& [column, width] :
         {std::pair{RoColumn, 72}, std::pair{ValueColumn, 84}, std::pair{UnitColumn, 64}, std::pair{PColumn, 64}})
        table_->setColumnWidth(column, width);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    connect(table_, &QTableWidget::currentCellChanged, this, [this] { ShowButtons(); });
    // itemChanged also fires for changes made by code, which is why ShowRows and ShowRow block the
    // table's signals.
    connect(table_, &QTableWidget::itemChanged, this, &LoadCombinationDialog::TakeText);
}

void LoadCombinationDialog::ShowRows() {
    // Read before the rows go: after setRowCount(0) there is no current row and Row() would give
    // -1.
    const int chosen = Row();
    const QSignalBlocker quiet(table_);
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) table_->setItem(row, column, new QTableWidgetItem);
        table_->item(row, RoColumn)->setText(FromModel(rows_[row].ro));
        table_->item(row, ValueColumn)->setText(FromModel(rows_[row].value));
        table_->item(row, PColumn)->setText(FromModel(rows_[row].p));

        auto* kind = new QComboBox;
        for (const LoadKind& k : kLoadKinds) {
            const bool offered = plate_.PlateType == SOLID ? k.solid : k.annular;
            // A kind the plate does not offer (read from a file) stays shown, for Calculate to name.
            if (offered || k.code == rows_[row].kind)
                kind->addItem(QString::fromUtf8(k.caption), static_cast<int>(k.code));
        }
        // The combo box's own signals are not blocked, so the index is set before the handler
        // below is connected.
        kind->setCurrentIndex(kind->findData(static_cast<int>(rows_[row].kind)));
        kind->installEventFilter(new RowFocus(table_, row, kind));
        table_->setCellWidget(row, KindColumn, kind);
        // The captured row stays right because each change of order or count rebuilds the lists
        // through ShowRows.
        connect(kind, &QComboBox::currentIndexChanged, this, [this, row, kind] {
            rows_[row].kind = static_cast<LoadCode>(kind->currentData().toInt());
            // Refreshes this row only: ShowRows would discard the very list whose signal is being
            // handled.
            ShowRow(row);
            ShowButtons();
            ShowNotes();
        });
        ShowRow(row);
    }
    if (chosen >= 0 && chosen < table_->rowCount()) table_->selectRow(chosen);
    ShowButtons();
    ShowNotes();
}

// Picks the LoadTexts member by column, so a text typed in PColumn at row index 2 lands in
// rows_[2].p. The kind and unit columns map to nullptr and are ignored. The text is kept as typed,
// without a check.
void LoadCombinationDialog::TakeText(QTableWidgetItem* item) {
    const int row = item->row();
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    std::string LoadTexts::*text = item->column() == RoColumn      ? &LoadTexts::ro
                                   : item->column() == ValueColumn ? &LoadTexts::value
                                   : item->column() == PColumn     ? &LoadTexts::p
                                                                   : nullptr;
    if (text) rows_[row].*text = item->text().toStdString();
}

// What the row's kind asks for: a temperature difference has no ro, only the off-centre pressure a p. Load 1
// is the load panel's, which the panel edits, unless it is a temperature difference.
void LoadCombinationDialog::ShowRow(int row) {
    // Setting texts, flags or data can raise itemChanged and so call TakeText. Within ShowRows the
    // block is nested: a QSignalBlocker puts back the state it found, so the outer one stays in
    // force.
    const QSignalBlocker quiet(table_);
    const LoadTexts& load = rows_[row];
    const LoadKind& kind = KindOf(load.kind);
    // Row index 0 holding LINELOAD is the panel's and fully locked; holding THERMAL it is not, so
    // its value can be typed while ro stays locked, as in every thermal row.
    const bool thermal = load.kind == THERMAL, panel = row == 0 && !thermal;
    const QString number = QStringLiteral("Load %1").arg(row + 1);
    const QString unit = Label(kind.dimension, units_), length = Label(Dimension::Length, units_);
    const auto take = [](QTableWidgetItem* item, bool editable) {
        item->setFlags(editable ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsSelectable);
    };
    table_->cellWidget(row, KindColumn)->setEnabled(row > 0);
    take(table_->item(row, RoColumn), !panel && !thermal);
    take(table_->item(row, ValueColumn), !panel);
    table_->item(row, UnitColumn)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    take(table_->item(row, PColumn), !panel && load.kind == ECCENTRIC);
    table_->item(row, UnitColumn)->setText(unit);
    table_->cellWidget(row, KindColumn)->setAccessibleName(number + QStringLiteral(", load type"));
    table_->item(row, KindColumn)
        ->setData(Qt::AccessibleTextRole, number + QStringLiteral(", ") + QString::fromUtf8(kind.caption));
    table_->item(row, RoColumn)->setData(Qt::AccessibleTextRole, number + QStringLiteral(", ro, ") + length);
    table_->item(row, ValueColumn)
        ->setData(Qt::AccessibleTextRole,
                  number + QStringLiteral(", ") + QString::fromUtf8(kind.symbol) + QStringLiteral(", ") + unit);
    table_->item(row, PColumn)->setData(Qt::AccessibleTextRole, number + QStringLiteral(", p, ") + length);
    // The empty tip has a use: it clears the one left behind when a row changes from THERMAL to
    // another kind.
    const QString tip = panel     ? QStringLiteral("Load 1 is the load panel's: change it there")
                        : thermal ? kSignOfDT
                                  : QString();
    table_->cellWidget(row, KindColumn)->setToolTip(tip);
    for (int column = RoColumn; column < kColumns; ++column) table_->item(row, column)->setToolTip(tip);
}

int LoadCombinationDialog::Row() const { return table_->currentRow(); }

void LoadCombinationDialog::SelectRow(int row) {
    if (row >= 0 && row < table_->rowCount()) table_->selectRow(row);
    // Called here as well because choosing the row that is already current raises no
    // currentCellChanged.
    ShowButtons();
}

// Tries the kind on a copy of the plate, so plate_ keeps its own LoadType, and lets
// SelectionReachable decide. THERMAL is refused before that.
bool LoadCombinationDialog::PanelTakes(LoadCode kind) const {
    if (kind == THERMAL || !IsLoadCode(kind)) return false;
    PlateState s = plate_;
    s.LoadType = kind;
    return SelectionReachable(s, nullptr);
}

// Judges the rows as they stand before the swap. {LINELOAD, THERMAL} may swap at once; for
// {THERMAL, LINELOAD} the line load would become the panel's, so PanelTakes decides; {LINELOAD,
// UNIFORM} may not.
bool LoadCombinationDialog::FirstTwoSwap() const {
    if (rows_.size() < 2) return false;
    return rows_[1].kind == THERMAL || (rows_[0].kind == THERMAL && PanelTakes(rows_[1].kind));
}

// Rows count from 0. Of three loads, index 2 can go up but not down; index 1 can go down, and up
// only if FirstTwoSwap agrees; index 0 goes down on the same condition and is never removable.
// With nothing chosen Row() is -1 and all three buttons are off.
void LoadCombinationDialog::ShowButtons() {
    const int row = Row(), last = static_cast<int>(rows_.size()) - 1;
    remove_->setEnabled(row >= 1);
    up_->setEnabled(row >= 2 || (row == 1 && FirstTwoSwap()));
    down_->setEnabled((row >= 1 && row < last) || (row == 0 && FirstTwoSwap()));
}

void LoadCombinationDialog::ShowNotes() {
    const bool thermalFirst = !rows_.empty() && rows_[0].kind == THERMAL;
    const bool thermal = std::any_of(rows_.begin(), rows_.end(), [](const LoadTexts& l) { return l.kind == THERMAL; });
    QString note = thermalFirst ? QStringLiteral(
                                      "Load 1 is a temperature difference: while it comes first the load "
                                      "panel holds no load.")
                                : QStringLiteral("Load 1 is the load panel's; change it there.");
    note += QStringLiteral(
        " The loads act on the plate together: Calculate checks each row as it checks the boxes, "
        "and sums their solutions.");
    if (thermal) note += QLatin1Char(' ') + kSignOfDT + QLatin1Char('.');
    note_->setText(note);

    // Disabling the box does not clear it: its text is still returned by list(), and is there
    // again when another temperature difference is added.
    for (QWidget* w :
         {static_cast<QWidget*>(alphaLabel_), static_cast<QWidget*>(alpha_), static_cast<QWidget*>(alphaUnit_)})
        w->setEnabled(thermal);
    const QString unit = alphaUnit_->text();
    // Shows the number an empty box stands for. The three texts go into a single arg call, so a %
    // in a material's name is not taken for a place to fill.
    if (materialAlpha_ > 0)
        alphaNote_->setText(QStringLiteral("Empty: %1, %2 %3")
                                .arg(material_.isEmpty() ? QStringLiteral("the plate's") : material_,
                                     FromModel(FormatStored(AsStored(materialAlpha_),
                                                            BoxPattern(&InputTexts::txtAlpha, plate_.LoadType))),
                                     unit));
    else
        alphaNote_->setText(
            QStringLiteral("A temperature difference needs α: choose a material (Material menu) or "
                           "type it"));
    alphaNote_->setEnabled(thermal);
}

// Appends, so a load already in first place stays there. ShowRows keeps the earlier selection,
// hence SelectRow must come before Row() is used to find the list that takes the focus.
void LoadCombinationDialog::AddLoad() {
    rows_.push_back(LoadTexts{LINELOAD, {}, {}, {}});
    ShowRows();
    SelectRow(static_cast<int>(rows_.size()) - 1);
    table_->cellWidget(Row(), KindColumn)->setFocus();
}

void LoadCombinationDialog::RemoveLoad() {
    const int row = Row();
    if (row < 1) return;
    rows_.erase(rows_.begin() + row);
    ShowRows();
    // Keeps the index, which now holds the next load. Removing index 1 of three leaves 1 chosen;
    // removing index 2 leaves two loads, and min(2, 1) chooses index 1.
    SelectRow(std::min(row, static_cast<int>(rows_.size()) - 1));
}

// Needs upper and upper + 1 to be valid indices. It checks neither: MoveUp and MoveDown test their
// button first, and its state implies both.
void LoadCombinationDialog::Swap(int upper) {
    std::swap(rows_[upper], rows_[upper + 1]);
    ShowRows();
}

void LoadCombinationDialog::MoveUp() {
    const int row = Row();
    // The command is public and can run without a click, so the button's state, set by ShowButtons
    // for the current row, serves as the guard.
    if (!up_->isEnabled()) return;
    Swap(row - 1);
    SelectRow(row - 1);
}

void LoadCombinationDialog::MoveDown() {
    const int row = Row();
    if (!down_->isEnabled()) return;
    Swap(row);
    // ShowRows left the selection on the old index; moving it by one makes it follow the load, so
    // repeated presses carry the same load on.
    SelectRow(row + 1);
}

LoadList LoadCombinationDialog::list() const { return {rows_, alpha_->text().toStdString()}; }

}  // namespace orbex
