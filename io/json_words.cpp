/*
 * Wraps a text in quotes without escaping what it holds, and picks a phrase by a JSON value's
 * type, where an undefined value, as an absent key gives, ends as "nothing".
 */
#include "io/json_words.h"

namespace orbex {

QString Quote(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString KindOf(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::Null: return QStringLiteral("null");
        case QJsonValue::Bool: return QStringLiteral("true or false");
        case QJsonValue::Double: return QStringLiteral("a number");
        case QJsonValue::String: return QStringLiteral("text");
        case QJsonValue::Array: return QStringLiteral("a list");
        case QJsonValue::Object: return QStringLiteral("an object");
        case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

}  // namespace orbex
