#pragma once
// The interface lives with the quest panel, the lowest folder that calls it.
#include "quests/IUpdateDisplayable.h"
