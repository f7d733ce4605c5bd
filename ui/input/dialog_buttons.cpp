/*
 * Builds the button row and wires it straight to the dialog's own slots, so a caller gets nothing
 * back to keep.
 */
#include "ui/input/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace orbex {

// Both connections below copy help, so whatever it captures must stay valid as long as the dialog
// can call it.
void AddDialogButtons(QDialog& dialog, QBoxLayout& layout, std::function<void()> help) {
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, &dialog);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->setAccessibleName(QStringLiteral("OK, Cancel and Help"));
    // button() returns null for a button not requested in the constructor, so these lookups depend
    // on the three flags above.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("cmdHelp"));
    layout.addWidget(buttons);
    // accept() is virtual: a dialog that checks its rows on OK gets its own.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, help);
    // A shortcut's default context is the whole window, so the key works whichever field has the
    // focus.
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, &dialog);
    QObject::connect(shortcut, &QShortcut::activated, &dialog, help);
}

}  // namespace orbex
