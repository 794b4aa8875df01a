/*
 * Keeps texts by key and language and hands out the one for the current language, with tokens
 * filled in on each read. Token values live apart from the phrases, so a changed token shows in
 * the next text() without rewriting a phrase. textsChanged goes out after the tables are updated,
 * so a listener that reads again at once gets the new text.
 */
#include "engine/text/localisation.h"

#include "engine/scene/scene.h"

#include <QJsonObject>

void Localisation::load(const QJsonObject& document)
{
    const QJsonObject tokens = document["tokens"].toObject();
    for (auto token = tokens.begin(); token != tokens.end(); ++token)
        m_tokens[token.key()] = token->toString();

    const QJsonObject phrases = document["phrases"].toObject();
    for (auto phrase = phrases.begin(); phrase != phrases.end(); ++phrase) {
        const QJsonObject entries = phrase->toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            m_phrases[phrase.key()][entry.key()] = entry->toString();
    }
    emit textsChanged();
}

void Localisation::setLanguage(const QString& language)
{
    // exchange stores the new language and returns the old one, so setting the same language again
    // raises no signal.
    if (std::exchange(m_language, language) == language)
        return;
    emit textsChanged();
    emit languageChanged();
}

bool Localisation::has(const QString& key) const
{
    return m_phrases.value(key).contains(m_language);
}

QString Localisation::text(const QString& key, const QString& fallback) const
{
    if (!has(key))
        return fallback;
    QString text = m_phrases[key][m_language];
    // With a token "count" set to "5", "{count} left" becomes "5 left"; braces around an unknown
    // name stay as they are.
    if (text.contains('{'))
        for (auto token = m_tokens.begin(); token != m_tokens.end(); ++token)
            text.replace('{' + token.key() + '}', *token);
    return text;
}

void Localisation::setPhrase(const QString& key, const QString& text)
{
    if (!m_phrases.contains(key))
        return;
    // Only languages the phrase already has are overwritten, so has() answers as before.
    for (QString& entry : m_phrases[key])
        entry = text;
    emit textsChanged();
}

void Localisation::setToken(const QString& name, const QString& value)
{
    if (!m_tokens.contains(name))
        return;
    m_tokens[name] = value;
    emit textsChanged();
}

Localisation& localisation()
{
    return service<Localisation>();
}

QString localised(const QString& key, const QString& fallback)
{
    if (!localisation().has(key))
        qWarning().noquote() << "No" << localisation().language() << "text for" << key;
    return localisation().text(key, fallback);
}
