#pragma once

#include "foundation/server/user_records.h"
#include "foundation/toolkit/pictures/picture_widget.h"
#include "foundation/toolkit/rows/row_pool.h"

/// One sub-brand's logo tile.
class BrandScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadImage, logoImage)

public:
    using Callback = std::function<void(const UserDataResponceBrand&)>;

    void Init(const UserDataResponceBrand& brand, Callback callback);
    Q_INVOKABLE void Select();

private:
    UserDataResponceBrand m_brand;
    Callback m_callback;
};

/// Shows a tile for each sub-brand in the user record.
class BrandsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, tiles)

public:
    /// False when there is no brand to choose. Showing or hiding the chooser is up to the caller.
    bool Init(const BrandScript::Callback& callback);
};
