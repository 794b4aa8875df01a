/*
 * Adds the currency sign for display and maps the caret between the bare digits and the decorated
 * text.
 */
#include "foundation/toolkit/input/price_live_decorator_base.h"

#include "engine/text/localisation.h"

QString PriceLiveDecoratorBase::ProcessText(const QString& text, int)
{
    return text.isEmpty() ? text : text + ' ' + localisation().text("Currency", "₽");
}

int PriceLiveDecoratorBase::DetermineProcessedCaret(const QString&, int caretPosition, const QString& processedText)
{
    if (caretPosition == 0)
        return 0;
    int digits = 0;
    // Finds the digit that follows the caret: in "150 ₽" caret 1 gives index 1, while caret 3 has
    // no digit after it and goes to the end, behind the sign.
    for (int index = 0; index < processedText.size(); ++index)
        if (IsNumber(processedText[index]) && digits++ == caretPosition)
            return index;
    return int(processedText.size());
}

int PriceLiveDecoratorBase::DetermineCaret(const QString& text, const QString& processedText,
                                           int processedCaretPosition)
{
    if (processedCaretPosition <= 0 || processedText.isEmpty())
        return 0;
    if (processedCaretPosition == processedText.size())
        return int(text.size());
    return int(std::ranges::count_if(processedText.left(processedCaretPosition), IsNumber));
}
