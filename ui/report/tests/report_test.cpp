#include <QtTest>

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
