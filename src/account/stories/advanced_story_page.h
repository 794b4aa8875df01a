#pragma once

#include "account/stories/story_page.h"
#include "foundation/toolkit/rows/row_pool.h"

struct StorieGradient {
    QString label;
    /// The overlay's opacity in percent.
    int value = 0;
    RECORD(label, value)
};

struct StorieMedia {
    QString type;
    QString source;
    RECORD(type, source)
};

struct StorieTextInfo {
    enum FontType { Light, Regular, Bold };

    QString color;
    QString title;
    QString value;
    QList<int> coords;
    int fontSize = 0;
    int fontWeight = 0;
    RECORD(color, title, value, coords, fontSize, fontWeight)

    /// The top left point in the design frame.
    QPoint Coords() const { return coords.size() >= 2 ? QPoint(coords[0], coords[1]) : QPoint(); }
    FontType GetFontType() const;
    int labelSize() const;
};

/// What a slide's `options` text lays over its picture.
struct StorieOptions {
    static constexpr QSizeF MediaContainer{350, 635};

    StorieGradient grad;
    StorieMedia media;
    QList<StorieTextInfo> textList;
    RECORD(grad, media, textList)
};

/// A story page whose slides carry a dark overlay and placed texts, with a favourite mark that is only shown.
class AdvancedStorieWindow : public StorieWindow {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, texts)
    SCENE_STATE(double, overlayOpacity)
    SCENE_STATE(bool, isFavorite)
public:
    void Init(const StoryBundle& bundle, StorieWindowManager& viewer, bool isShowButton) override;
    Q_INVOKABLE void ChangeFavoriteState() { isFavorite = !isFavorite; }

private:
    void SetPictureOverlays() override;
    void SetupTextToStorieContainer(Label& label, const StorieTextInfo& text) const;
};
