// The real desktop's file and print dialogs: each starts in the folder its kind was last used in, else
// beside the plate file, else in Documents, and the folders outlive the run. A timer answers the dialogs.

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "ui/shell/qt_desktop.h"

using namespace orbex;

namespace {

QString Documents() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// Runs ask while a timer answers the first modal dialog with answer (which returns what it saw).
QString Answered(const std::function<void()>& ask, const std::function<QString(QDialog*)>& answer) {
    QString seen;
    QTimer poll, watchdog;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        seen = answer(dialog);
    });
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    poll.start();
    watchdog.start(5000);
    ask();
    return seen;
}

// The folder a file dialog shows; it is accepted with chosen, or cancelled when chosen is empty.
std::function<QString(QDialog*)> FileAnswer(const QString& chosen) {
    return [chosen](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        if (!dialog) return QStringLiteral("not a file dialog");
        const QString folder = dialog->directory().absolutePath();
        if (chosen.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept();
        }
        return folder;
    };
}

}  // namespace

class QtDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void fileDialogsStartInTheFolderOfTheirKind();
    void printToFileProposesThePrintFolder();
};

void QtDesktopTest::fileDialogsStartInTheFolderOfTheirKind() {
    QTemporaryDir dir;
    const QString plates = dir.filePath(QStringLiteral("plates")), tables = dir.filePath(QStringLiteral("tables"));
    QVERIFY(QDir().mkpath(plates) && QDir().mkpath(tables));
    const QString ini = dir.filePath(QStringLiteral("orbex.ini")), plate = plates + QStringLiteral("/bracket.orbex");
    {
        QSettings settings(ini, QSettings::IniFormat);
        QtDesktop desktop(&settings);
        QString path;
        // Nothing used yet: beside the plate file; the folder the user goes to is kept for CSV tables only.
        QCOMPARE(
            Answered([&] { path = desktop.AskExportPath(ExportKind::Csv, plates + QStringLiteral("/bracket.csv")); },
                     FileAnswer(tables + QStringLiteral("/bracket.csv"))),
            plates);
        QCOMPARE(path, tables + QStringLiteral("/bracket.csv"));
        QCOMPARE(Answered([&] { desktop.AskExportPath(ExportKind::Csv, plates + QStringLiteral("/bracket.csv")); },
                          FileAnswer(QString())),
                 tables);
        QCOMPARE(Answered([&] { desktop.AskExportPath(ExportKind::Picture, plates + QStringLiteral("/bracket.png")); },
                          FileAnswer(QString())),
                 plates);
        // A plate never saved: Documents, not the folder the program was started in.
        QCOMPARE(Answered([&] { desktop.AskExportPath(ExportKind::Pdf, QStringLiteral("Untitled.pdf")); },
                          FileAnswer(QString())),
                 Documents());
        QCOMPARE(Answered([&] { desktop.AskOpenPath(QString()); }, FileAnswer(QString())), Documents());
        QCOMPARE(Answered([&] { path = desktop.AskOpenPath(plates); }, FileAnswer(QString())), plates);
    }
    QSettings settings(ini, QSettings::IniFormat);
    QtDesktop later(&settings);
    QCOMPARE(Answered([&] { later.AskExportPath(ExportKind::Csv, plate); }, FileAnswer(QString())), tables);
    QCOMPARE(Answered([&] { later.AskSavePath(plate); }, FileAnswer(QString())), plates);
}

// The print dialog's file for printing to a file is the report's name, beside the plate file at first and
// then in the folder last printed to.
void QtDesktopTest::printToFileProposesThePrintFolder() {
    QTemporaryDir dir;
    const QString plates = dir.filePath(QStringLiteral("plates")), prints = dir.filePath(QStringLiteral("prints"));
    QVERIFY(QDir().mkpath(plates) && QDir().mkpath(prints));
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    QtDesktop desktop(&settings);
    desktop.SetDocumentSource([&] { return PlateDocument{plates + QStringLiteral("/bracket.orbex")}; });
    const auto fileField = [](QDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        const QString text = field ? field->text() : QStringLiteral("no file field");
        dialog->reject();
        return text;
    };
    QPrinter printer;
    QCOMPARE(Answered([&] { QVERIFY(!desktop.AskPrint(printer)); }, fileField),
             plates + QStringLiteral("/bracket.pdf"));
    settings.setValue(QStringLiteral("folders/print"), prints);
    QPrinter again;
    QCOMPARE(Answered([&] { desktop.AskPrint(again); }, fileField), prints + QStringLiteral("/bracket.pdf"));
}

QTEST_MAIN(QtDesktopTest)
#include "qt_desktop_test.moc"
