#pragma once
// Plate Type > Supports...: a rotational spring on each simply supported edge (between the simple and the fixed
// edge, k its moment per length per radian) and an elastic foundation under the whole plate (its modulus k_f).
// Each is off or a number in the boxes' units; the dialog edits the texts of the three support boxes, and OK
// checks them as Calculate does, for the edges chosen.

#include <QDialog>

#include <string>

#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"
#include "ui/shell/desktop.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace orbex {

// The texts of the support boxes; empty is off.
struct SupportTexts {
    std::string kInner, kOuter, foundation;
    bool operator==(const SupportTexts&) const = default;
};
SupportTexts SupportsOf(const InputTexts& texts);
void SetSupports(InputTexts& texts, const SupportTexts& supports);
// The plate as its support boxes describe it, for the sketch: a spring or a foundation where a box is on.
void ShowSupports(PlateState& s, const SupportTexts& supports);
// What the input window says of them, short ("Spring on the outer edge (Plate Type menu)"), and in full for its
// tooltip and a screen reader; empty without supports.
QString SupportsNote(const SupportTexts& supports);
QString SupportsDescription(const SupportTexts& supports, UnitSystem units);

class SupportsDialog : public QDialog {
    Q_OBJECT
public:
    // plate: the selection the supports go with; desktop shows why OK refuses what the boxes hold.
    SupportsDialog(const SupportTexts& texts, const PlateState& plate, UnitSystem units, Desktop& desktop,
                   QWidget* parent = nullptr);

    SupportTexts texts() const;
    // Why the boxes cannot be solved on this plate, in Calculate's words; empty when they can.
    QString Problem() const;
    void accept() override;

signals:
    void HelpRequested();

private:
    struct Row {
        QCheckBox* on = nullptr;
        QLineEdit* box = nullptr;
        QLabel *unit = nullptr, *note = nullptr;
    };
    Row AddRow(QGridLayout& grid, int line, const QString& name, const QString& text, Dimension dimension);
    void ShowEnabled();

    const PlateState plate_;
    const UnitSystem units_;
    Desktop& desktop_;
    Row inner_, outer_, foundation_;
};

}  // namespace orbex
