/*
 * Shows a help file in a window with a contents list, a keyword index and a topic pane, and
 * manages that window for the program. Request opens or reuses the window through Open, then
 * selects the contents or the search. Inside the window, lists, keywords and links all lead to
 * ShowTopic by a topic's index in file_.topics. The viewer holds one window at a time and stores
 * its geometry before it closes or is deleted, so that the next one can return to the same place.
 */
#include "ui/shell/help_viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/shell/colours.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

// List items carry their topic's index under this role, so a click needs no lookup by title.
constexpr int kTopicRole = Qt::UserRole;
const QString kGeometryKey = QStringLiteral("help/geometry");
constexpr int kReadableTopic = 300;  // px; a help window narrowed to stand beside its opener keeps its topic readable

QListWidget* NamedList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

}  // namespace

QString HelpFileMissingText(const QString& helpFile) {
    return QStringLiteral("The help file %1 could not be found or read, so help is not available.").arg(helpFile);
}

// index_ is built from the member file_, not from the parameter, which has been moved from by
// then. file_ must therefore stay declared before index_ in the class.
HelpWindow::HelpWindow(HelpFile file, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(std::move(file)), index_(file_.topics) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(file_.title.isEmpty() ? QStringLiteral("Orbex Help") : file_.title);

    helpTabs = new QTabWidget(this);
    // HelpViewer::Place finds the tabs and the splitter by their object names, so a renamed one
    // would no longer be fitted beside the opener.
    helpTabs->setObjectName(QStringLiteral("helpTabs"));
    helpTabs->setAccessibleName(QStringLiteral("Contents and index"));
    BuildContents();
    BuildIndex();

    helpTopic = new QTextBrowser(this);
    helpTopic->setObjectName(QStringLiteral("helpTopic"));
    helpTopic->setAccessibleName(QStringLiteral("Topic"));
    // Links must read on the topic's background, whatever blue the desktop gives them.
    const QPalette colours = helpTopic->palette();
    // The style sheet applies only to HTML set after it, so this must precede the first setHtml.
    helpTopic->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }")
            .arg(Legible(colours.color(QPalette::Link), colours.color(QPalette::Base)).name()));
    // Stops the browser from trying to load a link as a document itself; anchorClicked still
    // reports it, and OpenLink picks the topic.
    helpTopic->setOpenLinks(false);
    connect(helpTopic, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);

    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("helpSplitter"));
    splitter->addWidget(helpTabs);
    splitter->addWidget(helpTopic);
    // Extra width goes to the topic pane when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);
    splitter->setSizes({std::max(250, helpTabs->minimumSizeHint().width()), 530});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(800, 560);
    helpTopic->setHtml(file_.ContentsHtml());  // until a topic is chosen

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    AddCloseShortcut(*this);
    // F1 here is help on the help.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        // Falls back to the contents page if the help file has no topic of this title.
        const int usingHelp = file_.FindTopic(QStringLiteral("USING HELP"));
        if (usingHelp >= 0)
            ShowTopic(usingHelp);
        else
            ShowContents();
    });
}

// The contents list is as wide as its longest title, with room for the scroll bar a low window gives it.
void HelpWindow::FitContentsWidth() {
    int widest = 0;
    for (int i = 0; i < helpContents->count(); ++i)
        widest = std::max(widest, helpContents->fontMetrics().horizontalAdvance(helpContents->item(i)->text()));
    const QStyle* style = helpContents->style();
    // Adds both frame edges, the scroll bar, the item's text margin on both sides and 4 px to
    // spare. With a frame of 1, a scroll bar of 15 and a focus margin of 2 that is 2 + 15 + 6 + 4
    // = 27, so a title of 180 px needs 207.
    const int margins = 2 * helpContents->frameWidth() +
                        style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, helpContents) +
                        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, helpContents) + 1) + 4;
    helpContents->setMinimumWidth(widest + margins);
}

