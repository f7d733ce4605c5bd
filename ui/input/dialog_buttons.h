#pragma once
// The OK, Cancel and Help row the input window's dialogs end with: named buttons the tests and screen
// readers find, OK accepting and Cancel rejecting the dialog, Help (and F1) calling help.

#include <QBoxLayout>
#include <QDialog>

#include <functional>

namespace orbex {

void AddDialogButtons(QDialog& dialog, QBoxLayout& layout, std::function<void()> help);

}  // namespace orbex
