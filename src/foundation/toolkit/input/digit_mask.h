/*
 * Lays typed digits into a pattern for display and converts caret positions between the typed and
 * the shown text.
 */
#pragma once

#include "engine/widgets/input_field.h"

/// Shows the typed digits in a pattern such as "(###) ###-##-##", as far as they reach.
class DigitMask : public LiveDecorationFilter {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, pattern)
public:
    QString ProcessText(const QString& text, int) override
    {
        QString shown;
        qsizetype used = 0;
        // Pattern characters are added only while digits remain, so "912" in "(###) ###" shows
        // "(912" and "9123" shows "(912) 3". Digits beyond the pattern follow unformatted.
        for (qsizetype place = 0; used < text.size(); ++place)
            shown += place < pattern.size() && pattern[place] != '#' ? pattern[place] : text[used++];
        return shown;
    }

    int DetermineProcessedCaret(const QString& text, int caretPosition, const QString&) override
    {
        return int(ProcessText(text.left(caretPosition), caretPosition).size());
    }

    int DetermineCaret(const QString&, const QString& processedText, int processedCaretPosition) override
    {
        return int(
            std::ranges::count_if(processedText.left(processedCaretPosition), [](QChar c) { return c.isDigit(); }));
    }
};
