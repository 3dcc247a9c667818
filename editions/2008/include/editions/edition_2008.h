#pragma once

#include "test_window/edition.h"

namespace editions {

// The practice test for the demonstration paper of 2008.
const test_window::EditionTables& tables2008();
const test_window::Edition& edition2008();

}  // namespace editions
