/*
 * Sends plain HTTP requests to a demo back end and reads the answers as bytes or JSON. The start
 * methods return a running reply, so that a test can act while it is pending; the others wait for
 * it to finish. Token and language are read anew for each request, so changing them affects only
 * later ones.
 */
#pragma once

#include "demo/back_end.h"
#include "support/waiting.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

/// Talks to a demo back end without any of the app's code.
class DemoClient {
public:
    explicit DemoClient(const demo::BackEnd& backEnd) : m_url(backEnd.url()) {}

    // The reply is a child of m_network and must not be used after the client is gone.
    QNetworkReply* startGet(const QString& path) { return m_network.get(request(path)); }

    QNetworkReply* startPost(const QString& path, const QString& form = {})
    {
        return m_network.post(request(path), form.toUtf8());
    }

    static QByteArray bytes(QNetworkReply* reply)
    {
        waitUntil([reply] { return reply->isFinished(); });
        return reply->readAll();
    }

    // A body that is not a JSON object gives an empty one, so a failed request shows up as missing
    // values.
    static QJsonObject json(QNetworkReply* reply) { return QJsonDocument::fromJson(bytes(reply)).object(); }

    QJsonObject get(const QString& path) { return json(startGet(path)); }
    QJsonObject post(const QString& path, const QString& form = {}) { return json(startPost(path, form)); }
    QJsonObject cart() { return post("NewApi/Cart/GetCartContent.php"); }

    void addDish(int id, int count, double price)
    {
        // The price goes along as the caller states it, which lets a test choose any sum.
        post("NewApi/Cart/AddPlateToCart.php", QString("PlateID=%1&Count=%2&Price=%3").arg(id).arg(count).arg(price));
    }

    QString token = demo::customerToken;
    /// Sent as "lang" unless empty.
    QString language;

private:
    QNetworkRequest request(const QString& path) const
    {
        QNetworkRequest made(QUrl(m_url).resolved(path));
        made.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        made.setRawHeader("Authorization", token.toUtf8());
        if (!language.isEmpty())
            made.setRawHeader("lang", language.toUtf8());
        return made;
    }

    QString m_url;
    QNetworkAccessManager m_network;
};
