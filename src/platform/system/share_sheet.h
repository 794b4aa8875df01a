#pragma once

#include <QString>

/// Lets the customer pass a text on to somebody.
class ShareSheet {
public:
    enum class Outcome {
        SheetShown,
        Copied ///< Nothing was shown, so the caller should say that the text is on the clipboard.
    };

    virtual ~ShareSheet() = default;
    virtual Outcome share(const QString& text) = 0;
};

/// A desktop has no share sheet: the text goes to the clipboard.
class DesktopShareSheet : public ShareSheet {
public:
    Outcome share(const QString& text) override;
};
