#pragma once
// The interface lives beside the event bus that carries it.
#include "run/IPlayer.h"
