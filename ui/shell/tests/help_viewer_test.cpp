/*
 * Checks the help system from the parser and keyword index, through finding and loading a help
 * file, to the window that HelpViewer and QtDesktop open on request. Parser tests use a small
 * fixture whose topics and keywords are known, while tests of the shipped help load kHelpFile and
 * so depend on its wording. A HelpViewer tested directly gets a RecordingDesktop, which collects
 * messages instead of showing them; an empty Texts() at the end means that nothing was reported.
 * Widgets are reached by object name and driven by keys or by emitting their signals. The FIFO and
 * device cases use POSIX calls and /dev/zero, so the tests need a Unix-like system.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <random>
#include <thread>

#include "ui/shell/help_file.h"
#include "ui/shell/help_viewer.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

using namespace orbex;

namespace {

// The oddities each feed a check: a comment before the title, spaces around the name Beta, blank
// entries between semicolons, two @keywords lines in one topic, one keyword in three spellings,
// and a link to Gamma, which is no topic. Topics are numbered from 0 in file order, so Alpha is 0
// and Beta is 1 throughout the tests.
const char* const kFixture =
    "# a comment, not part of anything\n"
    "@title Test Help\n"
    "<p>Start with [[Beta]].</p>\n"
    "@topic Alpha\n"
    "@keywords plate thickness; Deflection\n"
    "@keywords shared;  ; \n"
    "<p>About alpha, see [[beta|the other one]] and [[Gamma]].</p>\n"
    "@topic  Beta \n"
    "@keywords Shared; beta word\n"
    "@keywords SHARED\n"
    "<p>B body</p>\n";

QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// A valid help file of exactly `size` bytes: one topic, then one long comment line.
QByteArray HelpFileOfSize(qint64 size) {
    QByteArray bytes("@topic Padded\n@keywords padded\n<p>A large help file.</p>\n#");
    // The fixed text ends in # without a line break, so all the padding belongs to that comment
    // line and adds nothing to the topic. The size must be no smaller than the fixed text.
    bytes.append(size - bytes.size(), ' ');
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString PlainText(const QString& html) {
    // Going through QTextDocument drops the tags, resolves entities and turns non-breaking spaces
    // into plain ones, so phrases can be searched for as a reader sees them.
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

}  // namespace

// QTest pairs a test with its table by the _data suffix and runs the test once per row, so the two
// need not stand next to each other in this list.
class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void parsesTitleIntroTopicsAndKeywords_data();
    void parsesTitleIntroTopicsAndKeywords();
    void linksBecomeTopicAnchorsOrStayText();
    void partialKeyMatchesWordStarts_data();
    void partialKeyMatchesWordStarts();
    void shippedFileHoldsWellFormedTopics();
    void generalAssumptionsStatesTheChecksLimits();
    void shippedKeywordsFindTheirTopics_data();
    void stressTopicStatesItsConventionAndLimits();
    void shippedKeywordsFindTheirTopics();
    void contentsRequestShowsTheContentsPage();
    void partialKeyRequestOpensAnEmptySearchThatFilters();
    void keywordOfSeveralTopicsListsThemAll();
    void linkInATopicOpensThatTopic();
    void quitClosesTheViewerAndIsHarmlessWhenClosed();
    void missingHelpFileIsReportedAndNothingOpens_data();
    void missingHelpFileIsReportedAndNothingOpens();
    void fileWithoutTopicsIsReported();
    void unreadableHelpFileIsReportedAtOnce_data();
    void unreadableHelpFileIsReportedAtOnce();
    void helpFileAtTheSizeLimitOpens();
    void keywordIndexAgreesWithAPlainSearch();
    void copyBesideTheProgramComesBeforeTheBuiltInOne();
    void opensBesideItsOpenerAndRemembersItsPlace_data();
    void opensBesideItsOpenerAndRemembersItsPlace();
    void desktopHandsTheActiveWindowAndItsSettingsOn();
    void contentsShowEveryTitleWholeBesideANarrowOpener();
    void keysOfTheHelpWindow();
};

void HelpViewerTest::parsesTitleIntroTopicsAndKeywords_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("LF") << QString::fromLatin1(kFixture);
    // Both rows must give the same result; a carriage return left at the end of a title or keyword
    // would fail the exact comparisons in the test.
    QTest::newRow("CRLF") << QString::fromLatin1(kFixture).replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

void HelpViewerTest::parsesTitleIntroTopicsAndKeywords() {
    QFETCH(QString, text);
    const HelpFile f = ParseHelpFile(text);
    QCOMPARE(f.title, QStringLiteral("Test Help"));
    QCOMPARE(f.intro.trimmed(), QStringLiteral("<p>Start with [[Beta]].</p>"));
    QCOMPARE(f.topics.size(), 2);
    QCOMPARE(f.topics[0].title, QStringLiteral("Alpha"));
    QCOMPARE(f.topics[1].title, QStringLiteral("Beta"));
    // The two @keywords lines of Alpha add up, and the second gives only "shared", because entries
    // that are blank after trimming are dropped.
    QCOMPARE(f.topics[0].keywords, QStringList({"plate thickness", "Deflection", "shared"}));
    QCOMPARE(f.topics[1].body.trimmed(), QStringLiteral("<p>B body</p>"));
    QVERIFY(!f.topics[0].body.contains(QLatin1String("comment")));
    // Titles are looked up without regard to case, and -1 means that there is no such topic.
    QCOMPARE(f.FindTopic(QStringLiteral("beta")), 1);
    QCOMPARE(f.FindTopic(QStringLiteral("Delta")), -1);
    // One entry per keyword whatever its case, sorted without regard to case.
    QCOMPARE(f.Keywords(), QStringList({"beta word", "Deflection", "plate thickness", "shared"}));
    // Beta carries the keyword twice, in two spellings, yet is listed once.
    QCOMPARE(f.TopicsFor(QStringLiteral("SHARED")), QList<int>({0, 1}));
}

void HelpViewerTest::linksBecomeTopicAnchorsOrStayText() {
    const HelpFile f = ParseHelpFile(QString::fromLatin1(kFixture));
    const QString alpha = f.TopicHtml(0);
    // In [[beta|the other one]] the part before the bar names the topic, whatever its case, and
    // the part after it is the text shown. The anchor carries the topic's number, not its title.
    QVERIFY2(alpha.contains(QLatin1String("<a href=\"topic:1\">the other one</a>")), qPrintable(alpha));
    QVERIFY(alpha.contains(QLatin1String(" and Gamma.")));  // no such topic: plain text
    QVERIFY(f.ContentsHtml().contains(QLatin1String("Start with <a href=\"topic:1\">Beta</a>.")));
    // A link that cannot be resolved is reported as the title of the topic it stands in, an arrow
    // and the name it asked for.
    QCOMPARE(f.UnresolvedLinks(), QStringList({"Alpha -> Gamma"}));
    QCOMPARE(TopicOfLink(QStringLiteral("topic:1")), 1);
    // A link of another kind gives -1, so it cannot be taken for topic 0.
    QCOMPARE(TopicOfLink(QStringLiteral("https://example.com")), -1);
}

// A key matches if the keyword, read from the start of one of its words, begins with it. So
// "thick" matches "plate thickness" from the second word and "plate th" runs on across the space,
// while "ickness" starts inside a word and finds nothing.
void HelpViewerTest::partialKeyMatchesWordStarts_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty key lists all") << "" << QStringList({"beta word", "Deflection", "plate thickness", "shared"});
    QTest::newRow("first word") << "def" << QStringList({"Deflection"});
    QTest::newRow("later word") << "thick" << QStringList({"plate thickness"});
    QTest::newRow("case ignored") << "THICK" << QStringList({"plate thickness"});
    QTest::newRow("across words") << "plate th" << QStringList({"plate thickness"});
    QTest::newRow("inside a word is no match") << "ickness" << QStringList();
    QTest::newRow("shared prefix") << "s" << QStringList({"shared"});
    QTest::newRow("longer than any keyword") << "plate thickness and more" << QStringList();
}

void HelpViewerTest::partialKeyMatchesWordStarts() {
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    QCOMPARE(ParseHelpFile(QString::fromLatin1(kFixture)).MatchKeywords(key), expected);
}

void HelpViewerTest::shippedFileHoldsWellFormedTopics() {
    const std::optional<HelpFile> f = LoadHelpFile(QString::fromLatin1(kHelpFile));
    QVERIFY(f);
    QVERIFY(!f->title.isEmpty());
    QVERIFY(f->FindTopic(QStringLiteral("GENERAL ASSUMPTIONS")) >= 0);
    QStringList titles;
    for (const HelpTopic& t : f->topics) {
        // A topic without keywords could not be found through the search tab.
        QVERIFY2(!t.keywords.isEmpty(), qPrintable(t.title));
        QVERIFY2(!PlainText(t.body).trimmed().isEmpty(), qPrintable(t.title));
        // Lookup by title ignores case, so two titles that differ only in case would leave a link
        // to them ambiguous.
        QVERIFY2(!titles.contains(t.title, Qt::CaseInsensitive), qPrintable(t.title));
        titles << t.title;
    }
    // A link to a topic that does not exist shows as plain text without any message, so a
    // misspelled one in the shipped help comes to light only here.
    QCOMPARE(f->UnresolvedLinks(), QStringList());
}

// The input checks and the warnings send the user to this topic; it must explain their limits.
void HelpViewerTest::generalAssumptionsStatesTheChecksLimits() {
    const std::optional<HelpFile> f = LoadHelpFile(QString::fromLatin1(kHelpFile));
    QVERIFY(f);
    const QString text = PlainText(f->TopicHtml(f->FindTopic(QStringLiteral("GENERAL ASSUMPTIONS"))));
    // The help writes its formulas with the minus sign U+2212, not the ASCII hyphen, so the search
    // texts must be built with the same character.
    const QString minus = QStringLiteral(" ") + QChar(0x2212) + QStringLiteral(" ");  // plain text has no nbsp
    // These are literal phrases of the help text; whoever rewords the topic has to change them
    // here too.
    for (const QString& needle :
         {QStringLiteral("half the thickness"), QStringLiteral("(a") + minus + "b)/4", QStringLiteral("t > a/4"),
          QStringLiteral("(a") + minus + "b)/6", QStringLiteral("b > a/4"), QStringLiteral("homogeneous, isotropic"),
          QStringLiteral("linear-elastic"), QStringLiteral("constant thickness"), QStringLiteral("shear deformation")})
        QVERIFY2(text.contains(needle), qPrintable(needle));
}

// The design window sends the user here: the formulas, which face, and what the check leaves out.
void HelpViewerTest::stressTopicStatesItsConventionAndLimits() {
    const std::optional<HelpFile> f = LoadHelpFile(QString::fromLatin1(kHelpFile));
    QVERIFY(f);
    const QString text = PlainText(f->TopicHtml(f->FindTopic(QStringLiteral("STRESSES AND DESIGN"))));
    // The Greek letters and the superscript are compared as they stand, so this source has to be
    // compiled as UTF-8.
    for (const QString& needle :
         {QStringLiteral("σr = 6 Mr/t²"), QStringLiteral("τ = 1.5 Q/t"), QStringLiteral("lower face is the face away"),
          QStringLiteral("No membrane stress"), QStringLiteral("No stress concentrations"),
          QStringLiteral("No fatigue"), QStringLiteral("safety factor"), QStringLiteral("materials.json")})
        QVERIFY2(text.contains(needle), qPrintable(needle));
}

void HelpViewerTest::shippedKeywordsFindTheirTopics_data() {
    // The typed text goes through the same matching as any partial key, so it need not be a whole
    // keyword. The topic is looked up by title without regard to case.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("topic");
    QTest::newRow("thickness") << "thickness"
                               << "GENERAL ASSUMPTIONS";
    QTest::newRow("fixed-edge caution") << "fixed edge caution"
                                        << "GENERAL ASSUMPTIONS";
    QTest::newRow("guided edge") << "guided"
                                 << "EDGE CONDITIONS";
    QTest::newRow("line moment") << "line moment"
                                 << "LOAD TYPES";
    QTest::newRow("eccentricity") << "eccentricity"
                                  << "LOAD TYPES";
    QTest::newRow("sign convention") << "sign convention"
                                     << "SIGN CONVENTION AND UNITS";
    QTest::newRow("units") << "inch-pound"
                           << "SIGN CONVENTION AND UNITS";
    QTest::newRow("message") << "thickness violates"
                             << "INPUT CHECKS AND MESSAGES";
    QTest::newRow("cursor") << "cursor"
                            << "RESULTS WINDOW";
    QTest::newRow("Enclose") << "Enclose"
                             << "PLATE DISPLAY WINDOW";
    QTest::newRow("right click") << "right click"
                                 << "PLATE DISPLAY WINDOW";
    QTest::newRow("solid plate") << "solid"
                                 << "PLATE TYPES";
    QTest::newRow("exact solution") << "exact solution"
                                    << "EXACT AND CLASSICAL SOLUTIONS";
    QTest::newRow("crossing circle") << "loaded circle crosses"
                                     << "EXACT AND CLASSICAL SOLUTIONS";
    QTest::newRow("classic formats") << "classic short formats"
                                     << "RESULTS WINDOW";
    QTest::newRow("typed radius") << "typed radius"
                                  << "RESULTS WINDOW";
    QTest::newRow("whole-plate pressure") << "whole-plate"
                                          << "LOAD TYPES";
    QTest::newRow("Enter runs Calculate") << "Enter key"
                                          << "ENTERING A PROBLEM";
    QTest::newRow("plate files") << "plate file"
                                 << "PLATE FILES";
    QTest::newRow("recent files") << "recent"
                                  << "PLATE FILES";
    QTest::newRow("report") << "Export PDF"
                            << "REPORTS AND EXPORTS";
    QTest::newRow("clipboard") << "clipboard"
                               << "REPORTS AND EXPORTS";
    QTest::newRow("large graph") << "large graph"
                                 << "LARGE GRAPHS";
    QTest::newRow("von Mises") << "von Mises"
                               << "STRESSES AND DESIGN";
    QTest::newRow("safety factor") << "safety"
                                   << "STRESSES AND DESIGN";
    QTest::newRow("materials file") << "materials.json"
                                    << "STRESSES AND DESIGN";
    QTest::newRow("reactions") << "reactions"
                               << "STRESSES AND DESIGN";
}

void HelpViewerTest::shippedKeywordsFindTheirTopics() {
    QFETCH(QString, typed);
    QFETCH(QString, topic);
    const std::optional<HelpFile> f = LoadHelpFile(QString::fromLatin1(kHelpFile));
    QVERIFY(f);
    const QStringList keys = f->MatchKeywords(typed);
    QVERIFY2(!keys.isEmpty(), qPrintable(typed));
    // Only the first match in sorted order counts, so a new keyword that sorts ahead of the
    // expected one can break a row. The topic need only be among those of the keyword, which
    // several topics may share.
    QVERIFY2(f->TopicsFor(keys.first()).contains(f->FindTopic(topic)), qPrintable(keys.first()));
}

void HelpViewerTest::contentsRequestShowsTheContentsPage() {
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile));
    HelpWindow* w = viewer.window();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    // Tab 0 holds the contents and tab 1 the search.
    QCOMPARE(w->findChild<QTabWidget*>("helpTabs")->currentIndex(), 0);
    // On the contents page no topic is current, which shows as -1.
    QCOMPARE(w->currentTopic(), -1);
    const QString page = w->findChild<QTextBrowser*>("helpTopic")->toPlainText();
    for (const HelpTopic& t : w->file().topics) QVERIFY2(page.contains(t.title), qPrintable(t.title));
    QCOMPARE(Items(w->findChild<QListWidget*>("helpContents")).size(), w->file().topics.size());

    // Choosing a topic in the list shows it; asking for the contents again comes back to the page.
    QListWidget* contents = w->findChild<QListWidget*>("helpContents");
    // Emitting the signal stands in for a click and needs no position of the item on the screen.
    emit contents->itemClicked(contents->item(1));
    QCOMPARE(w->currentTopic(), 1);
    viewer.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile));
    QCOMPARE(viewer.window(), w);  // the same viewer window, not a second one
    QCOMPARE(w->currentTopic(), -1);
    QCOMPARE(desktop.Texts(), QList<QString>());
}

void HelpViewerTest::partialKeyRequestOpensAnEmptySearchThatFilters() {
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(HelpCommand::PartialKey, QString::fromLatin1(kHelpFile));
    HelpWindow* w = viewer.window();
    QVERIFY(w && w->isVisible());
    auto* field = w->findChild<QLineEdit*>("helpSearch");
    auto* keywords = w->findChild<QListWidget*>("helpKeywords");
    QCOMPARE(w->findChild<QTabWidget*>("helpTabs")->currentIndex(), 1);
    QCOMPARE(field->text(), QString());
    QCOMPARE(Items(keywords), w->file().Keywords());

    // The keys arrive one at a time, so the list is filtered after each letter, from "t" to
    // "thick".
    QTest::keyClicks(field, QStringLiteral("thick"));
    QVERIFY(keywords->count() > 0);
    // The list must have become shorter without becoming empty; otherwise the comparison below
    // could pass with a filter that does nothing.
    QVERIFY(keywords->count() < w->file().Keywords().size());
    QCOMPARE(Items(keywords), w->file().MatchKeywords(QStringLiteral("thick")));
    // Return opens a topic straight from the search field, without a keyword being picked in the
    // list first.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(w->currentTopic(), w->file().FindTopic(QStringLiteral("GENERAL ASSUMPTIONS")));
    QVERIFY(w->findChild<QTextBrowser*>("helpTopic")->toPlainText().startsWith(QLatin1String("GENERAL ASSUMPTIONS")));

    // A second search request starts again from an empty key.
    viewer.Request(HelpCommand::PartialKey, QString::fromLatin1(kHelpFile));
    // The request reuses the open window, so field and keywords still point to its widgets. It
    // must reset all three parts: the typed key, the filtered list and the topics found for a
    // keyword.
    QCOMPARE(field->text(), QString());
    QCOMPARE(keywords->count(), w->file().Keywords().size());
    QCOMPARE(w->findChild<QListWidget*>("helpKeywordTopics")->count(), 0);
    QCOMPARE(desktop.Texts(), QList<QString>());
}

void HelpViewerTest::keywordOfSeveralTopicsListsThemAll() {
    // The window is built straight from the parsed fixture, so this test needs neither a file on
    // disk nor a viewer.
    HelpWindow w(ParseHelpFile(QString::fromLatin1(kFixture)));
    w.ShowSearch(QString());
    auto* keywords = w.findChild<QListWidget*>("helpKeywords");
    auto* found = w.findChild<QListWidget*>("helpKeywordTopics");
    const QList<QListWidgetItem*> shared = keywords->findItems(QStringLiteral("shared"), Qt::MatchExactly);
    QCOMPARE(shared.size(), 1);
    emit keywords->itemActivated(shared.first());
    QCOMPARE(Items(found), QStringList({"Alpha", "Beta"}));
    // Activating a keyword opens the first of its topics at once; the list below serves to reach
    // the others.
    QCOMPARE(w.currentTopic(), 0);
    emit found->itemClicked(found->item(1));
    QCOMPARE(w.currentTopic(), 1);
}

void HelpViewerTest::linkInATopicOpensThatTopic() {
    HelpWindow w(ParseHelpFile(QString::fromLatin1(kFixture)));
    w.ShowTopic(0);
    auto* browser = w.findChild<QTextBrowser*>("helpTopic");
    // The signal is emitted with the same kind of address that TopicHtml writes into its anchors,
    // which avoids having to find the link in the page.
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:1")));
    QCOMPARE(w.currentTopic(), 1);
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:7")));  // out of range: stays
    QCOMPARE(w.currentTopic(), 1);
}

void HelpViewerTest::quitClosesTheViewerAndIsHarmlessWhenClosed() {
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(HelpCommand::Quit, QString::fromLatin1(kHelpFile));  // nothing open yet
    QVERIFY(!viewer.window());
    viewer.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile));
    // A QPointer, because the window is deleted after it closes and a plain pointer would dangle
    // in the checks below.
    QPointer<HelpWindow> w = viewer.window();
    QVERIFY(w && w->isVisible());
    viewer.Request(HelpCommand::Quit, QString::fromLatin1(kHelpFile));
    // Right after Quit the window may be gone already or only hidden while its deletion waits for
    // the event loop; both are accepted here, and the next line waits for the deletion.
    QVERIFY(!w || !w->isVisible());
    QTRY_VERIFY(!w);
    // The viewer must have noticed that its window is gone, so a second Quit finds nothing to
    // close.
    viewer.Request(HelpCommand::Quit, QString::fromLatin1(kHelpFile));
    // Help can be asked for again after it was quit.
    viewer.Request(HelpCommand::PartialKey, QString::fromLatin1(kHelpFile));
    QVERIFY(viewer.window() && viewer.window()->isVisible());
    QCOMPARE(desktop.Texts(), QList<QString>());
}

void HelpViewerTest::missingHelpFileIsReportedAndNothingOpens_data() {
    QTest::addColumn<HelpCommand>("command");
    QTest::addColumn<int>("reports");
    QTest::newRow("contents") << HelpCommand::Contents << 1;
    QTest::newRow("search") << HelpCommand::PartialKey << 1;
    // Quit does not need the help file, so it must not complain that there is none.
    QTest::newRow("quit says nothing") << HelpCommand::Quit << 0;
}

void HelpViewerTest::missingHelpFileIsReportedAndNothingOpens() {
    QFETCH(HelpCommand, command);
    QFETCH(int, reports);
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(command, QStringLiteral("nosuchhelp.hlp"));
    // The count is compared exactly, so a failure reported twice, once for the search and once for
    // the load, would fail too.
    QCOMPARE(desktop.messages.size(), reports);
    if (reports > 0) {
        // A warning (the exclamation icon) through the desktop, like every other message box.
        QCOMPARE(desktop.messages.first().first, MessageLevel::Warning);
        QCOMPARE(desktop.messages.first().second,
                 QStringLiteral("The help file nosuchhelp.hlp could not be found or read, so help is not available."));
    }
    QVERIFY(!viewer.window());
}

// The file can be read and has a title and an introduction, but no @topic line; it is treated like
// one that is not there, with the same message.
void HelpViewerTest::fileWithoutTopicsIsReported() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.hlp"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("@title Nothing here\n<p>No topics.</p>\n");
    // Closing writes out what QFile still buffers, so the viewer reads the whole text.
    f.close();
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(HelpCommand::Contents, path);
    QCOMPARE(desktop.Texts(), QList<QString>{HelpFileMissingText(path)});
    QVERIFY(!viewer.window());
}

void HelpViewerTest::unreadableHelpFileIsReportedAtOnce_data() {
    // A plain open and read to the end would go wrong on the first three: opening a FIFO to read
    // waits until somebody opens it to write, a directory has no bytes to read, and /dev/zero
    // never ends. The large file is well formed, so its size is the only reason to refuse it.
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO nobody writes to") << "fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("endless device") << "device";
    QTest::newRow("one byte over the limit") << "large";
}

void HelpViewerTest::unreadableHelpFileIsReportedAtOnce() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orbhlpsw.hlp"));
    // mkfifo and open take the path as bytes in the file system's encoding, not as a QString.
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        QVERIFY(mkfifo(native.constData(), 0600) == 0);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(WriteFile(path, HelpFileOfSize(kMaxHelpFileBytes + 1)));

    // Loaded beside the test, so that a load that waits fails the test instead of hanging it.
    struct Load {
        // Set after file is stored; once it reads true, file is complete and can be read from the
        // test's thread without a lock.
        std::atomic<bool> done{false};
        std::optional<HelpFile> file;
    };
    // Shared by the test and the thread: a load that hangs outlives this function, and what it
    // writes to must still exist then.
    const auto load = std::make_shared<Load>();
    std::thread([load, path] {
        load->file = LoadHelpFile(path);
        load->done = true;
    }).detach();
    // Waits at most 1000 times 10 ms, about ten seconds, and stops as soon as the load is done.
    for (int i = 0; i < 1000 && !load->done; ++i) QThread::msleep(10);
    if (!load->done) {
        // Opening the write end wakes a thread that is stuck opening the FIFO to read. O_NONBLOCK
        // makes this call fail at once if there is no such reader, so the test does not get stuck
        // itself, and closing the end again lets the reader see the end of the file.
        const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);  // lets a waiting FIFO open go
        if (writer >= 0) ::close(writer);
        QFAIL("the help file was waited for");
    }
    QVERIFY(!load->file);

    // The viewer loads on the test's own thread, so it gets its turn only after the load above has
    // shown that it does not wait.
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(HelpCommand::Contents, path);
    QCOMPARE(desktop.Texts(), QList<QString>{HelpFileMissingText(path)});
    QVERIFY(!viewer.window());
}

void HelpViewerTest::helpFileAtTheSizeLimitOpens() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.hlp"));
    // Exactly the limit is still allowed. Together with the refused file of one byte more, this
    // fixes the limit from both sides.
    QVERIFY(WriteFile(path, HelpFileOfSize(kMaxHelpFileBytes)));
    const std::optional<HelpFile> f = LoadHelpFile(path);
    QVERIFY(f);
    QCOMPARE(f->topics.size(), 1);
    QCOMPARE(f->topics.first().title, QStringLiteral("Padded"));
}

// The index against a search written the plain way (quadratic, so on a file of moderate size): keywords
// that differ only in case, repeated in a topic and across topics, and words at every position.
void HelpViewerTest::keywordIndexAgreesWithAPlainSearch() {
    const QStringList words{"plate", "Plate", "edge", "EDGE", "load", "deflection", "x", "x-ray", "thick"};
    // The seed is fixed and the standard lays down what mt19937 yields, so each run gets the same
    // topics and a failure can be repeated.
    std::mt19937 rng(20261224);
    QList<HelpTopic> topics(300);
    for (HelpTopic& t : topics)
        for (int k = 0; k < 7; ++k) {
            QString keyword = words[rng() % words.size()];
            // rng() % 3 gives 0, 1 or 2 further words, so keywords have one to three. With 300
            // topics of 7 keywords there are 2100, enough for many repeats among nine words.
            for (int more = rng() % 3; more > 0; --more) keyword += QLatin1Char(' ') + words[rng() % words.size()];
            t.keywords.append(keyword);
        }
    HelpFile file;
    file.topics = topics;
    const KeywordIndex index(topics);

    QStringList plain;  // first spelling of each, in file order, then sorted without regard to case
    for (const HelpTopic& t : topics)
        for (const QString& k : t.keywords)
            if (!plain.contains(k, Qt::CaseInsensitive)) plain.append(k);
    std::stable_sort(plain.begin(), plain.end(),
                     [](const QString& x, const QString& y) { return x.toLower() < y.toLower(); });
    QCOMPARE(index.keywords(), plain);

    // The index is asked in capitals and must give the same topics as the file's own search gives
    // for the first spelling.
    for (const QString& k : plain) QCOMPARE(index.TopicsFor(k.toUpper()), file.TopicsFor(k));
    // "ray" must be found in "x-ray", because the hyphen separates words, while "late" lies inside
    // "plate" and must find nothing. "EDGE L" runs across a space, and the empty key matches all
    // keywords.
    for (const QString key : {"", "pl", "EDGE L", "ray", "x", "deflection plate", "late"}) {
        QStringList expected;
        for (const QString& k : plain) {
            const QStringList parts = k.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
            // at is the offset of word i in the keyword; each step adds the word's length and one
            // for its separator. For "x-ray" it is 0 and then 2, where mid(2) gives "ray". The
            // step must read parts[i] before i is raised.
            for (qsizetype i = 0, at = 0; i < parts.size(); at += parts[i].size() + 1, ++i)
                if (k.mid(at).toLower().startsWith(key.toLower())) {
                    expected.append(k);
                    // One matching word is enough; going on would list a keyword such as "plate
                    // plate" twice.
                    break;
                }
        }
        QCOMPARE(index.Match(key), expected);
    }
}

void HelpViewerTest::copyBesideTheProgramComesBeforeTheBuiltInOne() {
    // With no copy beside the program, the name leads to the one built in as a resource.
    QCOMPARE(FindHelpFile(QString::fromLatin1(kHelpFile)), QStringLiteral(":/help/orbhlpsw.hlp"));
    // A name of its own keeps this test from leaving a copy that would hide the shipped help from
    // the other tests.
    const QString name = QStringLiteral("help_viewer_test_beside.hlp");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    QFile f(beside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("@topic Local\n@keywords local\n<p>A local copy.</p>\n");
    f.close();
    QCOMPARE(FindHelpFile(name), beside);
    const std::optional<HelpFile> local = LoadHelpFile(name);
    // Removed before the checks that follow, because a failing check leaves the function at once.
    QFile::remove(beside);
    QVERIFY(local);
    QCOMPARE(local->topics.first().title, QStringLiteral("Local"));
}

// The opener's left edge and width as fractions of the screen's width.
void HelpViewerTest::opensBesideItsOpenerAndRemembersItsPlace_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("side");  // of the opener, where the help stands
    // On a screen 1000 pixels wide the opener covers 10 to 260 in this row, which leaves about 740
    // on its right. In the next row it covers 740 to 990, and in the last 460 to 540, with some
    // 460 on each side.
    QTest::newRow("opener on the left, help on its right") << 0.01 << 0.25 << "right";
    QTest::newRow("opener on the right, help on its left") << 0.74 << 0.25 << "left";
    // Too little room on either side for the help's own width: narrowed, it still stands beside.
    QTest::newRow("narrow opener in the middle") << 0.46 << 0.08 << "either";
}

void HelpViewerTest::opensBesideItsOpenerAndRemembersItsPlace() {
    QFETCH(double, left);
    QFETCH(double, width);
    QFETCH(QString, side);
    QTemporaryDir dir;
    // An INI file in the temporary folder keeps the test away from the settings of whoever runs
    // it.
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget opener;
    opener.resize(static_cast<int>(screen.width() * width), screen.height() / 4);
    opener.move(screen.left() + static_cast<int>(screen.width() * left), screen.top() + 40);
    opener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opener));

    {
        RecordingDesktop desktop;
        HelpViewer viewer(desktop, &settings);
        viewer.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile), &opener);
        QPointer<HelpWindow> w = viewer.window();
        QVERIFY(w && w->isVisible());
        // Frame geometry includes the title bar and borders, so windows that pass these checks do
        // not overlap with their frames either.
        const QRect help = w->frameGeometry(), beside = opener.frameGeometry();
        QVERIFY2(screen.contains(help), qPrintable(QStringLiteral("help at %1,%2 %3x%4")
                                                       .arg(help.x())
                                                       .arg(help.y())
                                                       .arg(help.width())
                                                       .arg(help.height())));
        const QString where = QStringLiteral("help at x %1 .. %2, opener at x %3 .. %4")
                                  .arg(help.left())
                                  .arg(help.right())
                                  .arg(beside.left())
                                  .arg(beside.right());
        // From here to the end of the block, left says on which side the help stands and hides the
        // fraction of the same name fetched above.
        const bool right = help.left() > beside.right(), left = help.right() < beside.left();
        QVERIFY2(side == "right" ? right : side == "left" ? left : right || left, qPrintable(where));
        QCOMPARE(help.top(), beside.top());

        // Where the user puts it is where it opens next time, also in a later run with the same settings.
        const QRect chosen(screen.left() + 120, screen.top() + 90, screen.width() / 2, screen.height() / 2);
        w->setGeometry(chosen);
        // Closing is one of the moments at which the place is kept; the next request must find it
        // although it is a search and passes the same opener.
        w->close();
        QTRY_VERIFY(!w);
        viewer.Request(HelpCommand::PartialKey, QString::fromLatin1(kHelpFile), &opener);
        QCOMPARE(viewer.window()->geometry(), chosen);
        // Moved again but not closed: the place must also be kept when the viewer is destroyed
        // with its window open, at the end of this block.
        viewer.window()->setGeometry(chosen.translated(30, 20));
        QCOMPARE(desktop.Texts(), QList<QString>());
    }  // the program ends with the help still open
    RecordingDesktop desktop;
    HelpViewer nextRun(desktop, &settings);
    nextRun.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile), &opener);
    // 120 + 30 = 150 and 90 + 20 = 110: the last place wins, not the one kept at the earlier
    // closing. The size is unchanged, since translated() only moves the rectangle.
    QCOMPARE(nextRun.window()->geometry().topLeft(), screen.topLeft() + QPoint(150, 110));
    QCOMPARE(nextRun.window()->geometry().size(), QSize(screen.width() / 2, screen.height() / 2));
    QCOMPARE(desktop.Texts(), QList<QString>());
}

// The real desktop asks on behalf of the window the user works in, with the settings the program gave it.
void HelpViewerTest::desktopHandsTheActiveWindowAndItsSettingsOn() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget opener;
    opener.setGeometry(screen.left() + 20, screen.top() + 60, screen.width() / 4, screen.height() / 4);
    opener.show();
    opener.activateWindow();
    // The opener must really be active before help is asked for, because the desktop is not told
    // which window to stand beside.
    QVERIFY(QTest::qWaitForWindowActive(&opener));
    // QtDesktop does not hand out its help window, so it is looked for among the top-level
    // widgets; null means that none is visible.
    const auto helpWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) return help;
        // The cast gives both returns the type HelpWindow*, without which the lambda's return type
        // could not be deduced.
        return static_cast<HelpWindow*>(nullptr);
    };
    QRect placed;
    {
        QtDesktop desktop(&settings);
        desktop.Help(HelpCommand::Contents);
        HelpWindow* help = helpWindow();
        QVERIFY(help);
        // The settings are still empty, so this is the place worked out from the opener, to its
        // right, and not a remembered one.
        placed = help->frameGeometry();
        QVERIFY(placed.left() > opener.frameGeometry().right());
        desktop.Help(HelpCommand::Quit);
        QTRY_VERIFY(!helpWindow());
    }
    // A new desktop on the same settings plays the part of the next run. It has to bring the help
    // back to the very same frame, even for a different command.
    QtDesktop later(&settings);
    later.Help(HelpCommand::PartialKey);
    QVERIFY(helpWindow());
    QCOMPARE(helpWindow()->frameGeometry(), placed);
    later.Help(HelpCommand::Quit);
}

// Beside an opener in the middle of the screen, as the input window opens, with less room on either side
// than the help's own width: the contents still show every topic's title whole, also with the scroll
// bar a lower window gives them.
void HelpViewerTest::contentsShowEveryTitleWholeBesideANarrowOpener() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget opener;
    // The opener starts at 30% of the screen's width and takes 40%, so 30% is left on either side.
    opener.setGeometry(screen.left() + screen.width() * 3 / 10, screen.top() + 40, screen.width() * 2 / 5, 300);
    opener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opener));
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile), &opener);
    HelpWindow* w = viewer.window();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->width() < 800);  // narrowed
    auto* list = w->findChild<QListWidget*>(QStringLiteral("helpContents"));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // A visible scroll bar has already been taken off the viewport's width, so nothing more is
    // reserved. If it is hidden, its thickness is added to the title's width below, so that the
    // title would still fit if the bar appeared.
    const int bar = list->verticalScrollBar()->isVisible()
                        ? 0
                        : list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    for (int i = 0; i < list->count(); ++i) {
        const QString title = list->item(i)->text();
        QVERIFY2(list->fontMetrics().horizontalAdvance(title) + bar < list->viewport()->width(), qPrintable(title));
    }
    // Room for the titles must not come at the cost of the page: the topic text keeps at least 300
    // pixels.
    QVERIFY(w->findChild<QTextBrowser*>(QStringLiteral("helpTopic"))->width() >= 300);  // still reads
}

// Esc and Ctrl+W close the help; F1 in it shows how to use the help.
void HelpViewerTest::keysOfTheHelpWindow() {
    RecordingDesktop desktop;
    HelpViewer viewer(desktop);
    viewer.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile));
    QPointer<HelpWindow> w = viewer.window();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // F1 goes to the contents list, Esc to the topic page and Ctrl+W to the window itself, so the
    // keys have to work from different places in the window.
    QTest::keyClick(w->findChild<QListWidget*>(QStringLiteral("helpContents")), Qt::Key_F1);
    QCOMPARE(w->currentTopic(), w->file().FindTopic(QStringLiteral("USING HELP")));
    // Without this, the check above would also pass with no such topic, as FindTopic would give -1
    // and the contents page has -1 as its current topic.
    QVERIFY(w->currentTopic() >= 0);
    QTest::keyClick(w->findChild<QTextBrowser*>(QStringLiteral("helpTopic")), Qt::Key_Escape);
    QTRY_VERIFY(!w);
    viewer.Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile));
    // The first window has been deleted, so the viewer has opened a new one, which must be fetched
    // and activated again before it gets keys.
    w = viewer.window();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!w);
}

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
