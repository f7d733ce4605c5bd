// What a screen reader finds in every window: each control, group and picture has a name to say, and no
// read-out is heard as a bare number.

#include <QAccessible>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "app/tests/every_window.h"

using namespace orbex;

namespace {

// The roles a user acts on or has to find, and the pictures, which say nothing without a name.
bool NeedsAName(const QAccessibleInterface& node) {
    static const QSet<QAccessible::Role> roles{
        QAccessible::PushButton, QAccessible::RadioButton, QAccessible::CheckBox, QAccessible::EditableText,
        QAccessible::ScrollBar,  QAccessible::Slider,      QAccessible::SpinBox,  QAccessible::ComboBox,
        QAccessible::List,       QAccessible::ListItem,    QAccessible::PageTab,  QAccessible::Grouping,
        QAccessible::MenuItem,   QAccessible::Graphic};
    return roles.contains(node.role()) || node.state().focusable;
}

// "frmInputData/centralwidget/pnlInner/optISimple", or the role where a node has no object.
QString PathOf(const QAccessibleInterface& node) {
    QStringList path;
    for (const QObject* o = node.object(); o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return path.isEmpty() ? QStringLiteral("role %1").arg(int(node.role())) : path.join(QLatin1Char('/'));
}

// A read-out heard as a number alone ("14.64") does not say what it is the value of.
bool BareNumber(const QAccessibleInterface& node) {
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9.]+(e[-+]?[0-9]+)?$"));
    return node.role() == QAccessible::StaticText && number.match(node.text(QAccessible::Name).trimmed()).hasMatch();
}

void Walk(QAccessibleInterface* node, QStringList& unnamed, int& controls) {
    if (!node || node->state().invisible) return;
    if (NeedsAName(*node)) {
        ++controls;
        if (node->text(QAccessible::Name).trimmed().isEmpty()) unnamed << PathOf(*node);
    }
    if (BareNumber(*node)) unnamed << PathOf(*node) + " \"" + node->text(QAccessible::Name) + "\"";
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), unnamed, controls);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfEveryWindowHasAName();
};

void AccessibilityTest::everyControlOfEveryWindowHasAName() {
    testing::EveryWindow all;
    for (QWidget* window : all.windows()) {
        QStringList unnamed;
        int controls = 0;
        Walk(QAccessible::queryAccessibleInterface(window), unnamed, controls);
        QVERIFY2(controls > 1, qPrintable(window->objectName()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(window->objectName() + ": " + unnamed.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
