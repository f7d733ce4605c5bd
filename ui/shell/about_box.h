#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

#include "ui/shell/drawing_surface.h"

namespace Ui {
class AboutBox;
}

namespace orbex {

// What the About window prints in, on black: the maker block in cyan, the product's name in red, its
// subtitle and version in yellow.
inline const QColor kAboutMakerColour{0, 255, 255};
inline const QColor kAboutNameColour{255, 0, 0};
inline const QColor kAboutSubtitleColour{255, 255, 0};
inline const FontSpec kAboutMakerNameFont{QStringLiteral("Times New Roman"), 15, true, false};
inline const FontSpec kAboutContactFont{QStringLiteral("Times New Roman"), 10, false, false};
inline const FontSpec kAboutNameFont{QStringLiteral("Times New Roman"), 15, true, true};
inline const FontSpec kAboutSubtitleFont{QStringLiteral("Times New Roman"), 15, false, false};
inline const FontSpec kAboutVersionFont{QStringLiteral("Times New Roman"), 10, false, false};

// The maker's contact lines under the maker's name, in the order they are printed.
QStringList MakerContactLines();

// The maker block, printed from the box's print position in the box's current colour.
void PrintMakerBlock(DrawingSurface& box);
// The product block: the name, then the subtitle and, smaller, the version.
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
