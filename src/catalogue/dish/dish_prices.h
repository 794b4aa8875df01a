#pragma once

#include "catalogue/menu/catalogue_records.h"

/// By how many per cent the price is below the old one, rounded up.
int discountPercent(double price, double oldPrice);
/// The sum of the cheapest option of every required group.
double lowestOptionsPrice(const ResponceGetCatalogPlates& plate);
/// Whether the customer has to choose something before the dish can be added.
bool needsChoice(const ResponceGetCatalogPlates& plate);
