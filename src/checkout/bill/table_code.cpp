/*
 * Walks the text once with one pattern; the first match for each field wins and later ones are
 * ignored.
 */
#include "checkout/bill/table_code.h"

#include <QRegularExpression>

TableCode TableCode::parse(const QString& text)
{
    static const QRegularExpression piece(R"(\{(.*?)\}|([0-9]+))");
    TableCode code;
    for (const QRegularExpressionMatch& match : piece.globalMatch(text)) {
        const QString braced = match.captured(1);
        // {7}{15}3 gives organisation 7, order 15 and table 3.
        QString& target = braced.isEmpty() ? code.tableId : code.orgId.isEmpty() ? code.orgId : code.orderId;
        if (target.isEmpty())
            target = braced.isEmpty() ? match.captured(2) : braced;
    }
    return code;
}
