/*
 * Pairs three program names with pointers to their editions in one list, built on the first call
 * and shared by reference afterwards.
 */
#include "editions_under_test.h"

#include "editions/edition_2006.h"
#include "editions/edition_2007.h"
#include "editions/edition_2008.h"

namespace qt_tests {

const std::vector<NamedEdition>& editionsUnderTest() {
    static const std::vector<NamedEdition> editions{
        {"velmar", &editions::edition2008()},
        {"dostin", &editions::edition2007()},
        {"rekant", &editions::edition2006()},
    };
    return editions;
}

}  // namespace qt_tests
