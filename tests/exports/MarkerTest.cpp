/*
 * Checks that the exported marker function answers 1.
 */
#include "ZOLRynOperators.h"
#include "support/Support.h"

TEST(MarkerTest, AnswersOne) { EXPECT_EQ(ZOLRynOperatorsIsLoaded(), 1); }
