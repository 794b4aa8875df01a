#pragma once

#include <QString>

/// What the QR code on a table names; whatever it leaves out is empty.
struct TableCode {
    QString orgId;
    QString orderId;
    QString tableId;

    /// The first two texts in braces are the organisation and the order; the first digits outside are the table.
    static TableCode parse(const QString& text);
};
