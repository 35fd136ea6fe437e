#pragma once

// The store's products and the app store's share one list of what is sold for money.
#include "tables/types/IAPItemType.h"
