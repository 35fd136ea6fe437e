#pragma once

#include "player/ports/PackageScreens.h"
