#pragma once
// Shear deformation beside the classical answer: the plate's deflection with transverse shear (Mindlin,
// kappa = 5/6), asked for in the design window with a check box, since it solves the plate again, and written
// in the report's stresses section.

#include <QString>
#include <QWidget>

#include "engine/classical/distributions.h"
#include "engine/plate_model.h"
#include "engine/classical/plate_state.h"
#include "engine/supports/shear_deformation.h"
#include "model/units.h"

class QCheckBox;
class QLabel;

namespace orbex {

// The plate and every load the radial results are the sum of.
LoadedPlate LoadedOf(const PlateState& s, const RadialResults& results);
// "with transverse shear (κ = 5/6) the largest deflection is -0.004121 in at r = 5.000 in, 1.80 % more than
// the classical -0.004048 in", or "not available: " and the reason.
QString ShearText(const ShearDeformation& shear, UnitSystem units);
QString ShearLineOf(const PlateState& s, const RadialResults& results, UnitSystem units);

class ShearLine : public QWidget {
    Q_OBJECT
public:
    ShearLine(const PlateState& s, const RadialResults& results, UnitSystem units, QWidget* parent = nullptr);
    QCheckBox* checkBox() const { return check_; }
    QLabel* text() const { return text_; }

private:
    void Show(bool on);

    const PlateState plate_;
    const RadialResults& results_;
    const UnitSystem units_;
    QCheckBox* check_ = nullptr;
    QLabel* text_ = nullptr;
    QString line_;  // solved once, when first asked for
};

}  // namespace orbex
