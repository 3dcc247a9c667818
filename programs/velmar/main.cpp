// velmar: the practice test for the demonstration paper of 2008.
#include "editions/edition_2008.h"
#include "open_test_window.h"
int main() { return programs::openTestWindow(editions::edition2008()); }
