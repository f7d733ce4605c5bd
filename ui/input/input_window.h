#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

#include "engine/plate_state.h"
#include "model/input_selection.h"
#include "model/input_model.h"
#include "ui/shell/desktop.h"

class QRadioButton;

namespace Ui {
class frmInputData;
}

namespace orbex {

// frmInputData, the main window: the plate description, its sketch and Calculate. Every control
// carries its layout name as object name (findChild<QLineEdit*>("txtOD")).
class InputWindow : public QMainWindow {
    Q_OBJECT
public:
    InputWindow(PlateState& plate, Desktop& desktop, QWidget* parent = nullptr);
    ~InputWindow() override;

    QRadioButton* optionButton(Option o) const { return options_[static_cast<int>(o)]; }

    // The box texts as the input model reads them, and back.
    InputTexts Texts() const;
    void SetTexts(const InputTexts& texts);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void WireOptions();
    void WireCommands();
    void StartUp();

    // The selection model decides; the controls show what it holds.
    void ShowSelection();
    void Calculate();

    PlateState& plate_;
    Desktop& desktop_;
    std::unique_ptr<Ui::frmInputData> ui_;
    InputSelection selection_;
    std::array<QRadioButton*, kOptionCount> options_{};
};

}  // namespace orbex
