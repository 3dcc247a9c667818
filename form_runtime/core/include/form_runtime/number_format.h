#pragma once

#include <string>

namespace form_runtime {

// How the user's locale writes numbers: only what the text-to-number conversion needs.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
};

}  // namespace form_runtime
