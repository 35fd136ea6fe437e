#pragma once

#include "player/ports/VipScreens.h"
