/*
 * Turns the three support texts (inner spring, outer spring, foundation) into sketch state, a
 * short note and a full description, and runs the dialog that edits them. The constructor builds
 * one row per support through AddRow, fills the rows from the texts and settles with ShowEnabled
 * which of them may be used; each toggle of a check box settles it again. On OK, accept asks
 * Problem, which reads the rows back through texts(), and the dialog closes only if there is
 * nothing to report. The dialog writes to no caller's texts itself: the result is read from
 * texts().
 */
#include "ui/input/supports_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/plate_words.h"
#include "ui/input/dialog_buttons.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

QString FromModel(const std::string& text) { return QString::fromStdString(text); }
// SupportOff alone decides what counts as off, so the sketch, the wording and the check boxes
// agree on it.
bool On(const std::string& text) { return !SupportOff(text); }

}  // namespace

SupportTexts SupportsOf(const InputTexts& texts) { return {texts.txtKInner, texts.txtKOuter, texts.txtFoundation}; }

// Touches the three support boxes and leaves the others in texts as they were.
void SetSupports(InputTexts& texts, const SupportTexts& supports) {
    texts.txtKInner = supports.kInner;
    texts.txtKOuter = supports.kOuter;
    texts.txtFoundation = supports.foundation;
}

void ShowSupports(PlateState& s, const SupportTexts& supports) {
    // The sketch draws that a support is there, not how stiff: any number stands for a box that is on.
    const auto on = [](const std::string& text) { return On(text) ? std::optional<float>(1) : std::nullopt; };
    // Each field is written whether on or off, so a support that was switched off also leaves a
    // state that showed it before.
    s.kInner = on(supports.kInner);
    s.kOuter = on(supports.kOuter);
    s.foundation = on(supports.foundation);
}

// With the outer spring and the foundation on, springs becomes "Spring on the outer edge" and then
// gains ", foundation"; with the foundation alone it starts as "On an elastic foundation".
QString SupportsNote(const SupportTexts& supports) {
    const bool inner = On(supports.kInner), outer = On(supports.kOuter), founded = On(supports.foundation);
    QString springs = inner && outer ? QStringLiteral("Springs on both edges")
                      : inner        ? QStringLiteral("Spring on the inner edge")
                      : outer        ? QStringLiteral("Spring on the outer edge")
                                     : QString();
    if (founded) springs = springs.isEmpty() ? QStringLiteral("On an elastic foundation") : springs + ", foundation";
    // The no-break space keeps "Type menu" together when the note wraps.
    return springs.isEmpty() ? springs : springs + QStringLiteral(" (Plate Type\u00a0menu)");
}

QString SupportsDescription(const SupportTexts& supports, UnitSystem units) {
    QStringList parts;
    // Both edges' springs share one dimension, so the label is looked up once.
    const QString spring = FromModel(UnitLabel(Dimension::EdgeSpring, units));
    if (On(supports.kInner))
        parts << QStringLiteral("inner edge spring k = %1 %2").arg(FromModel(supports.kInner), spring);
    // Passing both values in one arg call fills the places in a single pass, so a percent sign in
    // the typed text is not taken for a place.
    if (On(supports.kOuter))
        parts << QStringLiteral("outer edge spring k = %1 %2").arg(FromModel(supports.kOuter), spring);
    if (On(supports.foundation))
        parts << QStringLiteral("elastic foundation k_f = %1 %2")
                     .arg(FromModel(supports.foundation), FromModel(UnitLabel(Dimension::Foundation, units)));
    if (parts.isEmpty()) return {};
    return QStringLiteral("Supports: ") + parts.join(QStringLiteral("; ")) +
           QStringLiteral(". Plate Type > Supports... changes them.");
}