void HelpWindow::BuildContents() {
    helpContents = NamedList("helpContents", helpTabs);
    // Rows are added in file order, so a row number equals the topic index; ShowTopic relies on
    // this when it highlights the row.
    for (int i = 0; i < file_.topics.size(); ++i) {
        auto* item = new QListWidgetItem(file_.topics[i].title, helpContents);
        item->setData(kTopicRole, i);
    }
    // A click and an activation, such as the Enter key, are separate signals. Where one gesture
    // sends both, ShowTopic merely runs twice with the same index.
    connect(helpContents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
    connect(helpContents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
    helpTabs->addTab(helpContents, QStringLiteral("&Contents"));
    helpContents->setAccessibleName(QStringLiteral("Contents"));
    FitContentsWidth();
}

void HelpWindow::BuildIndex() {
    auto* page = new QWidget(helpTabs);
    helpSearch = new QLineEdit(page);
    helpSearch->setObjectName(QStringLiteral("helpSearch"));
    helpKeywords = NamedList("helpKeywords", page);
    helpKeywordTopics = NamedList("helpKeywordTopics", page);
    helpKeywordTopics->setMaximumHeight(110);
    helpDisplay = new QPushButton(QStringLiteral("&Display"), page);
    helpDisplay->setObjectName(QStringLiteral("helpDisplay"));
    helpKeywords->setAccessibleName(QStringLiteral("Keywords"));
    helpKeywordTopics->setAccessibleName(QStringLiteral("Topics found"));

    auto* prompt = new QLabel(QStringLiteral("Type the first letters of the word you are looking for:"), page);
    prompt->setWordWrap(true);
    prompt->setBuddy(helpSearch);
    auto* found = new QLabel(QStringLiteral("Topics found:"), page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(prompt);
    layout->addWidget(helpSearch);
    layout->addWidget(helpKeywords, 1);
    layout->addWidget(found);
    layout->addWidget(helpKeywordTopics);
    layout->addWidget(helpDisplay, 0, Qt::AlignRight);

    connect(helpSearch, &QLineEdit::textChanged, this, &HelpWindow::FilterKeywords);
    // Enter in the search box and the Display button both act on the highlighted keyword, and do
    // nothing when no keyword matches.
    connect(helpSearch, &QLineEdit::returnPressed, this, [this] {
        if (helpKeywords->currentItem()) ChooseKeyword(helpKeywords->currentItem()->text());
    });
    connect(helpKeywords, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChooseKeyword(item->text()); });
    connect(helpKeywordTopics, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
    connect(helpKeywordTopics, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
    connect(helpDisplay, &QPushButton::clicked, this, [this] {
        if (helpKeywords->currentItem()) ChooseKeyword(helpKeywords->currentItem()->text());
    });
    // The first fill is called directly, because textChanged is sent only when the text changes.
    FilterKeywords(QString());
    helpTabs->addTab(page, QStringLiteral("&Index"));
}

void HelpWindow::FilterKeywords(const QString& key) {
    helpKeywords->clear();
    helpKeywords->addItems(index_.Match(key));
    // Highlights the first match so that Enter and Display have a keyword to work on while the
    // user is still typing.
    if (helpKeywords->count() > 0) helpKeywords->setCurrentRow(0);
}

void HelpWindow::ShowContents() {
    // Tab 0 is the contents because the constructor calls BuildContents before BuildIndex;
    // ShowSearch relies on the same order for tab 1.
    helpTabs->setCurrentIndex(0);
    helpContents->clearSelection();
    // -1 stands for no topic, since the pane now shows the contents page.
    current_ = -1;
    helpTopic->setHtml(file_.ContentsHtml());
}

// Clears the topics found by an earlier search but leaves the topic pane and current_ as they
// were.
void HelpWindow::ShowSearch(const QString& key) {
    helpTabs->setCurrentIndex(1);
    helpKeywordTopics->clear();
    helpSearch->setText(key);
    FilterKeywords(key);  // also when the text did not change
    helpSearch->setFocus();
}

void HelpWindow::ShowTopic(int index) {
    // An index outside the list is ignored and the pane keeps its page; with 5 topics, 0 to 4 are
    // accepted.
    if (index < 0 || index >= file_.topics.size()) return;
    current_ = index;
    helpTopic->setHtml(file_.TopicHtml(index));
    // Keeps the contents list in step when the topic came from a link or the index. Setting the
    // row sends neither itemClicked nor itemActivated, so ShowTopic is not called again.
    helpContents->setCurrentRow(index);
}

// Lists the topics filed under the keyword and shows the first at once, leaving the others to be
// picked from the list. A keyword without topics empties the list and leaves the topic pane alone.
void HelpWindow::ChooseKeyword(const QString& keyword) {
    helpKeywordTopics->clear();
    const QList<int> topics = index_.TopicsFor(keyword);
    for (int i : topics) {
        auto* item = new QListWidgetItem(file_.topics[i].title, helpKeywordTopics);
        item->setData(kTopicRole, i);
    }
    if (topics.isEmpty()) return;
    helpKeywordTopics->setCurrentRow(0);
    ShowTopic(topics.first());
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // Sent before the base class handles the event, while the window still has the geometry the
    // viewer is to save.
    emit Closing();
    QWidget::closeEvent(event);
}

void HelpWindow::OpenLink(const QUrl& url) {
    const int index = TopicOfLink(url.toString());
    // The link "topic:3" shows the topic with index 3; a negative index is ignored.
    if (index >= 0) ShowTopic(index);
}

// Neither argument is owned, and settings must outlive the viewer because the destructor still
// writes to it. With null settings no geometry is saved or restored.
HelpViewer::HelpViewer(Messages& desktop, QSettings* settings) : desktop_(desktop), settings_(settings) {}

HelpViewer::~HelpViewer() {
    // Deleting the window does not run HelpWindow::closeEvent, so Closing is not sent and the
    // geometry has to be saved here first.
    SaveGeometry();
    delete window_;
}

void HelpViewer::SaveGeometry() const {
    if (settings_ && window_) settings_->setValue(kGeometryKey, window_->saveGeometry());
}

// Where the user left it last time; otherwise beside the window that asked, no larger than two thirds of
// that window's screen, and narrower where that lets it stand clear of the window.
void HelpViewer::Place(HelpWindow& w, const QWidget* opener) const {
    // restoreGeometry returns false for the empty value of a first run, and the placing below then
    // takes over.
    if (settings_ && w.restoreGeometry(settings_->value(kGeometryKey).toByteArray())) return;
    QScreen* screen = opener && opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // On an available area of 900 by 600 the limit is 600 by 400, which cuts the initial 800 by
    // 560 down to that; larger limits leave it unchanged.
    w.resize(w.size().boundedTo(area.size() * 2 / 3));
    if (!opener || !opener->isVisible()) return;
    const QRect around = opener->frameGeometry();
    const int frame = around.width() - opener->width();  // the help window's frame will be alike
    // Takes the wider of the free strips right and left of the opener. On a screen from 0 to 1919
    // with the opener's frame from 200 to 1199, they are 720 and 200; a frame of 2 leaves 718.
    const int room = std::max(area.right() - around.right(), around.left() - area.left()) - frame;
    // The contents keep the width of their longest title and the topic gets the rest, no narrower than
    // reads well: where the room beside is less, the help covers as little of the opener as that allows.
    auto* contents = w.findChild<QWidget*>(QStringLiteral("helpTabs"));
    auto* splitter = w.findChild<QSplitter*>(QStringLiteral("helpSplitter"));
    if (w.width() > room && contents && splitter) {
        const int lists = contents->minimumSizeHint().width();
        const QMargins margins = w.layout()->contentsMargins();
        const int chrome = margins.left() + margins.right() + splitter->handleWidth();
        // The outer min keeps the window from growing. With lists of 220 and chrome of 13, a room
        // of 718 gives an 800 px window 718 and its topic 485. A room of 500 is below the minimum
        // of 220 + 300 + 13, so the window becomes 533 wide and overlaps the opener.
        const int width = std::min(w.width(), std::max(room, lists + kReadableTopic + chrome));
        w.resize(width, w.height());
        splitter->setSizes({lists, width - chrome - lists});
    }
    PlaceBeside(w, *opener);
}

HelpWindow* HelpViewer::Open(const QString& helpFile, const QWidget* opener) {
    // The same file asked for again reuses the open window, without reading the file or moving the
    // window.
    if (window_ && loadedName_ == helpFile) return window_;
    // Loaded before the old window is touched, so a file that cannot be read leaves the current
    // help open.
    std::optional<HelpFile> file = LoadHelpFile(helpFile);
    if (!file) {
        desktop_.ShowMessage(MessageLevel::Warning, HelpFileMissingText(helpFile));
        return nullptr;
    }
    // Saves the old window's place before deleting it, so that Place can put the new window there.
    SaveGeometry();
    delete window_;
    window_ = new HelpWindow(std::move(*file));
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // The window dies on close and never outlives the viewer, which deletes it.
    QObject::connect(window_, &HelpWindow::Closing, window_, [this] { SaveGeometry(); });
    loadedName_ = helpFile;
    Place(*window_, opener);
    return window_;
}

void HelpViewer::Request(HelpCommand command, const QString& helpFile, const QWidget* opener) {
    // Handled before Open, so that quitting never loads a file or creates a window.
    if (command == HelpCommand::Quit) {
        if (window_) window_->close();
        return;
    }
    HelpWindow* w = Open(helpFile, opener);
    // Open has already told the user why there is no window.
    if (!w) return;
    if (command == HelpCommand::Contents)
        w->ShowContents();
    else
        w->ShowSearch(QString());
    // An already open window may be behind others, so it is also raised and activated.
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace orbex
