#include "ui/shell/about_box.h"

namespace orbex {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) { setWindowTitle(QStringLiteral("ABOUT")); }

}  // namespace orbex
