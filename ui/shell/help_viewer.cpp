#include "ui/shell/help_viewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orbex {
namespace {

constexpr int kTopicRole = Qt::UserRole;

QListWidget* NamedList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

}  // namespace

QString HelpFileMissingText(const QString& helpFile) {
    return QStringLiteral("The help file %1 could not be found or read, so help is not available.").arg(helpFile);
}

HelpWindow::HelpWindow(HelpFile file, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(std::move(file)), index_(file_.topics) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(file_.title.isEmpty() ? QStringLiteral("Orbex Help") : file_.title);

    helpTabs = new QTabWidget(this);
    helpTabs->setObjectName(QStringLiteral("helpTabs"));
    BuildContents();
    BuildIndex();

    helpTopic = new QTextBrowser(this);
    helpTopic->setObjectName(QStringLiteral("helpTopic"));
    helpTopic->setOpenLinks(false);
    connect(helpTopic, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(helpTabs);
    splitter->addWidget(helpTopic);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 530});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(800, 560);
    helpTopic->setHtml(file_.ContentsHtml());  // until a topic is chosen
}

void HelpWindow::BuildContents() {
    helpContents = NamedList("helpContents", helpTabs);
    for (int i = 0; i < file_.topics.size(); ++i) {
        auto* item = new QListWidgetItem(file_.topics[i].title, helpContents);
        item->setData(kTopicRole, i);
    }
    connect(helpContents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
    connect(helpContents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
    helpTabs->addTab(helpContents, QStringLiteral("&Contents"));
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
    FilterKeywords(QString());
    helpTabs->addTab(page, QStringLiteral("&Index"));
}

void HelpWindow::FilterKeywords(const QString& key) {
    helpKeywords->clear();
    helpKeywords->addItems(index_.Match(key));
    if (helpKeywords->count() > 0) helpKeywords->setCurrentRow(0);
}

void HelpWindow::ShowContents() {
    helpTabs->setCurrentIndex(0);
    helpContents->clearSelection();
    current_ = -1;
    helpTopic->setHtml(file_.ContentsHtml());
}

void HelpWindow::ShowSearch(const QString& key) {
    helpTabs->setCurrentIndex(1);
    helpKeywordTopics->clear();
    helpSearch->setText(key);
    FilterKeywords(key);  // also when the text did not change
    helpSearch->setFocus();
}

void HelpWindow::ShowTopic(int index) {
    if (index < 0 || index >= file_.topics.size()) return;
    current_ = index;
    helpTopic->setHtml(file_.TopicHtml(index));
    helpContents->setCurrentRow(index);
}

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

void HelpWindow::OpenLink(const QUrl& url) {
    const int index = TopicOfLink(url.toString());
    if (index >= 0) ShowTopic(index);
}

HelpViewer::HelpViewer(Desktop& desktop) : desktop_(desktop) {}

HelpViewer::~HelpViewer() { delete window_; }

HelpWindow* HelpViewer::Open(const QString& helpFile) {
    if (window_ && loadedName_ == helpFile) return window_;
    std::optional<HelpFile> file = LoadHelpFile(helpFile);
    if (!file) {
        desktop_.ShowMessage(MessageLevel::Warning, HelpFileMissingText(helpFile));
        return nullptr;
    }
    delete window_;
    window_ = new HelpWindow(std::move(*file));
    window_->setAttribute(Qt::WA_DeleteOnClose);
    loadedName_ = helpFile;
    return window_;
}

void HelpViewer::Request(HelpCommand command, const QString& helpFile) {
    if (command == HelpCommand::Quit) {
        if (window_) window_->close();
        return;
    }
    HelpWindow* w = Open(helpFile);
    if (!w) return;
    if (command == HelpCommand::Contents)
        w->ShowContents();
    else
        w->ShowSearch(QString());
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace orbex
