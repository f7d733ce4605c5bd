/*
 * Loads the help text, splits it into topics and renders pages as HTML with links between them.
 * LoadHelpFile finds and reads the file and hands its text to ParseHelpFile, which fills a
 * HelpFile. ResolveLinks then turns each [[...]] that names a topic into a link holding the
 * topic's index, and TopicOfLink reads that index back from the link's address. Indices are
 * positions in topics, so the list must not be reordered while pages or a KeywordIndex made from
 * it are in use.
 */
#include "ui/shell/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include "io/regular_file.h"

namespace orbex {
namespace {

// Group 1 is the target title, group 2 the optional text after the bar. The static keeps the
// compiled pattern between calls.
const QRegularExpression& LinkPattern() {
    static const QRegularExpression re(QStringLiteral(R"(\[\[([^\]|]+)(?:\|([^\]]+))?\]\])"));
    return re;
}

bool StartsAWord(QStringView text, qsizetype i) { return i == 0 || !text.at(i - 1).isLetterOrNumber(); }

bool LessNoCase(const QString& x, const QString& y) { return QString::compare(x, y, Qt::CaseInsensitive) < 0; }

// In "thin plate" the key "pl" matches at position 5, but "late" does not match, because a letter
// stands before it. An empty key matches at position 0.
bool HasWordStartingWith(QStringView keyword, QStringView wanted) {
    for (qsizetype i = 0; i + wanted.size() <= keyword.size(); ++i)
        if (StartsAWord(keyword, i) && keyword.mid(i).startsWith(wanted, Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

KeywordIndex::KeywordIndex(const QList<HelpTopic>& topics) {
    for (int i = 0; i < topics.size(); ++i) {
        for (const QString& k : topics[i].keywords) {
            const QString folded = k.toCaseFolded();
            auto it = topics_.find(folded);
            if (it == topics_.end()) {
                keywords_.append(k);
                it = topics_.insert(folded, {});
            }
            // i only grows, so a topic that repeats a keyword is caught by looking at the last
            // entry.
            if (it->isEmpty() || it->last() != i) it->append(i);
        }
    }
    std::stable_sort(keywords_.begin(), keywords_.end(), LessNoCase);
}

QStringList KeywordIndex::Match(const QString& key) const {
    // The parser stores keywords simplified, so the key is brought to the same spacing.
    const QString wanted = key.simplified();
    QStringList out;
    for (const QString& k : keywords_)
        if (HasWordStartingWith(k, wanted)) out.append(k);
    return out;
}

QList<int> KeywordIndex::TopicsFor(const QString& keyword) const {
    return topics_.value(keyword.simplified().toCaseFolded());
}

HelpFile ParseHelpFile(const QString& text) {
    HelpFile file;
    HelpTopic* topic = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1String("@title "))) {
            file.title = line.mid(7).trimmed();
        } else if (line.startsWith(QLatin1String("@topic "))) {
            file.topics.append(HelpTopic{line.mid(7).trimmed(), {}, {}});
            // append may move the list's elements, so the pointer is taken anew after each one.
            topic = &file.topics.last();
        } else if (line.startsWith(QLatin1String("@keywords ")) && topic) {
            for (const QString& k : line.mid(10).split(QLatin1Char(';'))) {
                const QString keyword = k.simplified();
                // A trailing or doubled semicolon leaves empty pieces, which are not keywords.
                if (!keyword.isEmpty()) topic->keywords.append(keyword);
            }
        } else {
            QString& body = topic ? topic->body : file.intro;
            body += line + QLatin1Char('\n');
        }
    }
    return file;
}

int HelpFile::FindTopic(const QString& wanted) const {
    // With duplicate titles the first topic wins.
    for (int i = 0; i < topics.size(); ++i)
        if (topics[i].title.compare(wanted.simplified(), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Builds a whole index per call; a caller that searches repeatedly keeps its own KeywordIndex.
QStringList HelpFile::Keywords() const { return KeywordIndex(topics).keywords(); }

QStringList HelpFile::MatchKeywords(const QString& key) const { return KeywordIndex(topics).Match(key); }

QList<int> HelpFile::TopicsFor(const QString& keyword) const {
    QList<int> out;
    for (int i = 0; i < topics.size(); ++i)
        if (topics[i].keywords.contains(keyword.simplified(), Qt::CaseInsensitive)) out.append(i);
    return out;
}

QString HelpFile::ResolveLinks(const QString& html) const {
    QString out;
    qsizetype done = 0;
    auto it = LinkPattern().globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // done marks the end of the last link, so the text between links is copied unchanged.
        out += html.mid(done, m.capturedStart() - done);
        const QString shown = m.captured(2).isEmpty() ? m.captured(1) : m.captured(2);
        const int target = FindTopic(m.captured(1));
        // An unknown target leaves just its text, without a link. With LOADS as topic 2,
        // [[LOADS|see loads]] becomes the words "see loads" linked to topic:2.
        out += target < 0 ? shown : QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(target).arg(shown);
        done = m.capturedEnd();
    }
    return out + html.mid(done);
}

QStringList HelpFile::UnresolvedLinks() const {
    QStringList out;
    for (const HelpTopic& t : topics) {
        auto it = LinkPattern().globalMatch(t.body);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            if (FindTopic(target) < 0) out.append(t.title + QStringLiteral(" -> ") + target);
        }
    }
    return out;
}

// Titles are plain text and get escaped; the intro is already HTML and must not be.
QString HelpFile::ContentsHtml() const {
    QString html =
        QStringLiteral("<h2>%1</h2>\n").arg(title.toHtmlEscaped()) + ResolveLinks(intro) + QStringLiteral("<ul>\n");
    for (int i = 0; i < topics.size(); ++i)
        html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>\n").arg(i).arg(topics[i].title.toHtmlEscaped());
    return html + QStringLiteral("</ul>\n");
}

QString HelpFile::TopicHtml(int index) const {
    if (index < 0 || index >= topics.size()) return {};
    return QStringLiteral("<h2>%1</h2>\n").arg(topics[index].title.toHtmlEscaped()) + ResolveLinks(topics[index].body);
}

int TopicOfLink(const QString& url) {
    // topic:12 gives 12; other schemes and non-numbers give -1. The upper bound is left to the
    // code that shows the topic.
    if (!url.startsWith(QLatin1String("topic:"))) return -1;
    bool ok = false;
    const int index = url.mid(6).toInt(&ok);
    return ok ? index : -1;
}

QString FindHelpFile(const QString& name) {
    // An absolute name has no fallback to the built-in copy.
    if (QFileInfo(name).isAbsolute()) return QFileInfo::exists(name) ? name : QString();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    const QString built = QStringLiteral(":/help/") + name;
    if (QFileInfo::exists(built)) return built;
    return {};
}

std::optional<HelpFile> LoadHelpFile(const QString& name) {
    const QString path = FindHelpFile(name);
    if (path.isEmpty()) return std::nullopt;
    const SmallFileRead read = ReadSmallRegularFile(path, kMaxHelpFileBytes);
    if (read.fault != SmallFileRead::Fault::None) return std::nullopt;
    HelpFile file = ParseHelpFile(QString::fromUtf8(read.bytes));
    if (file.topics.isEmpty()) return std::nullopt;
    return file;
}

}  // namespace orbex
