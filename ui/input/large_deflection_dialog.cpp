/*
 * Builds the modal choice between linear theory and large deflection, and turns the checked
 * buttons back into an optional in-plane setting. The constructor lays out two groups of radio
 * buttons, wires them, then fills them from the caller's setting. The buttons alone hold the
 * choice, and it is read from them on request, so nothing in the plate changes here. The caller
 * takes the result once the dialog is accepted.
 */
#include "ui/input/large_deflection_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/input/dialog_buttons.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

// A choice and the sentence under it that says what it means for a real plate; the label is the
// button's description, so that a screen reader says both.
QRadioButton* Choice(QVBoxLayout& layout, const QString& name, const QString& text, const QString& sentence) {
    // Created without a parent: adding it to the layout makes the group box its parent, and Qt's
    // auto-exclusion works among radio buttons with the same parent. That keeps the outer and
    // inner choices independent.
    auto* button = new QRadioButton(text);
    button->setObjectName(name);
    auto* note = new QLabel(sentence);
    note->setWordWrap(true);
    note->setContentsMargins(22, 0, 0, 6);
    note->setObjectName(name + QStringLiteral("Note"));
    button->setAccessibleDescription(sentence);
    layout.addWidget(button);
    layout.addWidget(note);
    return button;
}

}  // namespace

LargeDeflectionDialog::LargeDeflectionDialog(const std::optional<InPlaneSetting>& setting, bool annular,
                                             QWidget* parent)
    : QDialog(parent), annular_(annular) {
    setObjectName(QStringLiteral("dlgLargeDeflection"));
    setWindowTitle(QStringLiteral("Large Deflection"));
    setFont(DefaultUiFont());
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(
        QStringLiteral("Once a plate deflects by more than about half its thickness it stretches as it bends, and the "
                       "stretching carries part of the load: the linear theory then overstates the deflection. Large "
                       "deflection solves the plate with the stretching, beside the linear answer."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* outer = new QGroupBox(QStringLiteral("Large deflection, and the outer edge in the plate's plane"));
    outer->setObjectName(QStringLiteral("grpOuterInPlane"));
    auto* outerLayout = new QVBoxLayout(outer);
    off_ = Choice(*outerLayout, QStringLiteral("optLargeOff"), QStringLiteral("&Off: the linear theory alone"),
                  QStringLiteral("As Orbex always solves plates: right while the deflection stays small against the "
                                 "thickness."));
    immovable_ = Choice(*outerLayout, QStringLiteral("optImmovable"), QStringLiteral("On, outer edge &immovable"),
                        QStringLiteral("The rim cannot draw in: bolted or welded into a stiff flange or frame."));
    movable_ = Choice(*outerLayout, QStringLiteral("optMovable"), QStringLiteral("On, outer edge &movable"),
                      QStringLiteral("The rim is free to slide inwards: a ring resting on its support, free to slide "
                                     "across it."));
    layout->addWidget(outer);

    inner_ = new QGroupBox(QStringLiteral("The inner edge in the plate's plane"));
    inner_->setObjectName(QStringLiteral("grpInnerInPlane"));
    auto* innerLayout = new QVBoxLayout(inner_);
    innerFree_ = Choice(*innerLayout, QStringLiteral("optInnerFree"), QStringLiteral("In&ner edge free"),
                        QStringLiteral("Nothing holds the edge of the hole in the plate's plane: it may move in or "
                                       "out."));
    innerHeld_ = Choice(*innerLayout, QStringLiteral("optInnerHeld"), QStringLiteral("Inner edge &held"),
                        QStringLiteral("The plate sits on a hub or shaft that keeps the edge of the hole where it "
                                       "is."));
    // The buttons exist for a solid plate too, so SetSetting and setting() can use them without a
    // null check.
    inner_->setVisible(annular);
    layout->addWidget(inner_);

    AddDialogButtons(*this, *layout, [this] { emit HelpRequested(); });

    // Connected only once inner_ and all three buttons exist, since ShowEnabled reads them as soon
    // as SetSetting checks one.
    for (QRadioButton* b : {off_, immovable_, movable_})
        connect(b, &QRadioButton::toggled, this, [this] { ShowEnabled(); });
    SetSetting(setting);
    setMinimumWidth(440);
}

// An empty setting means off, with the inner edge shown as free. Qt ignores unchecking the checked
// button of an exclusive group, so the switch comes from checking another: going from off to
// Immovable, off_ lets go only when immovable_ is checked. ShowEnabled is called directly as well
// because toggled is not emitted when nothing changes.
void LargeDeflectionDialog::SetSetting(const std::optional<InPlaneSetting>& setting) {
    off_->setChecked(!setting);
    immovable_->setChecked(setting && setting->outer == OuterInPlane::Immovable);
    movable_->setChecked(setting && setting->outer == OuterInPlane::Movable);
    const bool held = setting && setting->inner == InnerInPlane::Held;
    innerHeld_->setChecked(held);
    innerFree_->setChecked(!held);
    ShowEnabled();
}

// Off returns nullopt and drops the inner choice with it. With movable_ and innerHeld_ checked, an
// annular plate gives Movable and Held, a solid one Movable and Free.
std::optional<InPlaneSetting> LargeDeflectionDialog::setting() const {
    if (off_->isChecked()) return std::nullopt;
    InPlaneSetting s;
    s.outer = movable_->isChecked() ? OuterInPlane::Movable : OuterInPlane::Immovable;
    // A solid plate has no inner edge to hold.
    s.inner = annular_ && innerHeld_->isChecked() ? InnerInPlane::Held : InnerInPlane::Free;
    return s;
}

// The inner edge's choice matters only with large deflection on.
void LargeDeflectionDialog::ShowEnabled() { inner_->setEnabled(!off_->isChecked()); }

}  // namespace orbex
