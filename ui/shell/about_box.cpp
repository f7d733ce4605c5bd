/*
 * Shows two blocks of text on black, painted through callbacks that the pictures call whenever
 * they repaint. The constructor builds the form, BuildControls attaches the callbacks, and Load
 * then fills the name, subtitle and version strings that the second callback reads at paint time.
 * The same strings and contact lines also supply the accessible names, so the painted and the
 * spoken text agree.
 */
#include "ui/shell/about_box.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "orbex_version.h"
#include "ui/shell/about_pictures.h"
#include "ui_about_box.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/window_routines.h"

namespace orbex {

// The order here is both the order of printing and, joined with commas, the order a screen reader
// speaks.
QStringList MakerContactLines() {
    return {QStringLiteral("P.O. Box 5550"),           QStringLiteral("Anytown, NY 00000"),
            QStringLiteral("www.example.com/kestrel"), QStringLiteral("kestrel@example.com"),
            QStringLiteral("Fax: (555) 555-0142"),     QStringLiteral("Phone: (555) 555-0147")};
}

// Changes fonts but no colour, so the whole block takes the colour the caller has set.
void PrintMakerBlock(DrawingSurface& box) {
    box.SetFont(kAboutMakerNameFont);
    box.PrintLine(QStringLiteral("Kestrel Engineering, P.C"));
    box.SetFont(kAboutContactFont);
    for (const QString& line : MakerContactLines()) box.PrintLine(line);
}

void PrintProductBlock(DrawingSurface& box, const QString& productName, const QString& subtitle,
                       const QString& version) {
    box.SetForeColor(kAboutNameColour);
    box.SetFont(kAboutNameFont);
    box.PrintLine(productName);
    box.SetForeColor(kAboutSubtitleColour);
    box.SetFont(kAboutSubtitleFont);
    box.PrintLine(subtitle);
    // Only the font changes here: the yellow set for the subtitle also colours the version.
    box.SetFont(kAboutVersionFont);
    box.PrintLine(QStringLiteral("Version ") + version);
}

void AboutBox::DrawPicture1(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
    box.SetForeColor(kAboutMakerColour);
    PrintMakerBlock(box);
}

void AboutBox::DrawPicture2(DrawingSurface& box) const {
    box.SetFont(FontSpec{QStringLiteral("Times New Roman"), 12, true, false});
    box.SetForeColor(kAboutMakerColour);
    PrintProductBlock(box, productName_, subtitle_, version_);
}

// setupUi has to come first among the uses of ui_, because it creates the controls that
// BuildControls and Load reach through it.
AboutBox::AboutBox(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::AboutBox>()) {
    setFont(DefaultUiFont());
    ui_->setupUi(this);
    setWindowIcon(AboutIcon());
    // The layout's outer size, taken as the client area so that the OK button is not cut off.
    setFixedSize(size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    BuildControls();
    connect(ui_->Command1, &QPushButton::clicked, this, &QDialog::close);
    Load();
}

// Defined here because unique_ptr needs the complete Ui::AboutBox to delete it, and the header
// only declares that type.
AboutBox::~AboutBox() = default;

void AboutBox::BuildControls() {
    ui_->Image1->setPixmap(MakerLogo());
    ui_->Picture1->SetBackground(Qt::black);
    ui_->Picture1->SetDraw(&AboutBox::DrawPicture1);
    ui_->Picture2->SetBackground(Qt::black);
    // Picture2 needs the dialog's own strings, hence the captured this; Picture1 draws fixed text
    // and gets a static function.
    ui_->Picture2->SetDraw([this](DrawingSurface& box) { DrawPicture2(box); });
    ui_->Command1->setFocus();
    ui_->Image1->setAccessibleName(QStringLiteral("Maker's logo"));
}

// The blocks are printed whenever the pictures paint, so the first activation already shows both.
void AboutBox::Load() {
    CenterForm(*this);
    // The strings must be set before the accessible name below is put together from them.
    productName_ = QStringLiteral("Orbex");
    subtitle_ = QStringLiteral("Round Plate Design");
    version_ = QString::fromLatin1(kVersion);
    // What the pictures print, for a screen reader.
    ui_->Picture1->setAccessibleName(QStringLiteral("Kestrel Engineering, P.C, ") +
                                     MakerContactLines().join(QStringLiteral(", ")));
    ui_->Picture2->setAccessibleName(productName_ + QStringLiteral(", ") + subtitle_ + QStringLiteral(", version ") +
                                     version_);
}

}  // namespace orbex
