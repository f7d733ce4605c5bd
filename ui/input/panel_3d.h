#pragma once

#include <QFrame>
#include <QString>

namespace orbex {

// A raised 3-D panel whose caption, if any, is centred along its top edge; children are placed
// relative to the panel.
class Panel3D : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace orbex
