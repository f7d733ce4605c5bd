#pragma once
// The help file of the program: a plain text file of topics, each with a title, index keywords and
// an HTML body. Format, one directive per line:
//   # comment                 (only at the start of a line)
//   @title Orbex Help         heading of the contents page
//   @topic GENERAL ASSUMPTIONS  starts a topic; lines before the first topic introduce the contents
//   @keywords thickness; deflection; thin plate   (may repeat; ';' separates)
// Every other line is HTML of the current topic. [[Title]] or [[Title|text]] links to a topic.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orbex {

// A help file larger than this is not read: the program's own is a few dozen KiB.
inline constexpr qint64 kMaxHelpFileBytes = 4 * 1024 * 1024;

struct HelpTopic {
    QString title;
    QStringList keywords;
    QString body;  // HTML as written, links not yet resolved
};

// The keyword index of a set of topics, built once (n log n in the number of keywords) so that each
// keystroke of the search only scans it: every keyword once (first spelling kept), sorted
// case-insensitively, with the topics that list it.
class KeywordIndex {
public:
    explicit KeywordIndex(const QList<HelpTopic>& topics);

    const QStringList& keywords() const { return keywords_; }
    // Keywords in which a word starts with the typed key; an empty key gives them all.
    QStringList Match(const QString& key) const;
    // Topics (indices, file order) that list the keyword, case-insensitive.
    QList<int> TopicsFor(const QString& keyword) const;

private:
    QStringList keywords_;
    QHash<QString, QList<int>> topics_;  // by the case-folded keyword
};

class HelpFile {
public:
    QString title;
    QString intro;
    QList<HelpTopic> topics;

    // Index of the topic with this title (case-insensitive), or -1.
    int FindTopic(const QString& title) const;

    // Every keyword once (first spelling kept), sorted case-insensitively.
    QStringList Keywords() const;
    // Keywords in which a word starts with the typed key; an empty key gives them all.
    QStringList MatchKeywords(const QString& key) const;
    // Topics (indices, file order) that list the keyword, case-insensitive.
    QList<int> TopicsFor(const QString& keyword) const;

    QString ContentsHtml() const;
    QString TopicHtml(int index) const;
    // Link targets of [[...]] that name no topic, as "topic title -> target".
    QStringList UnresolvedLinks() const;

private:
    QString ResolveLinks(const QString& html) const;
};

HelpFile ParseHelpFile(const QString& text);

// Where the help file of this name is read from: an absolute name as it is, otherwise the
// program's own folder first (so it can be replaced), then the copy built into the program.
QString FindHelpFile(const QString& name);

// The parsed file, or nothing when it cannot be found or read, holds no topic, is not a regular file
// (a FIFO or a device would block or never end) or is larger than kMaxHelpFileBytes.
std::optional<HelpFile> LoadHelpFile(const QString& name);

// What the topic browser's links look like: "topic:<index>".
int TopicOfLink(const QString& url);

}  // namespace orbex
