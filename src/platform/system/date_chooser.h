#pragma once

#include <QDate>

#include <functional>

/// The device's date picker.
class DateChooser {
public:
    virtual ~DateChooser() = default;
    /// Starts at `current` when that is valid. `chosen` does not run when it is closed without a date.
    virtual void choose(QDate current, QObject* owner, std::function<void(QDate)> chosen) = 0;
};
