#pragma once

#include "engine/widgets/graphic.h"

#include <QImage>

class QQuickWindow;
class QSGImageNode;

class QPainter;

/// Shows an image or an icon, multiplied by its colour.
class Picture : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    /// A file's path, or "icon:" and an icon's name.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY textureChanged)
    Q_PROPERTY(bool hasTexture READ hasTexture NOTIFY textureChanged)
    Q_PROPERTY(Type type MEMBER m_type NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER m_fit NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// Only the upper corners are rounded.
    Q_PROPERTY(bool flatBottom MEMBER m_flatBottom NOTIFY lookChanged)
    /// Sliced: the width of the image's fixed edge, in its pixels.
    Q_PROPERTY(qreal border MEMBER m_border NOTIFY lookChanged)
    Q_PROPERTY(bool fillCenter MEMBER m_fillCenter NOTIFY lookChanged)
    /// Sliced and tiled: image pixels per canvas unit.
    Q_PROPERTY(qreal pixelsPerUnitMultiplier MEMBER m_pixelsPerUnit NOTIFY lookChanged)
    /// Filled: the share shown, from the left.
    Q_PROPERTY(qreal fillAmount MEMBER m_fillAmount NOTIFY lookChanged)
public:
    enum Type { Simple, Sliced, Tiled, Filled };
    Q_ENUM(Type)
    enum Fit { Stretch, Contain, Cover };
    Q_ENUM(Fit)

    explicit Picture(QQuickItem* parent = nullptr);

    const QString& source() const { return m_source; }
    void setSource(const QString& source);
    /// The picture, decoded from its file when first asked for.
    const QImage& texture() const;
    /// A null image shows nothing.
    void setTexture(const QImage& texture);
    /// A file not decoded yet counts as a picture until it proves not to be one.
    bool hasTexture() const { return m_undecoded || !m_texture.isNull() || !m_icon.isEmpty(); }

    Type type() const { return m_type; }
    void setType(Type type);
    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    void setSlicing(bool fillCenter, qreal pixelsPerUnitMultiplier);
    void setFillAmount(qreal amount);

signals:
    void textureChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QRectF shownRect() const;
    QRectF shownPartOfTexture() const;
    bool canShowTextureAsItIs(QSize pixels) const;
    QImage rendered(QSize pixels) const;
    QImage render(QSize pixels) const;
    void paintSliced(QPainter& painter, const QRectF& target) const;
    void roundCorners(QPainter& painter, QSize pixels) const;
    qreal pixelsPerTexel() const;

    QString m_source;
    QString m_icon;
    void decode() const;
    void letGoOfFile();

    mutable QImage m_texture;
    mutable bool m_undecoded = false;
    Type m_type = Simple;
    Fit m_fit = Contain;
    qreal m_radius = 0;
    qreal m_border = 0;
    qreal m_pixelsPerUnit = 1;
    qreal m_fillAmount = 1;
    bool m_fillCenter = true;
    bool m_flatBottom = false;
};

/// A node for a picture that draws the same way whether it is opaque or faded, so that pictures add one program to
/// the GPU's and not two.
QSGImageNode* newImageNode(QQuickWindow& window);
