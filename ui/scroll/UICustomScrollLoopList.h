#pragma once
// Nested-scroll arbitration whose type marks its scroll view as a loop list; it behaves as
// UIScrollRectSetting. Main thread only.
#include "ui/scroll/UIScrollRectSetting.h"

class UICustomScrollLoopList : public UIScrollRectSetting {};
