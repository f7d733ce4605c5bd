#pragma once
// Loads > Load Combination...: the loads that act on the plate together, in a table a row a load (kind, ro,
// value, p), in the order Calculate counts them, and the coefficient of thermal expansion a temperature
// difference needs. Row 1 is the load panel's load, which the panel edits; a temperature difference may take
// its place, and the panel then holds no load.

#include <QDialog>

#include <string>
#include <vector>

#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace orbex {

// Every load of the plate, loads[0] being load 1 (the load panel's, or a temperature difference), and the
// texts of the α box.
struct LoadList {
    std::vector<LoadTexts> loads;
    std::string alpha;
    bool operator==(const LoadList&) const = default;
};

class LoadCombinationDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { KindColumn, RoColumn, ValueColumn, UnitColumn, PColumn, kColumns };

    // plate: its type offers the kinds, its edges say which kinds the load panel could take as load 1;
    // materialAlpha: the α the plate takes when the box is empty (the material's), in units; 0 for none.
    LoadCombinationDialog(const LoadList& list, const PlateState& plate, UnitSystem units, double materialAlpha,
                          const QString& material, QWidget* parent = nullptr);

    LoadList list() const;
    QTableWidget* table() const { return table_; }
    // The row the buttons act on, as a click in it makes it.
    void SelectRow(int row);

    // The buttons' commands on the row chosen.
    void AddLoad();
    void RemoveLoad();
    void MoveUp();
    void MoveDown();

signals:
    void HelpRequested();

private:
    void BuildTable();
    void ShowRows();  // the table from rows_, the chosen row kept
    void ShowRow(int row);
    void TakeText(QTableWidgetItem* item);  // a cell typed in: into its row
    void ShowButtons();
    void ShowNotes();
    int Row() const;
    // Rows 1 and 2 may change places when a temperature difference comes first or goes: the panel then takes
    // the load that becomes load 1, if it can hold it on this plate.
    bool FirstTwoSwap() const;
    bool PanelTakes(LoadCode kind) const;
    void Swap(int upper);

    std::vector<LoadTexts> rows_;
    const PlateState plate_;
    const UnitSystem units_;
    const double materialAlpha_;
    const QString material_;
    QLabel* note_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton *add_ = nullptr, *remove_ = nullptr, *up_ = nullptr, *down_ = nullptr;
    QLineEdit* alpha_ = nullptr;
    QLabel *alphaLabel_ = nullptr, *alphaUnit_ = nullptr, *alphaNote_ = nullptr;
};

}  // namespace orbex
