#pragma once
// The floating number or label of the skip mesh: the base item under its own name.
#include "hud/HUDBaseContent.h"

class HUDSkipContent : public HUDBaseContent {};
