#pragma once
// Nested-scroll arbitration whose type marks its scroll view as a flow list; it behaves as
// UIScrollRectSetting. Main thread only.
#include "ui/scroll/UIScrollRectSetting.h"

class UICustomScrollFlowList : public UIScrollRectSetting {};
