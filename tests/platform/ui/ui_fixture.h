#pragma once
// A clean toolkit for each test: a fresh event loop on the virtual clock and empty headless
// queues and records.

#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "tests/support/errors.h"
#include "tests/support/fresh_toolkit.h"

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { test_support::freshToolkit(); }
    void TearDown() override { ui::resetToolkit(); }
};

using test_support::errorNumber;
using test_support::errorOf;
