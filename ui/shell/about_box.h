#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class AboutBox;
}

namespace orbex {

class DrawingSurface;

// The maker's contact lines under the maker's name, in the order they are printed.
QStringList MakerContactLines();

// The maker block, printed from the box's print position in the box's current colour.
void PrintMakerBlock(DrawingSurface& box);
// The product block: the name in bold italic red, then the subtitle and, smaller, the version in plain yellow.
void PrintProductBlock(DrawingSurface& box, const QString& productName, const QString& subtitle,
                       const QString& version);

// The About window: the maker and product blocks; modeless, one instance (kept by the desktop).
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

    // What Picture1 and Picture2 paint: their design font and colour, then their block.
    static void DrawPicture1(DrawingSurface& box);
    void DrawPicture2(DrawingSurface& box) const;

private:
    void BuildControls();
    void Load();

    std::unique_ptr<Ui::AboutBox> ui_;  // Image1, Picture1, Picture2, Command1
    QString productName_;
    QString subtitle_;
    QString version_;
};

}  // namespace orbex
