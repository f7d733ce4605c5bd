#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

#include "ui/shell/desktop.h"
#include "ui/shell/help_file.h"

class QCloseEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSettings;
class QTabWidget;
class QTextBrowser;

namespace orbex {

// The viewer's own window: contents and keyword index on the left, the topic on the right.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(HelpFile file, QWidget* parent = nullptr);

    void ShowContents();
    // The keyword search with the given key in the field (the windows pass an empty key).
    void ShowSearch(const QString& key);
    void ShowTopic(int index);
    // Opens the topics of a keyword: the only one at once, or the list of them with the first shown.
    void ChooseKeyword(const QString& keyword);

    const HelpFile& file() const { return file_; }
    const KeywordIndex& index() const { return index_; }
    int currentTopic() const { return current_; }  // -1 while the contents page shows

signals:
    void Closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildContents();
    void FitContentsWidth();
    void BuildIndex();
    void FilterKeywords(const QString& key);
    void OpenLink(const QUrl& url);

    HelpFile file_;
    KeywordIndex index_;  // built once; every keystroke in helpSearch filters it
    int current_ = -1;
    QTabWidget* helpTabs = nullptr;
    QListWidget* helpContents = nullptr;
    QLineEdit* helpSearch = nullptr;
    QListWidget* helpKeywords = nullptr;
    QListWidget* helpKeywordTopics = nullptr;
    QPushButton* helpDisplay = nullptr;
    QTextBrowser* helpTopic = nullptr;
};

// The program's own help viewer. Serves the three requests of the windows on the help file they
// name; when the file cannot be had it says so (a warning through the desktop) and the program goes
// on without help. Its window opens beside the window that asked, or where the user last left it when
// settings are given.
class HelpViewer {
public:
    // The settings, if any, keep the window's size and place from one run to the next; they must outlive
    // the viewer.
    explicit HelpViewer(Messages& desktop, QSettings* settings = nullptr);
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // opener: the window that asks; a newly opened help window stands beside it.
    void Request(HelpCommand command, const QString& helpFile, const QWidget* opener = nullptr);

    HelpWindow* window() const { return window_; }  // the open viewer window, if any

private:
    HelpWindow* Open(const QString& helpFile, const QWidget* opener);
    void Place(HelpWindow& w, const QWidget* opener) const;
    void SaveGeometry() const;

    Messages& desktop_;
    QSettings* settings_ = nullptr;
    QString loadedName_;
    QPointer<HelpWindow> window_;
};

QString HelpFileMissingText(const QString& helpFile);

}  // namespace orbex
