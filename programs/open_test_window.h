#pragma once

#include "test_window/edition.h"

namespace programs {

// Opens Form1 with the edition and runs it until the program ends; returns the exit status.
int openTestWindow(const test_window::Edition& edition);

}  // namespace programs
