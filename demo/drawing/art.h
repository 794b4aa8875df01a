#pragma once

#include <QStringList>

namespace demo {

/// The recipe of a picture. It travels in the picture's own file name, so drawing needs no state.
struct Art {
    /// Reads the data files' form: "plate 24 🍔 🍅 🧀".
    static Art fromDescription(const QString& description);
    /// Reads the form made by `fileName`: "plate/24/1f354-1f345-1f9c0.jpg".
    static Art fromFileName(const QString& name);
    QString fileName() const;

    QString style; ///< plate, glow, closeup, pizza, or the transparent icon and round
    int hue = 0;
    QStringList emoji; ///< the subject, then its garnish; on a pizza, the toppings
};

} // namespace demo
