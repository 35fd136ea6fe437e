#pragma once

// For code that handles every table alike. All else includes only the rows that it reads.

#include "tables/rows/AideRows.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/RelicRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/rows/StringInfoData.h"
#include "tables/rows/SummonRows.h"
