/*
 * Fills one tile for each sub-brand in the user record and reports the pressed one through the
 * callback given to the tiles.
 */
#include "places/choice/brand_chooser.h"

#include "foundation/server/user_service.h"
#include "foundation/settings/business_kind.h"

void BrandScript::Init(const UserDataResponceBrand& brand, Callback callback)
{
    m_brand = brand;
    m_callback = std::move(callback);
    logoImage->Load(brand.logo);
}

void BrandScript::Select()
{
    // Copies, since the caller may answer by filling the tiles again.
    if (const Callback callback = m_callback)
        callback(UserDataResponceBrand(m_brand));
}

bool BrandsScript::Init(const BrandScript::Callback& callback)
{
    const UserDataResponce* user = Constaints::instance()->GetUserData();
    // Returning here leaves the tiles with whatever they showed before, so the caller has to heed
    // the result.
    if (!ModGetValue::GetHaveBrands() || !user || user->brands.isEmpty())
        return false;
    tiles->fill<BrandScript>(user->brands, [&](BrandScript& tile, const auto& brand) { tile.Init(brand, callback); });
    return true;
}
