#pragma once
// Plate Type > Large Deflection...: whether the plate is solved by large-deflection (von Karman) theory
// beside the linear one, and how its edges are held in the plate's plane, each choice in a sentence a user
// recognises. A plate property: it changes the answer and travels with the plate file.

#include <QDialog>

#include <optional>

#include "engine/classical/plate_state.h"

class QGroupBox;
class QRadioButton;

namespace orbex {

class LargeDeflectionDialog : public QDialog {
    Q_OBJECT
public:
    // annular: the plate has an inner edge, whose setting is offered.
    LargeDeflectionDialog(const std::optional<InPlaneSetting>& setting, bool annular, QWidget* parent = nullptr);

    // What the controls say: nullopt for Off.
    std::optional<InPlaneSetting> setting() const;
    void SetSetting(const std::optional<InPlaneSetting>& setting);

signals:
    void HelpRequested();

private:
    void ShowEnabled();

    const bool annular_;
    QRadioButton *off_ = nullptr, *immovable_ = nullptr, *movable_ = nullptr;
    QGroupBox* inner_ = nullptr;
    QRadioButton *innerFree_ = nullptr, *innerHeld_ = nullptr;
};

}  // namespace orbex
