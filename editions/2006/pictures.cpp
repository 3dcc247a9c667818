#include "edition_2006_pictures.h"
#include "editions/edition_2006.h"

namespace editions {

const test_window::Edition& edition2006() {
    static const test_window::Edition edition = [] {
        test_window::Edition e{tables2006(), {}};
        const auto& files = edition_2006_pictures();
        for (std::size_t task = 0; task < files.size(); ++task) e.pictures[task].gif = files[task];
        return e;
    }();
    return edition;
}

}  // namespace editions
