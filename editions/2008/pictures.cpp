#include "edition_2008_pictures.h"
#include "editions/edition_2008.h"

namespace editions {

const test_window::Edition& edition2008() {
    static const test_window::Edition edition = [] {
        test_window::Edition e{tables2008(), {}};
        const auto& files = edition_2008_pictures();
        for (std::size_t task = 0; task < files.size(); ++task) e.pictures[task].gif = files[task];
        return e;
    }();
    return edition;
}

}  // namespace editions
