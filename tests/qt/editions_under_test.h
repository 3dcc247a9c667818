#pragma once

#include <string>
#include <vector>

#include "test_window/edition.h"

namespace qt_tests {

struct NamedEdition {
    std::string program;
    const test_window::Edition* edition;
};

// velmar, dostin and rekant with their editions.
const std::vector<NamedEdition>& editionsUnderTest();

}  // namespace qt_tests
