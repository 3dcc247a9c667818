// rekant: the practice test for the demonstration paper of 2006.
#include "editions/edition_2006.h"
#include "open_test_window.h"
int main() { return programs::openTestWindow(editions::edition2006()); }
