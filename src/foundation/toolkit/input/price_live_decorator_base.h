/*
 * Declares a filter that only decorates: the sign is added to the shown text, and both caret
 * conversions count digits to step over it.
 */
#pragma once

#include "engine/widgets/input_field.h"

/// Shows the currency sign after the digits typed into a field.
class PriceLiveDecoratorBase : public LiveDecorationFilter {
    Q_OBJECT
    QML_ELEMENT
public:
    using LiveDecorationFilter::LiveDecorationFilter;

    QString ProcessText(const QString& text, int caretPosition) override;
    int DetermineProcessedCaret(const QString& text, int caretPosition, const QString& processedText) override;
    int DetermineCaret(const QString& text, const QString& processedText, int processedCaretPosition) override;

private:
    // Takes ASCII digits only, unlike QChar::isDigit, which accepts those of other scripts.
    static bool IsNumber(QChar character) { return character >= u'0' && character <= u'9'; }
};
