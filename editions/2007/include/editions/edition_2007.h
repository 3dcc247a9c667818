#pragma once

#include "test_window/edition.h"

namespace editions {

// The practice test for the demonstration paper of 2007.
const test_window::EditionTables& tables2007();
const test_window::Edition& edition2007();

}  // namespace editions
