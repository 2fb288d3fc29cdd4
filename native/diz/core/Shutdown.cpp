/*
 * Collects hook functions in a list that is never freed and calls them last-registered first; null
 * hooks are dropped.
 */
#include "core/Shutdown.h"
#include <vector>

namespace diz::core {

namespace {
std::vector<void (*)()>& hooks() {
    static auto* list = new std::vector<void (*)()>();
    return *list;
}
} // namespace

void addShutdownHook(void (*hook)()) {
    if (hook) hooks().push_back(hook);
}

void runShutdownHooks() {
    for (auto it = hooks().rbegin(); it != hooks().rend(); ++it)
        (*it)();
}

} // namespace diz::core
