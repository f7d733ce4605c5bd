// orbex FILE: the program starts with the file's plate in the input window and the file in its settings.

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/program.h"

using namespace orbex;

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheFileNamedAtStart();
    void aBrokenFileAtStartIsReported();
    void theUnitsChosenAreThoseOfTheNextStart();
};

void ProgramTest::opensTheFileNamedAtStart() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.orbex"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "orbex-plate", "version": 1, "plate": "solid", "inner": "free", "outer": "fixed",
                   "load": "central", "boxes": {"a": "10", "b": "", "t": "0.5", "E": "30.0e+06", "nu": "0.3",
                   "ro": "0.25", "value": "100", "p": ""}})");
    file.close();
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    Program program(settings);
    program.Start(path);
    InputWindow& window = program.inputWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("txtro"))->text(), QStringLiteral("0.25"));
    QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("optCentralPress"))->isChecked());
    QCOMPARE(window.windowTitle(), QStringLiteral("start.orbex - Orbex Circular Plate Calculator"));
    QSettings again(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    QCOMPARE(RecentFiles(&again).Files(), QStringList{path});

    // The result windows' reports name this file, and say when the plate has changed since.
    QCOMPARE(program.desktop().Document().path, QFileInfo(path).absoluteFilePath());
    QVERIFY(!program.desktop().Document().modified);
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("txtOD")), Qt::Key_1);
    QVERIFY(program.desktop().Document().modified);
}

// The real message box names the file; a timer answers it.
void ProgramTest::aBrokenFileAtStartIsReported() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    Program program(settings);
    QString text;
    QTimer answer, watchdog;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    answer.start();
    watchdog.start(5000);
    const QString missing = dir.filePath(QStringLiteral("gone.orbex"));
    program.Start(missing);
    QCOMPARE(text, "Cannot read " + missing + ": No such file or directory");
    QVERIFY(program.inputWindow().isVisible());
    QCOMPARE(program.inputWindow().windowTitle(), QStringLiteral("Orbex Circular Plate Calculator"));
}

void ProgramTest::theUnitsChosenAreThoseOfTheNextStart() {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("orbex.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        Program program(settings);
        program.Start(QString());
        QCOMPARE(program.inputWindow().units(), UnitSystem::InchPound);
        program.inputWindow().findChild<QAction*>(QStringLiteral("SI"))->trigger();
    }
    QSettings settings(ini, QSettings::IniFormat);
    Program program(settings);
    program.Start(QString());
    QCOMPARE(program.inputWindow().units(), UnitSystem::SI);
    QCOMPARE(program.inputWindow().findChild<QLineEdit*>(QStringLiteral("txtE"))->text(),
             QStringLiteral("2.0684272e+5"));
    QVERIFY(program.inputWindow().findChild<QAction*>(QStringLiteral("SI"))->isChecked());
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
