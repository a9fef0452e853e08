#pragma once
// Nested-scroll arbitration whose type marks its scroll view as a list; it behaves as
// UIScrollRectSetting. Main thread only.
#include "ui/scroll/UIScrollRectSetting.h"

class UICustomScrollList : public UIScrollRectSetting {};
