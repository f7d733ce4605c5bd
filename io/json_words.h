#pragma once
// How the messages about a JSON file or line name what they found: the same words for plate files, the
// materials file and batch lines.
#include <QJsonValue>
#include <QString>

namespace orbex {

// "key", in quotes, as the message quotes a key or a text it read.
QString Quote(const QString& text);

// What a value is: "null", "true or false", "a number", "text", "a list", "an object" or "nothing".
QString KindOf(const QJsonValue& v);

}  // namespace orbex
