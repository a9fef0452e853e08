/*
 * Pins byte counts turned into megabytes of two decimals, trailing zeros dropped, with halves
 * going up: 1179648 / 1048576 = 1.125 gives 1.13.
 */
#include <gtest/gtest.h>

#include "update/BootstrapPanel.h"

TEST(BootstrapPanelSizes, MegabytesRoundedAndPrintedShortest) {
    struct Row { float bytes; const char* text; };
    const Row rows[] = {
        {1179648, "1.13"}, {2091909, "1.99"}, {2091910, "2"}, {1572864, "1.5"}, {5242880, "5"}, {12949913, "12.35"},
    };
    for (const auto& r : rows) EXPECT_EQ(BootstrapPanel::ShortestText(BootstrapPanel::ToMegabytes(r.bytes)), r.text) << r.bytes;
    // The border is 1.995 MB, or 2091909.12 bytes.
    EXPECT_LT(BootstrapPanel::ToMegabytes(2091909), 2);
    EXPECT_GE(BootstrapPanel::ToMegabytes(2091910), 2);
}
