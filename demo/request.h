#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace demo {

/// One request as it arrived.
struct Request {
    using Fields = QList<std::pair<QString, QString>>;

    QString method;
    QString path;                   ///< without the leading slash and the query
    QMap<QString, QString> headers; ///< by lower-case name
    Fields fields;                  ///< the decoded form, in the order sent
    QByteArray body;
    /// The JSON answer that it was given, or the one a test put in its place, as sent.
    QByteArray answer;

    static Fields decodeForm(QByteArray form);

    QString header(const QString& name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QString& name) const { return headers.contains(name.toLower()); }
    QString field(const QString& name) const;
    QStringList fieldNames() const;
};

} // namespace demo
