#include "ui/shell/about_box.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/shell/about_pictures.h"
#include "ui/shell/drawing_surface.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

const QColor kCyan(0, 255, 255);
const QColor kPureRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QString kTimes = QStringLiteral("Times New Roman");

QRect Twips(int left, int top, int width, int height) {
    const auto px = [](int twips) { return static_cast<int>(twips / kTwipsPerPixel); };
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace

QStringList MakerContactLines() {
    return {QStringLiteral("P.O. Box 5550"),         QStringLiteral("Anytown, NY 00000"),
            QStringLiteral("www.example.com/kestrel"), QStringLiteral("kestrel@example.com"),
            QStringLiteral("Fax: (555) 555-0142"),   QStringLiteral("Phone: (555) 555-0147")};
}

void PrintMakerBlock(DrawingSurface& box) {
    box.SetFontName(kTimes);
    box.SetFontSize(15);
    box.SetFontBold(true);
    box.PrintLine(QStringLiteral("Kestrel Engineering, P.C"));
    box.SetFontBold(false);
    box.SetFontSize(10);
    for (const QString& line : MakerContactLines()) box.PrintLine(line);
}

void PrintProductBlock(DrawingSurface& box, const QString& productName, const QString& subtitle) {
    box.SetFontBold(true);
    box.SetFontItalic(true);
    box.SetForeColor(kPureRed);
    box.SetFontSize(15);
    box.PrintLine(productName);
    box.SetFontItalic(false);
    box.SetFontBold(false);
    box.SetForeColor(kYellow);
    box.PrintLine(subtitle);
}

void AboutBox::DrawPicture1(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
    box.SetForeColor(kCyan);
    PrintMakerBlock(box);
}

void AboutBox::DrawPicture2(DrawingSurface& box) const {
    box.SetFont(FontSpec{kTimes, 12, true, false});
    box.SetForeColor(kCyan);
    PrintProductBlock(box, productName_, subtitle_);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ABOUT"));
    setWindowTitle(QStringLiteral("ABOUT"));
    setWindowIcon(AboutIcon());
    // The layout's outer size, taken as the client area so that the OK button is not cut off.
    setFixedSize(Twips(0, 0, 7005, 5655).size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(DefaultUiFont());
    BuildControls();
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    Form_Load();
}

void AboutBox::BuildControls() {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips(240, 120, 1680, 1695));
    Image1->setPixmap(MakerLogo());

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips(2280, 240, 4590, 1815));
    Picture1->SetBackground(Qt::black);
    Picture1->SetDraw(&AboutBox::DrawPicture1);

    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(Twips(1560, 2400, 4935, 2295));
    Picture2->SetBackground(Qt::black);
    Picture2->SetDraw([this](DrawingSurface& box) { DrawPicture2(box); });

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips(3000, 5040, 1215, 495));
    Command1->setDefault(true);
    Command1->setFocus();
}

// The blocks are printed whenever the pictures paint, so the first activation already shows both.
void AboutBox::Form_Load() {
    CenterForm(*this);
    productName_ = QStringLiteral("Orbex");
    subtitle_ = QStringLiteral("Round Plate Design");
}

}  // namespace orbex
