#pragma once

#include <QDialog>

namespace orbex {

// The About window: the maker and product blocks; modeless, one instance (kept by the desktop).
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace orbex
