#pragma once

#include "test_window/edition.h"

namespace editions {

// The practice test for the demonstration paper of 2006.
const test_window::EditionTables& tables2006();
const test_window::Edition& edition2006();

}  // namespace editions
