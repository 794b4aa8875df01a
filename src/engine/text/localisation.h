#pragma once

#include <QHash>
#include <QObject>

class QJsonObject;

/// The table of texts by key and language, and the current language.
class Localisation : public QObject {
    Q_OBJECT
public:
    /// Adds the "phrases" and "tokens" of a texts document, over those it has.
    void load(const QJsonObject& document);

    /// "Russian", "Kazakh" or "English".
    const QString& language() const { return m_language; }
    void setLanguage(const QString& language);

    bool has(const QString& key) const;
    /// The key's text in the current language with its tokens filled in, else the fallback.
    QString text(const QString& key, const QString& fallback = {}) const;

    /// Gives a phrase that exists the same text in every language.
    void setPhrase(const QString& key, const QString& text);
    /// Sets the value of a token that exists; it is put in wherever its name stands in braces.
    void setToken(const QString& name, const QString& value);

signals:
    void languageChanged();
    /// The language or a text changed.
    void textsChanged();

private:
    QString m_language = "Russian";
    QHash<QString, QHash<QString, QString>> m_phrases;
    QHash<QString, QString> m_tokens;
};

/// The current scene's table.
Localisation& localisation();

/// The key's text in the current language. A key without one is a fault of ours: it is reported, and the fallback
/// shown.
QString localised(const QString& key, const QString& fallback = {});
