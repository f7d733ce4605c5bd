#include <QtTest>
class ModesWindowTest : public QObject { Q_OBJECT };
QTEST_MAIN(ModesWindowTest)
#include "modes_window_test.moc"
