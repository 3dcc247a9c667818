// dostin: the practice test for the demonstration paper of 2007.
#include "editions/edition_2007.h"
#include "open_test_window.h"
int main() { return programs::openTestWindow(editions::edition2007()); }