// The plate is copied, so the notes worked out here stay true while the dialog is open; desktop is
// kept by reference and must outlive it.
SupportsDialog::SupportsDialog(const SupportTexts& texts, const PlateState& plate, UnitSystem units, Desktop& desktop,
                               QWidget* parent)
    : QDialog(parent), plate_(plate), units_(units), desktop_(desktop) {
    setObjectName(QStringLiteral("dlgSupports"));
    setWindowTitle(QStringLiteral("Supports"));
    setFont(DefaultUiFont());
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral(
        "A real edge is seldom quite simple or quite fixed: a rotational spring k holds a simply supported edge "
        "between the two (k = 0 simple, k very large fixed). An elastic foundation pushes back on the whole plate "
        "by k_f times its deflection. The answer is only as good as the stiffness typed here."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* springs = new QGroupBox(QStringLiteral("Rotational springs on simply supported edges"));
    springs->setObjectName(QStringLiteral("grpSprings"));
    auto* springGrid = new QGridLayout(springs);
    inner_ = AddRow(*springGrid, 0, QStringLiteral("KInner"), QStringLiteral("&Inner spring k"), Dimension::EdgeSpring);
    outer_ = AddRow(*springGrid, 2, QStringLiteral("KOuter"), QStringLiteral("&Outer spring k"), Dimension::EdgeSpring);
    layout->addWidget(springs);
    auto* ground = new QGroupBox(QStringLiteral("Elastic foundation under the whole plate"));
    ground->setObjectName(QStringLiteral("grpFoundation"));
    auto* groundGrid = new QGridLayout(ground);
    foundation_ = AddRow(*groundGrid, 0, QStringLiteral("Foundation"), QStringLiteral("&Foundation modulus k_f"),
                         Dimension::Foundation);
    layout->addWidget(ground);

    // Filled only after all three rows exist: setChecked can fire toggled, and ShowEnabled then
    // goes through the widgets of every row.
    for (const auto& [row, text] : {std::pair{&inner_, &texts.kInner}, std::pair{&outer_, &texts.kOuter},
                                    std::pair{&foundation_, &texts.foundation}}) {
        row->on->setChecked(On(*text));
        row->box->setText(FromModel(*text).trimmed());
    }
    // Why a row takes nothing here: the edge it belongs to, or the load.
    const auto edgeNote = [&](bool inner) -> QString {
        if (CarriesSpring(plate_, inner)) return {};
        // Comes before the general answer, which would name an edge condition for an edge that a
        // solid plate does not have.
        if (inner && plate_.PlateType == SOLID) return QStringLiteral("A solid plate has no inner edge.");
        return QStringLiteral("Only a simply supported edge takes a spring: this one is %1.")
            .arg(QLatin1String(Word(inner ? plate_.InnerEdge : plate_.OuterEdge)));
    };
    inner_.note->setText(edgeNote(true));
    outer_.note->setText(edgeNote(false));
    if (plate_.LoadType == ECCENTRIC)
        foundation_.note->setText(QStringLiteral("The off-centre pressure is not solved on a foundation."));

    AddDialogButtons(*this, *layout, [this] { emit HelpRequested(); });
    // Needed although toggles call it too: with all supports off no box changes state, and nothing
    // would have disabled the rows or hidden the empty notes.
    ShowEnabled();
    setMinimumWidth(460);
}

SupportsDialog::Row SupportsDialog::AddRow(QGridLayout& grid, int line, const QString& name, const QString& text,
                                           Dimension dimension) {
    Row row;
    row.on = new QCheckBox(text);
    row.on->setObjectName(QStringLiteral("chk") + name);
    row.box = new QLineEdit;
    row.box->setObjectName(QStringLiteral("txt") + name);
    row.unit = new QLabel(FromModel(UnitLabel(dimension, units_)));
    row.unit->setObjectName(QStringLiteral("lbl") + name + QStringLiteral("Unit"));
    row.note = new QLabel;
    row.note->setObjectName(QStringLiteral("lbl") + name + QStringLiteral("Note"));
    row.note->setWordWrap(true);
    // A copy, because remove changes the string in place; a screen reader then hears the label
    // without its access key mark, followed by the unit.
    QString spoken = text;
    row.box->setAccessibleName(spoken.remove(QLatin1Char('&')) + QStringLiteral(", ") + row.unit->text());
    grid.addWidget(row.on, line, 0);
    grid.addWidget(row.box, line, 1);
    grid.addWidget(row.unit, line, 2);
    grid.addWidget(row.note, line + 1, 0, 1, 3);
    grid.setColumnStretch(1, 1);
    connect(row.on, &QCheckBox::toggled, this, [this] { ShowEnabled(); });
    return row;
}

// A row its edge (or the load) refuses is off; one that still holds a number from before may only be cleared.
void SupportsDialog::ShowEnabled() {
    const bool eccentric = plate_.LoadType == ECCENTRIC;
    for (const auto& [row, allowed] :
         {std::pair{&inner_, CarriesSpring(plate_, true)}, std::pair{&outer_, CarriesSpring(plate_, false)},
          std::pair{&foundation_, !eccentric}}) {
        // A refused row that is still checked stays clickable; clearing it fires toggled, which
        // comes back here and disables it for good.
        row->on->setEnabled(allowed || row->on->isChecked());
        row->box->setEnabled(allowed && row->on->isChecked());
        row->unit->setEnabled(row->box->isEnabled());
        row->note->setVisible(!row->note->text().isEmpty());
    }
}

// An unchecked row reads as empty while its box keeps the text, so checking it again brings the
// number back. A refused row that is still checked reports its text, which lets Problem see it.
SupportTexts SupportsDialog::texts() const {
    const auto text = [](const Row& row) {
        return row.on->isChecked() ? row.box->text().toStdString() : std::string();
    };
    return {text(inner_), text(outer_), text(foundation_)};
}

QString SupportsDialog::Problem() const {
    InputTexts boxes;
    // The remaining boxes stay empty; SupportsProblem gets the supports and the plate's selection.
    SetSupports(boxes, texts());
    // A box switched on and left empty is no support: say so rather than take it as off.
    for (const auto& [row, name] : {std::pair{&inner_, "inner spring k"}, std::pair{&outer_, "outer spring k"},
                                    std::pair{&foundation_, "foundation modulus"}})
        if (row->on->isChecked() && SupportOff(row->box->text().toStdString()))
            return QStringLiteral("Type a number into the %1 box, or clear its check box").arg(QLatin1String(name));
    return FromModel(SupportsProblem(plate_, boxes));
}

// Returning before QDialog::accept keeps the dialog open with the texts as typed, so the user can
// correct them.
void SupportsDialog::accept() {
    if (const QString problem = Problem(); !problem.isEmpty()) {
        desktop_.ShowMessage(MessageLevel::Error, problem);
        return;
    }
    QDialog::accept();
}

}  // namespace orbex
